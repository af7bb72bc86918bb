/*
 * Holds the loaded assets by name and the chain of all Tuning objects. The templates in the header
 * go through FindKept and KeepAny, which hide the asset's type in a std::any.
 */
#include "engine/assets/Assets.h"

#include <map>

namespace {

struct KeptAsset {
    std::any Asset;
    // Kept beside the std::any because NameOf knows only an address and no type to unpack.
    const void* Address;
};

EngineStatic<std::map<std::string, KeptAsset>> assets;
// Tuning objects are built during static initialisation, in no fixed order across source files.
// constinit makes sure that this is already null when the first one links itself in.
constinit const TuningBase* firstTuning = nullptr;

} // namespace

std::string Assets::NameOf(const void* asset)
{
    for (const auto& [name, kept] : *assets) {
        if (kept.Address == asset)
            return name;
    }
    // An address that is not kept gives an empty name.
    return {};
}

std::vector<std::string> Assets::LoadedNames()
{
    std::vector<std::string> names;
    for (const auto& [name, kept] : *assets)
        names.push_back(name);
    return names;
}

JsonDocument Assets::Open(const std::string& name)
{
    return {Resources::Require(FileOf(name)), FileOf(name), Dialect::Content};
}

const std::any* Assets::FindKept(const std::string& name)
{
    const auto kept = assets->find(name);
    // The pointer stays good while other assets are loaded, since std::map does not move its
    // elements.
    return kept != assets->end() ? &kept->second.Asset : nullptr;
}

void Assets::KeepAny(const std::string& name, std::any asset, const void* address)
{
    assets->emplace(name, KeptAsset{std::move(asset), address});
}

void Assets::FailType(const std::string& name)
{
    throw RecordError(FileOf(name) + ": it is named where another kind of asset is expected");
}

// Each object puts itself at the head: after A and then B, the chain starts at B, B leads to A,
// and A to null.
TuningBase::TuningBase() : _next(std::exchange(firstTuning, this)) {}

void TuningBase::LoadAll()
{
    for (const TuningBase* tuning = firstTuning; tuning; tuning = tuning->_next)
        tuning->Load();
}
