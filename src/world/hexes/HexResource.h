#pragma once

#include "engine/maths/Color.h"
#include "engine/scene/Component.h"

#include <vector>

class Model;
struct ResourceTypeSettings;

/// Gives a model one of several colours, and its own moment in its animation.
class ResourceRandomizer {
public:
    ResourceRandomizer(Model& renderer, const std::vector<Color>& materials)
        : _renderer(renderer), _materials(materials)
    {}

    void Randomize();

private:
    Model& _renderer;
    const std::vector<Color>& _materials;
};

/// The forest, herd or field that stands on a hex.
class HexResource final : public Component {
public:
    HexResource(const ResourceTypeSettings& settings, Model& model);

    void Randomize();
    void SetParent(SceneObject& parent);
    void Kill() { Object().DestroyImmediate(); }

private:
    const ResourceTypeSettings& _settings;
    ResourceRandomizer _resourceRandomizer;
};
