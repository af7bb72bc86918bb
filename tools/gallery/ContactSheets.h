#pragma once

#include "engine/models/ModelLibrary.h"
#include "platform/pictures/ModelPicture.h"

#include <QColor>
#include <QDir>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>

class QPainter;

struct SheetOptions {
    int CellSize = 0; ///< In pixels; 0 suits the kind of sheet.
    PictureAngle Angle;
    QColor Tint{0xC8372D};
    QColor Background{0x3A465C};
    std::string Ground; ///< A model to put under each one shown.
    QColor GroundTint{0x7CB850};
    bool SameScale = false; ///< One scale for a whole sheet, so that sizes can be compared.
    bool Clips = false;     ///< A row of poses per clip, and one for the emitters.
};

/// Draws labelled grids of models and icons, for looking at the art side by side.
class ContactSheets {
public:
    ContactSheets(std::filesystem::path content, QDir output, SheetOptions options);

    /// Writes a sheet for each folder that holds a sprite whose name ("models/units/Archer", "icons/maps/None")
    /// matches one of the regular expressions, and prints the files' names.
    /// A broken sprite is reported and left out. Returns whether there were sprites and all could be drawn.
    bool Write(const QStringList& patterns);

private:
    struct Cell {
        QString Label;
        QImage Picture;
    };

    /// A model waiting for the scale of its sheet to be known.
    struct Shot {
        QString Label;
        ModelPicture Picture;
    };

    QStringList Sprites(const QStringList& patterns) const;
    void WriteIcons(const QString& folder, const QStringList& names);
    void WriteModels(const QString& folder, const QStringList& names);
    void WriteClips(const QString& folder, const QString& name);
    Shot Shoot(QString label, const ModelAsset& model, const PicturePose& pose = {});
    std::vector<Cell> Develop(const std::vector<Shot>& shots, bool sameScale) const;
    void Save(const QString& title, const std::vector<Cell>& cells, int cellSize, std::optional<int> columns = {});
    int CellSizeOr(int usual) const;
    /// Sets the largest label size at which the label fits the width, down to a smallest size.
    static void FitLabel(QPainter& painter, const QString& label, int width);

    /// Runs the step, and reports a content error in place of passing it on.
    void Attempt(const std::function<void()>& step);

    std::filesystem::path _content;
    QDir _output;
    SheetOptions _options;
    ModelLibrary _models;
    bool _isComplete = true;
};
