#pragma once

#include "civilisations/diplomacy/DiplomacyStatus.h"
#include "engine/scene/Component.h"

#include <vector>

class CameraContolller;
class Fraction;
class HexUnlocker;
class NoticesPort;
class PlayersManager;
class StepByStepManager;
struct GlobalSOContainer;
struct LoadSupport;
struct SerializableDiplomacy;

/// The relation of two civilisations.
struct DiplomacyObject {
    const Fraction* Civilization1 = nullptr;
    const Fraction* Civilization2 = nullptr;
    DiplomacyStatus Status = DiplomacyStatus::Neutral;
    bool EmbassyStatus = false;

    bool Involves(const Fraction& civilization) const;
    /// Whether it joins the two, in either order.
    bool Exists(const Fraction& c1, const Fraction& c2) const;
};

/// Keeps one relation for every pair of civilisations. Asking about a pair without one throws.
class DiplomacyManager final : public Component {
public:
    /// With the attacker and the defender, after every declaration.
    CallbackList<Fraction&, Fraction&> WarDeclared;

    /// Everybody is neutral, and the barbarians are at war with all.
    void Init();
    void Deserialize(const LoadSupport& loadSupport);
    SerializableDiplomacy Serialize() const;

    const DiplomacyObject& GetDiplomacyObject(const Fraction& c1, const Fraction& c2) const;
    DiplomacyStatus GetDiplomacyStatus(const Fraction& c1, const Fraction& c2) const;
    bool GetEmbassyStatus(const Fraction& c1, const Fraction& c2) const;
    bool HasWarStatus(const Fraction& c1, const Fraction& c2) const;
    void SetDiplomacytStatus(const Fraction& c1, const Fraction& c2, DiplomacyStatus status);

    /// A broken peace allows no attacks until the step ends.
    void DeclareAWar(Fraction& civilizationAttack, Fraction& civilizationDefence);

    /// One of the two is the human's.
    void ApplyPeeceStatus(const Fraction& c1, const Fraction& c2);
    void ApplyEmbasyStatus(const Fraction& c1, const Fraction& c2);

    /// Turns the civilisation's broken peaces into open war.
    void UpdateStatus(const Fraction& civilization);

private:
    size_t IndexOf(const Fraction& c1, const Fraction& c2) const;
    bool HasRelation(const Fraction& c1, const Fraction& c2) const;
    void AnnounceWar(const Fraction& attacker, const Fraction& defender);
    void FollowSteps();
    void OnPlayerEndStep();

    std::vector<DiplomacyObject> _diplomasyObjects;
    Inject<CameraContolller> _cameraContolller;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<HexUnlocker> _hexUnlocker;
    Inject<NoticesPort> _notices;
    Inject<PlayersManager> _playersManager;
    Inject<StepByStepManager> _stepByStepManager;
};
