#pragma once

#include "engine/models/ModelLibrary.h"
#include "platform/pictures/IconPicture.h"

#include <QCache>
#include <QQuickImageProvider>

#include <filesystem>
#include <mutex>

/// Serves sprites to QML as "image://art/icons/NAME" and "image://art/models/NAME". Either may be followed by a query
/// of "tint=RRGGBB", which is a model's tint and multiplies an icon, and "size=WxH" in pixels, which takes the place of
/// the size that the image asks for; as in "image://art/models/NAME?size=64x64&tint=FF0000".
class ArtProvider : public QQuickImageProvider {
public:
    static constexpr const char* NAME = "art";

    explicit ArtProvider(std::filesystem::path content);

    /// A sprite that cannot be drawn is logged and gives a null image.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage Draw(const QString& id, QSize size);
    QImage DrawModel(const std::string& name, QSize size, QColor tint);

    std::filesystem::path _content;
    std::mutex _mutex;    ///< Asynchronous images are asked for on a thread of Qt's.
    ModelLibrary _models; ///< Not the game's own, which belongs to the main thread.
    IconPainter _icons;
    QCache<QString, QImage> _cache;
};
