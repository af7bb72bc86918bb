#pragma once

#include "framework/singletons/AManager.h"

#include <stop_token>
#include <string>

/// Marks the configuration template. That it exists says that the configuration is loaded.
class Configs final : public AManager<Configs> {
public:
    /// Where Utils::LoadConfigPrefab looks for the template.
    static constexpr const char* ADDRESS = "Assets/_KZV/Prefabs/General/Configs.prefab";

    /// Creates the template at the address, unless one exists. Throws when that fails or is cancelled.
    static Routine Load(std::stop_token token, std::string path);

private:
    bool DontDOnLoad() const override { return true; }
};
