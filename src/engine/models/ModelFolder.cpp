#include "engine/models/ModelFolder.h"

#include "engine/core/Files.h"
#include "engine/models/ModelError.h"
#include "engine/records/Records.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr const char* PALETTE = "Palette";

std::string ShownPath(const std::string& name)
{
    return fmt::format("models/{}.json", name);
}

} // namespace

ModelFolder::ModelFolder(std::filesystem::path path) : _path(std::move(path)) {}

std::filesystem::path ModelFolder::PathOf(const std::string& name) const
{
    return _path / (name + ".json");
}

bool ModelFolder::Has(const std::string& name) const
{
    return _files.contains(name) || (name != PALETTE && std::filesystem::is_regular_file(PathOf(name)));
}

std::vector<std::string> ModelFolder::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_path)) {
        const std::string name = entry.path().lexically_relative(_path).replace_extension().generic_string();
        if (entry.path().extension() == ".json" && name != PALETTE)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

template <class Record>
Record ModelFolder::Read(const std::string& name) const
{
    const std::optional<std::string> text = ReadFile(PathOf(name));
    if (!text)
        throw RecordError(ShownPath(name) + ": the file cannot be read");
    return ReadContent<Record>(*text, ShownPath(name));
}

const ModelFile& ModelFolder::File(const std::string& name)
{
    if (!_files.contains(name))
        _files.emplace(name, ModelFile{.Path = ShownPath(name), .Record = Read<ModelRecord>(name)});
    return _files.at(name);
}

std::vector<const ModelFile*> ModelFolder::Lineage(const std::string& name)
{
    std::vector<const ModelFile*> lineage{&File(name)};
    while (!lineage.front()->Record.Base.empty()) {
        const ModelFile& heir = *lineage.front();
        if (!Has(heir.Record.Base))
            throw ModelError(heir.Path, "Base", fmt::format("there is no model \"{}\"", heir.Record.Base));

        const ModelFile* base = &File(heir.Record.Base);
        if (std::find(lineage.begin(), lineage.end(), base) != lineage.end())
            throw ModelError(heir.Path, "Base", "a model cannot be based on itself");
        lineage.insert(lineage.begin(), base);
    }
    return lineage;
}

const PaintTable& ModelFolder::Palette()
{
    if (!_palette)
        _palette = Read<PaletteRecord>(PALETTE);
    return _palette->Paints;
}
