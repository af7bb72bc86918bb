#pragma once

#include "engine/scene/Component.h"

class TreeElement;

/// A line of the tree, from a technology to one that it leads to.
class TreeConnection final : public Component {
public:
    /// The line template, connected. Null when the two nodes are already joined.
    static TreeConnection* Create(SceneObject& parent, TreeElement& start, TreeElement& end);

    /// One of its ends has moved.
    CallbackList<> Updated;
    CallbackList<> Removed;

    TreeElement& Input() const { return *_input; }
    TreeElement& Output() const { return *_output; }

    /// A line that either node refuses removes itself.
    bool Connect(TreeElement& start, TreeElement& end);
    /// A line is equal to its reverse.
    bool EquelsConnection(const TreeConnection& other) const;
    void UpdateConnection() { Updated.Raise(); }
    void Remove();

private:
    TreeElement* _input = nullptr;
    TreeElement* _output = nullptr;
};
