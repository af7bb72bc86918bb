#pragma once

#include "civilisations/technology/TechnologyType.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

class PlayersManager;
class TechnologyElement;
struct TechnologyInfo;

/// The colours of the number of technologies learnt in this turn.
struct PlayerTechnologyTreeSettings {
    Color _defaultColor{0, 1, 0, 1};
    Color _outOfLimitsColor = WHITE;
};
BOOST_DESCRIBE_STRUCT(PlayerTechnologyTreeSettings, (), (_defaultColor, _outOfLimitsColor))

/// The human's technology tree: all its nodes, and the header above them.
class PlayerTechnologyTree final : public Component {
public:
    CallbackList<> Built;
    /// The header may have changed.
    CallbackList<> Updated;

    /// To be learnt when the tree is built.
    void AddStartTechnology(const TechnologyInfo& technology);
    /// Takes the nodes, and learns the roots and the start technologies.
    void Initialize(std::vector<TechnologyElement*> elements);

    const std::vector<TechnologyElement*>& Elements() const { return _technologyElements; }
    /// Throws for a technology without a node.
    TechnologyElement& GetElementByType(TechnologyType type) const;

    /// Refreshes the prices and the header.
    void UpdateTree();
    /// "Technologies 0/1": how many have been learnt in this turn, of how many.
    std::string Header() const;

private:
    std::vector<TechnologyElement*> _technologyElements;
    std::vector<const TechnologyInfo*> _startTechnologies;
    Inject<PlayersManager> _playersManager;
};
