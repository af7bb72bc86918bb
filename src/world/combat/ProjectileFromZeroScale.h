#pragma once

#include "engine/drawing/Model.h"

/// The missile that a ranged unit holds: it is gone once shot, and then grows back.
class ProjectileFromZeroScale final : public Component {
public:
    ProjectileFromZeroScale(Model& body, std::string part) : _body(body), _part(std::move(part)) {}

    /// For good, unless Reload follows.
    void Hide()
    {
        CancelInvokes();
        Tween::StopAll(*this);
        _body.HiddenPart = _part;
        _body.HiddenPartScale = 0;
    }

    void Reload()
    {
        Hide();
        Invoke(HIDDEN_SECONDS, [this] { Animate(GROW_SECONDS, [this](float size) { _body.HiddenPartScale = size; }); });
    }

private:
    static constexpr float HIDDEN_SECONDS = 1;
    static constexpr float GROW_SECONDS = 0.5F;

    Model& _body;
    std::string _part;
};
