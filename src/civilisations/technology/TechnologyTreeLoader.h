#pragma once

#include "engine/scene/Component.h"

class PlayerTechnologyTree;
class TreeElement;
struct GlobalSOContainer;

/// Builds the human's tree from its layout, once, and then removes itself.
class TechnologyTreeLoader final : public Component {
public:
    /// The human must exist. Throws for a line to a technology that has no node.
    void Load();
    void CreateConnection(TreeElement& start, TreeElement& end);

private:
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<PlayerTechnologyTree> _playerTree;
};
