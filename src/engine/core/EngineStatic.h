#pragma once

#include <memory>

/// The list of every EngineStatic in the program.
class EngineStaticBase {
public:
    EngineStaticBase(const EngineStaticBase&) = delete;
    EngineStaticBase& operator=(const EngineStaticBase&) = delete;

    static void ResetAll();

protected:
    EngineStaticBase();
    ~EngineStaticBase() = default;
    virtual void Reset() = 0;

private:
    EngineStaticBase* _next;
};

/// A static variable that returns to its default with each Engine, so that one process can play many games.
template <class T>
class EngineStatic final : EngineStaticBase {
public:
    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    void Reset() override
    {
        std::destroy_at(&_value);
        std::construct_at(&_value);
    }

    T _value{};
};
