#pragma once

#include "engine/core/EngineStatic.h"
#include "engine/core/Handle.h"

#include <stdexcept>
#include <string>

/// The single instances that components find each other by. A binding ends with the object that it names.
class Container {
public:
    /// Binds a component or a widget; name a port as T to bind it under that port.
    template <class T, class Instance>
    static void Bind(Instance& instance)
    {
        *Slot<T> = Handle<T>(instance, instance.GetLife());
    }

    /// Binds something that outlives the engine: a device.
    template <class T>
    static void BindDevice(T& device)
    {
        *Slot<T> = Handle<T>(device, Life(std::make_shared<bool>(true)));
    }

    template <class T>
    static T* Find()
    {
        return Slot<T>->Get();
    }

    /// Throws when nothing is bound.
    template <class T>
    static T& Resolve()
    {
        if (T* instance = Find<T>())
            return *instance;
        throw std::logic_error(std::string("Nothing is bound for ") + __PRETTY_FUNCTION__);
    }

private:
    template <class T>
    static inline EngineStatic<Handle<T>> Slot;
};

/// A field that stands for the bound instance of T, which may be only declared. It is looked up on use,
/// so managers can be created in any order.
template <class T>
class Inject {
public:
    T* operator->() const { return &Container::Resolve<T>(); }
    T& operator*() const { return Container::Resolve<T>(); }
    explicit operator bool() const { return Container::Find<T>() != nullptr; }
};
