#pragma once

#include "engine/scene/Component.h"

class DiplomacyManager;
class Unit;

/// Hurts the enemies that stand next to both fighters.
class SplashAttackMaker final : public Component {
public:
    void Make(const Unit& attack, const Unit& defecne);

private:
    Inject<DiplomacyManager> _diplomacyManager;
};
