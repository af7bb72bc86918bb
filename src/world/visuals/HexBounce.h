#pragma once

#include "engine/scene/Component.h"

class HexNeighbor;

/// Makes a hex jump, dip, rise and settle.
class HexBounce final : public Component {
public:
    explicit HexBounce(const HexNeighbor& hex) : _hex(hex) {}

    /// Replaces a bounce that is still waiting. A duration or a power of 0 stands for the usual one.
    void BounceUp(float delay = 0, float duration = 0, float power = 0);
    void BounceDown(float delay = 0, float duration = 0, float power = 0);
    void DoBounceUp() { Jump(_lastPower); }
    void DoBounceDown() { Jump(-_lastPower); }

    void Rise();
    void PutDown();

private:
    void Schedule(float delay, float duration, float power, void (HexBounce::*bounce)());
    void Jump(float power);
    void MoveToHeight(float height);
    void SetHeight(float height);

    const HexNeighbor& _hex;
    float _lastPower = 0;
    float _lastDuration = 0;
    bool _isRised = false;
};
