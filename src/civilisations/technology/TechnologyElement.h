#pragma once

#include "engine/scene/Component.h"

class Fraction;
class PlayerTechnologyTree;
class PlayersManager;
class SelectionPanelsPort;
class TreeElement;
struct TechnologyInfo;

/// The technology on a node of the human's tree. It becomes available once everything leading to it is learnt.
class TechnologyElement final : public Component {
public:
    /// The node template: an element with its place in the graph, still without a technology.
    static TechnologyElement& Create(SceneObject& parent, Vec3 position);

    /// Its technology, its state or its price has changed.
    CallbackList<> Updated;
    CallbackList<> Destroyed;

    /// Only in the tree editor can there be none.
    const ::TechnologyInfo* TechnologyInfo() const { return _technologyInfo; }
    /// With `isDev` the node is never drawn as locked.
    void SetTechnologyInfo(const ::TechnologyInfo& technology, bool isDev);
    ::TreeElement& TreeElement() const { return *_treeElement; }

    /// A root or a start technology is learnt without ever having been available.
    bool IsAvailable() const { return _isAvailable; }
    bool IsUnlocked() const { return _isUnlocked; }
    /// To be drawn under its shadow, as waiting for earlier technologies.
    bool IsShadowed() const { return !_isDev && !_isAvailable && !_isUnlocked; }

    /// Grows with the number of the human's cities.
    int GetPrice() const;
    /// The same, or 0 while the next technology is free.
    int PriceToPay() const;

    /// Opens its card.
    void Click();
    /// Asks only for the gold: availability and the limit per turn are for the screen to mind.
    bool TryBuy();
    /// Learns it without payment.
    bool TryUnlock();

    void Unlock();
    void SetAvailable(bool value);
    /// Refreshes the price; a full update also finds out whether the node has become available.
    void UpdateState(bool fullUpdate);
    void UpdateOutputs();

    void Kill();

private:
    Fraction& Human() const;
    bool AreInputsLearnt() const;

    const ::TechnologyInfo* _technologyInfo = nullptr;
    ::TreeElement* _treeElement = nullptr;
    bool _isAvailable = false;
    bool _isUnlocked = false;
    bool _isDev = false;
    Inject<PlayersManager> _playersManager;
    Inject<PlayerTechnologyTree> _playerTechnologyTree;
    Inject<SelectionPanelsPort> _panels;
};
