/*
 * Finds the sprites that match, groups them by folder and draws each group as a labelled grid in a
 * PNG. Icons are drawn straight into cells, while models are first posed as shots and only then
 * developed into cells, because a shared scale needs the bounds of all of them. With clips wanted,
 * each model gets its own sheet in place of one per folder. A content error costs one sprite, or
 * one model's clip sheet, and makes Write return false, but a sheet that cannot be saved ends the
 * run with an exception.
 */
#include "gallery/ContactSheets.h"

#include "engine/records/JsonView.h"
#include "platform/pictures/IconPicture.h"

#include <QDirIterator>
#include <QPainter>
#include <QRegularExpression>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int MODEL_CELL = 240;
constexpr int ICON_CELL = 96;
constexpr int GAP = 6;
constexpr int LABEL_HEIGHT = 16;
constexpr int LABEL_PIXELS = 12;
constexpr int SMALLEST_LABEL_PIXELS = 8;
constexpr int POSES_PER_CLIP = 7;

std::string ModelName(const QString& folder, const QString& name)
{
    // Drops the leading "models", which the library's names lack: folder "models/units" and name
    // "Archer" give "units/Archer".
    return (folder + '/' + name).section('/', 1).toStdString();
}

} // namespace

ContactSheets::ContactSheets(std::filesystem::path content, QDir output, SheetOptions options)
    : _content(std::move(content)),
      _output(std::move(output)),
      _options(std::move(options)),
      _models(_content / "models")
{}

bool ContactSheets::Write(const QStringList& patterns)
{
    std::map<QString, QStringList> folders;
    // "models/units/Archer" is split into the folder "models/units" and the name "Archer". The map
    // keeps folders sorted, and the names stay in the order of Sprites.
    for (const QString& sprite : Sprites(patterns))
        folders[sprite.section('/', 0, -2)].append(sprite.section('/', -1));
    if (folders.empty())
        fmt::print(stderr, "No model or icon matches.\n");

    for (const auto& [folder, names] : folders) {
        if (folder.startsWith("icons")) {
            WriteIcons(folder, names);
        } else if (_options.Clips) {
            for (const QString& name : names)
                Attempt([&, &folder = folder] { WriteClips(folder, name); });
        } else {
            WriteModels(folder, names);
        }
    }
    return _isComplete && !folders.empty();
}

QStringList ContactSheets::Sprites(const QStringList& patterns) const
{
    QStringList sprites;
    for (const std::string& name : _models.Names())
        sprites.append("models/" + QString::fromStdString(name));

    const QDir content(_content);
    QDirIterator icons(content.filePath("icons"), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    // Cuts the suffix, so "icons/maps/None.svg" is matched as "icons/maps/None". WriteIcons puts
    // ".svg" back to find the file.
    while (icons.hasNext())
        sprites.append(content.relativeFilePath(icons.next()).section('.', 0, -2));

    // The patterns become alternatives of one expression that may match anywhere in a name. An
    // empty list gives an empty expression, which matches every sprite.
    sprites.sort();
    return sprites.filter(QRegularExpression(patterns.join('|')));
}

void ContactSheets::WriteIcons(const QString& folder, const QStringList& names)
{
    const int side = CellSizeOr(ICON_CELL);
    std::vector<Cell> cells;
    IconPainter painter;
    for (const QString& name : names) {
        const std::filesystem::path file = _content / (folder + '/' + name + ".svg").toStdString();
        Attempt([&] { cells.push_back({name, painter.Draw(file, {side, side})}); });
    }
    Save(folder, cells, side);
}

void ContactSheets::WriteModels(const QString& folder, const QStringList& names)
{
    std::vector<Shot> shots;
    for (const QString& name : names) {
        Attempt([&] {
            // Looked up inside Attempt, so a model that fails to load adds no shot and the rest of
            // the folder is still drawn.
            const ModelAsset& model = _models.Get(ModelName(folder, name));
            shots.push_back(Shoot(QString("%1 (%2)").arg(name).arg(model.TriangleCount()), model));
        });
    }
    Save(folder, Develop(shots, _options.SameScale), CellSizeOr(MODEL_CELL));
}

void ContactSheets::WriteClips(const QString& folder, const QString& name)
{
    const ModelAsset& model = _models.Get(ModelName(folder, name));
    std::vector<Shot> shots;
    for (const auto& [clipName, clip] : model.Clips) {
        for (int i = 0; i < POSES_PER_CLIP; ++i) {
            // Dividing by one less than the number of poses puts the first at the start of the
            // clip and the last at its end. A clip of 3 seconds is shown at 0, 0.5, 1 and so on up
            // to 3.
            const float time = clip.Length() * static_cast<float>(i) / (POSES_PER_CLIP - 1);
            const QString label = QString::fromStdString(fmt::format("{} {:.2f}", clipName, time));
            shots.push_back(Shoot(label, model, {.Motion = &clip, .Time = time}));
        }
    }
    // Dividing by one more than the number of poses leaves out both ends of a particle's life: the
    // ages run from 1/8 to 7/8. A model without emitters skips this row.
    for (int i = 1; i <= POSES_PER_CLIP && !model.Emitters.empty(); ++i) {
        const float age = static_cast<float>(i) / (POSES_PER_CLIP + 1);
        shots.push_back(
            Shoot(QString::fromStdString(fmt::format("life {:.0f}%", age * 100)), model, {.ParticleAge = age}));
    }
    // All poses share one scale whatever the options say, so a model does not change size between
    // them. The fixed column count gives each clip a row of its own.
    Save(folder + '/' + name + "-clips", Develop(shots, true), CellSizeOr(MODEL_CELL), POSES_PER_CLIP);
}

ContactSheets::Shot ContactSheets::Shoot(QString label, const ModelAsset& model, const PicturePose& pose)
{
    // Turns Qt's colour into a vector with channels from 0 to 1.
    const auto rgb = [](QColor color) { return Vec3{color.redF(), color.greenF(), color.blueF()}; };
    ModelPicture picture(_options.Angle);
    if (!_options.Ground.empty())
        picture.Add(_models.Get(_options.Ground), rgb(_options.GroundTint));
    picture.Add(model, rgb(_options.Tint), pose);
    return {std::move(label), std::move(picture)};
}

std::vector<ContactSheets::Cell> ContactSheets::Develop(const std::vector<Shot>& shots, bool sameScale) const
{
    // Starts as a null rectangle, which adds nothing to a union, so the result covers just the
    // shots' own bounds.
    QRectF all;
    for (const Shot& shot : shots)
        all |= shot.Picture.Bounds();

    const int side = CellSizeOr(MODEL_CELL);
    std::vector<Cell> cells;
    for (const Shot& shot : shots)
        cells.push_back({shot.Label, shot.Picture.Draw({side, side}, sameScale ? all : shot.Picture.Bounds())});
    return cells;
}

void ContactSheets::Save(const QString& title, const std::vector<Cell>& cells, int cellSize, std::optional<int> columns)
{
    // Reached when every sprite of the sheet failed. Going on would give zero columns and a
    // division by zero below.
    if (cells.empty())
        return;

    const int count = static_cast<int>(cells.size());
    // Aims for a grid with about one and a half times as many columns as rows. Ten cells give the
    // root of 15, rounded up to 4 columns, and (10 + 3) / 4 = 3 rows. The minimum matters for a
    // single cell, which would otherwise get two columns.
    const int across = columns.value_or(std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.5)))));
    // The distance from one cell to the next, label and gap included: 246 by 262 pixels for a cell
    // of 240. The sheet adds one more gap, so there is a margin on all sides.
    const QSize step(cellSize + GAP, cellSize + LABEL_HEIGHT + GAP);
    QImage sheet(across * step.width() + GAP, (count + across - 1) / across * step.height() + GAP,
                 QImage::Format_RGB32);
    sheet.fill(_options.Background.darker());

    QPainter painter(&sheet);
    QFont font("Cantarell");
    font.setPixelSize(LABEL_PIXELS);
    painter.setFont(font);
    painter.setPen(Qt::white);
    int index = 0;
    for (const Cell& cell : cells) {
        // The remainder picks the column and the quotient the row: with 4 columns, index 5 lands
        // in the second column of the second row.
        const QRect frame(GAP + index % across * step.width(), GAP + index / across * step.height(), cellSize,
                          cellSize);
        painter.fillRect(frame, _options.Background);
        painter.drawImage(frame.center() - cell.Picture.rect().center(), cell.Picture);
        // Has to come before the label is elided, since the painter's font metrics are taken from
        // the font that this sets.
        FitLabel(painter, cell.Label, cellSize);
        painter.drawText(QRect(frame.bottomLeft(), QSize(cellSize, LABEL_HEIGHT)), Qt::AlignCenter,
                         painter.fontMetrics().elidedText(cell.Label, Qt::ElideMiddle, cellSize));
        ++index;
    }

    // Slashes become dashes to keep all sheets in one folder: "models/units" is saved as
    // "models-units.png".
    const QString file = _output.filePath(QString(title).replace('/', '-') + ".png");
    if (!sheet.save(file))
        throw std::runtime_error(fmt::format("Cannot write {}", file.toStdString()));
    fmt::print("{}\n", file.toStdString());
}

void ContactSheets::FitLabel(QPainter& painter, const QString& label, int width)
{
    QFont font = painter.font();
    // Starts again from the largest size, so a long label does not shrink the next one. If even
    // the smallest size is too wide, that size stays and Save cuts the middle of the text.
    for (int pixels = LABEL_PIXELS; pixels >= SMALLEST_LABEL_PIXELS; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(label) <= width)
            break;
    }
    painter.setFont(font);
}

int ContactSheets::CellSizeOr(int usual) const
{
    return _options.CellSize > 0 ? _options.CellSize : usual;
}

void ContactSheets::Attempt(const std::function<void()>& step)
{
    // Only a RecordError is held back here. Other exceptions, such as a failed save, pass through
    // to the caller of Write.
    try {
        step();
    } catch (const RecordError& error) {
        fmt::print(stderr, "{}\n", error.what());
        _isComplete = false;
    }
}
