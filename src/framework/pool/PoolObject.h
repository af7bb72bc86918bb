#pragma once

#include "framework/pool/Lifetime.h"

#include <string>

/// For a component of a pooled object that wants to know when it is handed out and taken back.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    virtual void PoolBeginPlay() = 0;
    virtual void PoolEndPlay() = 0;
};

/// Marks a pooled object. With a lifetime it goes back by itself.
class PoolObject final : public Lifetime {
public:
    using Lifetime::Lifetime;

    std::string poolTag;
    int poolId = 0;
    double activationTime = 0; ///< Seconds since the scene was loaded.

    void Init(std::string tag, int id);
    std::string ToString() const;

private:
    void OnEnable() override;
    void Expire() override;
};
