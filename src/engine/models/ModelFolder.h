#pragma once

#include "engine/models/ModelRecord.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ModelFile {
    std::string Path; ///< As errors name it.
    ModelRecord Record;
};

/// The files of a models folder, each read once. Reading throws RecordError.
class ModelFolder {
public:
    explicit ModelFolder(std::filesystem::path path);

    bool Has(const std::string& name) const;

    /// Every model's name, sorted.
    std::vector<std::string> Names() const;

    /// The model's file after those it is based on, the first ancestor first.
    std::vector<const ModelFile*> Lineage(const std::string& name);

    const PaintTable& Palette();

private:
    const ModelFile& File(const std::string& name);
    std::filesystem::path PathOf(const std::string& name) const;

    template <class Record>
    Record Read(const std::string& name) const;

    std::filesystem::path _path;
    std::map<std::string, ModelFile> _files;
    std::optional<PaletteRecord> _palette;
};
