/*
 * Turns an image id from QML into a picture and keeps recent ones in a cache limited by their
 * bytes. On a miss, Draw reads the tint and size from the id's query and hands the sprite to the
 * icon painter or to a ModelPicture. Failures travel as RecordError up to requestImage. Its lock
 * is held for the whole request, since the cache, the model library and the icon painter are all
 * shared between threads.
 */
#include "platform/pictures/ArtProvider.h"

#include "engine/records/JsonView.h"
#include "platform/pictures/ModelPicture.h"

namespace {

constexpr qsizetype CACHE_BYTES = qsizetype{16} << 20;
constexpr int USUAL_MODEL_SIDE = 128;
/// Larger than any screen; a side beyond it is a mistake, and drawing it would take the memory.
constexpr int MOST_SIDE = 8192;
constexpr std::string_view MODELS = "models/";
constexpr std::string_view ICONS = "icons/";

/// A side that is left open follows the other, since a model has no size in pixels of its own.
QSize ModelSize(QSize requested)
{
    // A request of 64x0 gives 64x64, and one with neither side gives 128x128.
    if (!requested.isEmpty())
        return requested;
    const int side = std::max(requested.width(), requested.height());
    return side > 0 ? QSize(side, side) : QSize(USUAL_MODEL_SIDE, USUAL_MODEL_SIDE);
}

} // namespace

ArtProvider::ArtProvider(std::filesystem::path content)
    : QQuickImageProvider(Image), _content(std::move(content)), _models(_content / "models"), _cache(CACHE_BYTES)
{}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const std::scoped_lock lock(_mutex);
    // The size is part of the key because the same id may be asked for at several sizes.
    const QString key = QString("%1x%2 ").arg(requestedSize.width()).arg(requestedSize.height()) + id;
    QImage image;
    if (const QImage* cached = _cache.object(key)) {
        image = *cached;
    } else {
        try {
            image = Draw(id, requestedSize);
            // The cache owns this copy and deletes it at once if it is larger than the whole
            // limit, so the result is returned from `image`. A failed picture is not stored and is
            // tried again at the next request.
            _cache.insert(key, new QImage(image), image.sizeInBytes());
        } catch (const RecordError& error) {
            qWarning("%s", error.what());
        }
    }
    if (size)
        *size = image.size();
    return image;
}

QImage ArtProvider::Draw(const QString& id, QSize size)
{
    // Without a query this is -1: left(-1) then keeps the whole id, and the loop gets an empty
    // string and does not run.
    const qsizetype queryStart = id.indexOf('?');
    const std::string sprite = id.left(queryStart).toStdString();
    QColor tint = Qt::white;
    for (const QString& pair : id.mid(queryStart < 0 ? id.size() : queryStart + 1).split('&', Qt::SkipEmptyParts)) {
        const QString value = pair.section('=', 1);
        if (pair.startsWith("tint=")) {
            tint = QColor('#' + value);
            if (!tint.isValid())
                throw RecordError(id.toStdString() + ": expected the tint as RRGGBB");
        } else if (pair.startsWith("size=")) {
            const QStringList sides = value.split('x');
            bool isWide = false;
            bool isTall = false;
            // Unless there are exactly two sides, both flags stay false and the check below
            // throws, as for "64" or "64x64x2".
            size = sides.size() == 2 ? QSize(sides[0].toInt(&isWide), sides[1].toInt(&isTall)) : QSize();
            if (!isWide || !isTall || size.width() <= 0 || size.height() <= 0 || size.width() > MOST_SIDE ||
                size.height() > MOST_SIDE)
                throw RecordError(id.toStdString() + ": expected the size as WIDTHxHEIGHT, in pixels");
        } else {
            throw RecordError(id.toStdString() + ": expected only a tint and a size after the name");
        }
    }

    if (sprite.starts_with(MODELS))
        return DrawModel(sprite.substr(MODELS.size()), ModelSize(size), tint);
    if (sprite.starts_with(ICONS))
        return _icons.Draw(_content / (sprite + ".svg"), size, tint);
    throw RecordError(sprite + ": expected a sprite under icons/ or models/");
}

QImage ArtProvider::DrawModel(const std::string& name, QSize size, QColor tint)
{
    ModelPicture picture;
    picture.Add(_models.Get(name), {tint.redF(), tint.greenF(), tint.blueF()});
    return picture.Draw(size);
}
