#pragma once

#include "engine/core/Container.h"
#include "engine/core/Handle.h"
#include "engine/maths/Maths.h"

#include <memory>
#include <string>
#include <vector>

class Component;

/// A named place in the world that owns its children and its components.
/// Memory is only ever freed between frames, so a plain reference is good until the frame ends.
class SceneObject final : public Mortal {
public:
    /// A new object at the top of the open scene.
    static SceneObject& Create(std::string name);
    SceneObject& CreateChild(std::string name);
    ~SceneObject();

    /// At the end of the frame.
    void Destroy();
    void DestroyImmediate();

    /// Lets the object and its children outlive the scene.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Nothing for an object at the top of its scene.
    SceneObject* Parent() const;
    std::vector<SceneObject*> Children() const;

    /// Null moves it to the top of the open scene.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);

    bool IsActive() const { return _isActive; }
    bool IsActiveInScene() const { return _isActiveInScene; }
    void SetActive(bool isActive);

    /// What ray casts filter by, from 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    const Mat4& WorldMatrix() const;

    /// Constructs a component, then runs its Awake.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// A manager on a child of its own, bound as the single instance of its type.
    template <class T, class... Arguments>
    T& Install(std::string name, Arguments&&... arguments)
    {
        T& manager = CreateChild(std::move(name)).template Add<T>(std::forward<Arguments>(arguments)...);
        Container::Bind<T>(manager);
        return manager;
    }

    /// The first living component that is a T, which may be an interface.
    template <class T>
    T* Get() const
    {
        for (Component* component : Components()) {
            if (T* found = dynamic_cast<T*>(component))
                return found;
        }
        return nullptr;
    }

    /// Every T here and below, depth first, inactive ones too.
    template <class T>
    void CollectAll(std::vector<T*>& found) const
    {
        for (Component* component : Components()) {
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        }
        for (const SceneObject* child : Children())
            child->CollectAll(found);
    }

    /// Every T of the open scene and of the objects kept across scenes. It walks all objects.
    template <class T>
    static std::vector<T*> FindAll()
    {
        std::vector<T*> found;
        KeptRoot().CollectAll(found);
        SceneRoot().CollectAll(found);
        return found;
    }

private:
    friend class Component;
    friend class Engine;
    friend class Scenes;

    SceneObject(std::string name, SceneObject* parent);

    static SceneObject& SceneRoot();
    static SceneObject& KeptRoot();
    static void DestroyLater(Component& component);
    static void DestroyMarked();
    static void FreeDestroyed();
    void DestroyChildren();

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> Components() const;
    void EndComponents();
    void MarkTreeDead();
    void RefreshActivity();
    void InvalidateMatrix();

    std::string _name;
    SceneObject* _parent;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition{0};
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};
    mutable bool _isMatrixStale = true;
    int _layer = 0;
    bool _isActive = true;
    bool _isActiveInScene = true;
};
