#pragma once

#include "engine/core/EngineStatic.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <boost/core/type_name.hpp>

#include <string>

/// The base of a component of which the whole app has one. T is the deriving class itself.
template <class T>
class AManager : public Component {
public:
    /// The instance, which is created on an object of its own when there is none.
    static T& I()
    {
        if (!Exist())
            Create();
        return **m_instance;
    }

    static bool Exist() { return m_instance->Get() != nullptr; }

    /// The instance counts as gone at once, even while its object lasts until the end of the frame.
    static void Destroy(bool a_immediate)
    {
        if (T* instance = std::exchange(*m_instance, nullptr))
            a_immediate ? instance->Object().DestroyImmediate() : instance->Object().Destroy();
    }

    /// Raised after each Init, before the newcomer is registered.
    static CallbackList<>& e_onInitComplete() { return *_initCompleted; }

protected:
    virtual bool DontDOnLoad() const { return false; }
    virtual void OnDestroyRoutine() {}

    /// Runs before the component is registered, so it must not go through I().
    virtual void Init() {}

    /// On an object named after the class, without its namespace.
    static void Create()
    {
        const std::string name = boost::core::type_name<T>();
        const size_t qualifier = name.rfind("::", name.find('<'));
        SceneObject::Create(qualifier == std::string::npos ? name : name.substr(qualifier + 2)).template Add<T>();
    }

    void Register() { *m_instance = static_cast<T*>(this); }

    /// False for a duplicate in its last frame.
    bool IsTheInstance() const { return m_instance->Get() == this; }

    void InternalInit()
    {
        if (DontDOnLoad())
            Object().KeepAcrossScenes();
        Init();
        m_initialized = true;
        e_onInitComplete().Raise();
    }

private:
    void Awake() final
    {
        if (Exist()) {
            Object().Destroy();
            Log::Error("Two singletons at a time!");
            return;
        }
        if (!m_initialized)
            InternalInit();
        Register();
    }

    void OnDestroy() final { OnDestroyRoutine(); }

    static inline EngineStatic<Handle<T>> m_instance;
    static inline EngineStatic<CallbackList<>> _initCompleted;
    bool m_initialized = false;
};
