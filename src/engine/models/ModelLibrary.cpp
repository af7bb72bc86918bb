#include "engine/models/ModelLibrary.h"

#include "engine/assets/Resources.h"
#include "engine/core/EngineStatic.h"
#include "engine/models/ModelBuilder.h"
#include "engine/models/ModelError.h"

#include <fmt/format.h>

namespace {

EngineStatic<std::optional<ModelLibrary>> contentModels;

} // namespace

ModelLibrary& ModelLibrary::OfContent()
{
    return *contentModels ? **contentModels : contentModels->emplace(Resources::ContentFolder() / "models");
}

ModelLibrary::ModelLibrary(std::filesystem::path folder) : _folder(std::make_unique<ModelFolder>(std::move(folder))) {}

ModelLibrary::~ModelLibrary() = default;

bool ModelLibrary::Has(std::string_view name) const
{
    return _folder->Has(std::string(name));
}

std::vector<std::string> ModelLibrary::Names() const
{
    return _folder->Names();
}

const ModelAsset& ModelLibrary::Get(std::string_view name)
{
    auto found = _models.find(name);
    if (found == _models.end())
        found =
            _models.emplace(name, std::make_unique<const ModelAsset>(BuildModel(*_folder, std::string(name)))).first;
    return *found->second;
}

Vec3 ModelLibrary::Point(std::string_view model, std::string_view name)
{
    const auto& points = Get(model).Points;
    const auto found = points.find(name);
    if (found == points.end())
        throw ModelError(fmt::format("models/{}.json", model), "Points", fmt::format("expected a point \"{}\"", name));
    return found->second;
}

void ModelLibrary::LoadAll()
{
    for (const std::string& name : Names())
        Get(name);
}
