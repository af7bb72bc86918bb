#pragma once

#include "engine/maths/Maths.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ModelAsset;
class ModelFolder;

/// The models of one folder by name ("units/Archer"), each built when it is first asked for.
/// A missing or broken model throws RecordError.
class ModelLibrary {
public:
    explicit ModelLibrary(std::filesystem::path folder);
    ~ModelLibrary();

    /// The main thread's library of the content's models, kept for the engine's life.
    static ModelLibrary& OfContent();

    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

    /// The model lives as long as the library.
    const ModelAsset& Get(std::string_view name);

    /// One of the model's named places, in model space.
    Vec3 Point(std::string_view model, std::string_view name);

    /// Builds every model, so that a broken one is found now and not in the middle of a game.
    void LoadAll();

private:
    std::unique_ptr<ModelFolder> _folder;
    std::map<std::string, std::unique_ptr<const ModelAsset>, std::less<>> _models;
};
