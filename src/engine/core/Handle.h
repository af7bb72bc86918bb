#pragma once

#include <concepts>
#include <memory>

/// Tells whether something is still alive, also after its memory is gone.
class Life {
public:
    Life() = default;
    explicit Life(std::shared_ptr<const bool> isAlive) : _isAlive(std::move(isAlive)) {}

    explicit operator bool() const { return _isAlive && *_isAlive; }
    bool operator==(const Life&) const = default;

private:
    std::shared_ptr<const bool> _isAlive;
};

/// Anything that can be held through a Handle or own a subscription.
class Mortal {
public:
    Mortal() = default;
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    bool IsAlive() const { return *_isAlive; }
    Life GetLife() const { return Life(_isAlive); }

protected:
    ~Mortal() { MarkDead(); }
    void MarkDead() { *_isAlive = false; }

private:
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

/// A weak reference for anything kept across frames. It reads as null once its target is dead, and using it then
/// throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _life(target ? target->GetLife() : Life{}) {}

    /// For a target that is not itself a Mortal but lives as long as one.
    Handle(T& target, Life life) : _target(&target), _life(std::move(life)) {}

    T* Get() const { return _life ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!_life)
            ThrowEmptyHandle();
        return *_target;
    }

private:
    T* _target = nullptr;
    Life _life;
};
