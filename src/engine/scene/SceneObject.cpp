/*
 * Keeps the tree of scene objects under two roots, one for the open scene and one for what
 * outlives it. Destroy and DestroyLater only mark; DestroyMarked ends what is marked, and
 * FreeDestroyed later releases the memory through the parents noted in Bereaved. Until then the
 * dead stay in their parent's list, and Living filters them out. World matrices are computed on
 * demand from the parent chain, while activity is pushed down the tree when it changes.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"

#include <algorithm>

namespace {

struct Objects {
    std::unique_ptr<SceneObject> SceneRoot;
    std::unique_ptr<SceneObject> KeptRoot;
    std::vector<Handle<SceneObject>> MarkedObjects;
    std::vector<Handle<Component>> MarkedComponents;
    /// Those with a dead child or component whose memory is still to be freed.
    std::vector<Handle<SceneObject>> Bereaved;
};

EngineStatic<Objects> objects;

// Copies the pointers out, so that callers can add, move or destroy entries while they walk the
// result.
template <class T>
std::vector<T*> Living(const std::vector<std::unique_ptr<T>>& owned)
{
    std::vector<T*> living;
    living.reserve(owned.size());
    for (const auto& one : owned) {
        if (one->IsAlive())
            living.push_back(one.get());
    }
    return living;
}

// Looking at the last entry alone merges a run of losses under one parent. Other repeats do no
// harm, as a second visit finds nothing left to erase.
void NoteLoss(SceneObject* object)
{
    if (objects->Bereaved.empty() || objects->Bereaved.back() != object)
        objects->Bereaved.emplace_back(object);
}

} // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : _name(std::move(name)), _parent(parent), _isActiveInScene(!parent || parent->_isActiveInScene)
{}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::SceneRoot()
{
    if (!objects->SceneRoot)
        objects->SceneRoot.reset(new SceneObject("Scene", nullptr));
    return *objects->SceneRoot;
}

SceneObject& SceneObject::KeptRoot()
{
    if (!objects->KeptRoot)
        objects->KeptRoot.reset(new SceneObject("Kept", nullptr));
    return *objects->KeptRoot;
}

SceneObject& SceneObject::Create(std::string name)
{
    return SceneRoot().CreateChild(std::move(name));
}

SceneObject& SceneObject::CreateChild(std::string name)
{
    if (!IsAlive())
        ThrowEmptyHandle();
    return *_children.emplace_back(new SceneObject(std::move(name), this));
}

void SceneObject::Destroy()
{
    objects->MarkedObjects.emplace_back(this);
}

void SceneObject::DestroyImmediate()
{
    if (!IsAlive())
        return;
    // The components end while the whole tree is still alive, so that their OnDestroy can use its
    // handles. Only then is the tree marked dead.
    EndComponents();
    MarkTreeDead();
    NoteLoss(_parent);
}

void SceneObject::KeepAcrossScenes()
{
    SetParent(&KeptRoot());
}

SceneObject* SceneObject::Parent() const
{
    // Only a root has no parent, so a parent without one is a root and is hidden from the caller.
    return _parent && _parent->_parent ? _parent : nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const
{
    return Living(_children);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose)
{
    SceneObject& newParent = parent ? *parent : SceneRoot();
    if (!IsAlive() || !newParent.IsAlive())
        ThrowEmptyHandle();
    // Read before the move, while the old parent still defines them. Scale is not carried over, so
    // the world size may change.
    const Vec3 position = Position();
    const Quat rotation = Rotation();

    auto& siblings = _parent->_children;
    const auto place = std::find_if(siblings.begin(), siblings.end(), [this](auto& one) { return one.get() == this; });
    // Ownership is taken out before the erase, which would otherwise delete this object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    newParent._children.push_back(std::move(self));
    _parent = &newParent;

    InvalidateMatrix();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
    }
    RefreshActivity();
}

void SceneObject::SetActive(bool isActive)
{
    _isActive = isActive;
    RefreshActivity();
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    _localPosition = position;
    InvalidateMatrix();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    _localRotation = rotation;
    InvalidateMatrix();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    _localScale = scale;
    InvalidateMatrix();
}

Quat SceneObject::Rotation() const
{
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void SceneObject::SetPosition(Vec3 position)
{
    // Under a parent that is scaled to nothing, every local position comes to the same point.
    const Mat4& parentMatrix = _parent->WorldMatrix();
    // A parent at x 10 with a scale of 2 turns world x 14 into local x 2.
    if (glm::determinant(parentMatrix) != 0)
        SetLocalPosition(glm::inverse(parentMatrix) * glm::vec4(position, 1));
}

void SceneObject::SetRotation(Quat rotation)
{
    // The conjugate is the inverse only for a unit quaternion, so rotations must stay normalised.
    SetLocalRotation(glm::conjugate(_parent->Rotation()) * rotation);
}

const Mat4& SceneObject::WorldMatrix() const
{
    // The parent's matrix is refreshed on the way, so a fresh object has fresh ancestors.
    // InvalidateMatrix relies on that to stop early.
    if (std::exchange(_isMatrixStale, false)) {
        Mat4 local = glm::mat4_cast(_localRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= _localScale[axis];
        local[3] = glm::vec4(_localPosition, 1);
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    }
    return _worldMatrix;
}

void SceneObject::DestroyLater(Component& component)
{
    objects->MarkedComponents.emplace_back(&component);
}

void SceneObject::DestroyMarked()
{
    // Callbacks that run here may mark more. Those land in the emptied lists and are taken in the
    // next round.
    while (!objects->MarkedObjects.empty() || !objects->MarkedComponents.empty()) {
        for (Component* component : std::exchange(objects->MarkedComponents, {})) {
            if (component) {
                component->EndLife();
                NoteLoss(&component->Object());
            }
        }
        for (SceneObject* object : std::exchange(objects->MarkedObjects, {})) {
            if (object)
                object->DestroyImmediate();
        }
    }
}

void SceneObject::FreeDestroyed()
{
    const auto isDead = [](const auto& owned) { return !owned->IsAlive(); };
    for (SceneObject* object : std::exchange(objects->Bereaved, {})) {
        if (object) {
            std::erase_if(object->_components, isDead);
            std::erase_if(object->_children, isDead);
        }
    }
}

void SceneObject::DestroyChildren()
{
    // Last made, first gone: what is made later may rely on what was there before it.
    for (auto children = Children(); !children.empty(); children = Children())
        std::for_each(children.rbegin(), children.rend(), [](SceneObject* child) { child->DestroyImmediate(); });
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    if (!IsAlive())
        ThrowEmptyHandle();
    Component& attached = *_components.emplace_back(std::move(component));
    // Set before BeginLife, since IsHostActive and Awake reach the object through it.
    attached._object = this;
    attached.BeginLife();
    return attached;
}

std::vector<Component*> SceneObject::Components() const
{
    return Living(_components);
}

// Children end before their parent's components, and those in the reverse order of adding. The
// index stays valid if a callback adds a component, where an iterator might not.
void SceneObject::EndComponents()
{
    for (SceneObject* child : Children())
        child->EndComponents();
    for (size_t i = _components.size(); i-- > 0;)
        _components[i]->EndLife();
}

void SceneObject::MarkTreeDead()
{
    MarkDead();
    _isActiveInScene = false;
    for (const auto& child : _children)
        child->MarkTreeDead();
}

// An unchanged result ends the walk, as nothing below depends on anything else from above.
// Switching an object on under an inactive parent thus calls no one. It needs a parent, which a
// root lacks.
void SceneObject::RefreshActivity()
{
    const bool isActive = IsAlive() && _isActive && _parent->_isActiveInScene;
    if (std::exchange(_isActiveInScene, isActive) == isActive)
        return;
    for (Component* component : Components())
        component->RefreshActivity();
    for (SceneObject* child : Children())
        child->RefreshActivity();
}

void SceneObject::InvalidateMatrix()
{
    // A stale object's descendants are all stale already.
    if (std::exchange(_isMatrixStale, true))
        return;
    for (const auto& child : _children)
        child->InvalidateMatrix();
}
