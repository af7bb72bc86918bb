#pragma once

#include "engine/scene/Component.h"

#include <vector>

class TechnologyElement;
class TreeConnection;

/// A node's place in the tree: where it lies and which lines meet it. The game and the tree editor share it.
class TreeElement final : public Component {
public:
    explicit TreeElement(::TechnologyElement& technologyElement) : _technologyElement(technologyElement) {}

    /// It has been moved, chosen or let go.
    CallbackList<> Updated;

    ::TechnologyElement& TechnologyElement() const { return _technologyElement; }

    /// In interface units, inside the tree's panel.
    Vec3 Position() const { return Object().LocalPosition(); }
    /// Moves the node, and its lines with it.
    void OnDragged(Vec3 position);

    bool IsChoosen() const { return _isChoosen; }
    void SetChoosen(bool isChoosen);

    /// The nodes at the other ends of its lines.
    std::vector<TreeElement*> GetInputs() const;
    std::vector<TreeElement*> GetOutputs() const;
    int InputsCount() const { return static_cast<int>(_inputConnections.size()); }
    int OutputsCount() const { return static_cast<int>(_outputConnections.size()); }
    const std::vector<TreeConnection*>& OutputConnections() const { return _outputConnections; }

    /// Both refuse a line that the node already has, in either direction.
    bool AddInputConnection(TreeConnection& connection) { return Add(_inputConnections, connection); }
    bool AddOutputConnection(TreeConnection& connection) { return Add(_outputConnections, connection); }
    bool CheckEquelsConnections(const TreeConnection& connection) const;
    void RemoveConnection(TreeConnection& connection);

private:
    void Awake() override;
    bool Add(std::vector<TreeConnection*>& connections, TreeConnection& connection);
    void OnTechnologyDestroyed();

    ::TechnologyElement& _technologyElement;
    std::vector<TreeConnection*> _inputConnections;
    std::vector<TreeConnection*> _outputConnections;
    bool _isChoosen = false;
};
