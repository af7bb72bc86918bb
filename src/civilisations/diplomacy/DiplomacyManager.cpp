/*
 * Holds the diplomatic relations in one list and carries out the changes to them. Init fills that
 * list for a new game and Deserialize from a save; both end by subscribing to the end of the
 * player's step, so a session should run one of them, once. Queries and status changes go through
 * IndexOf, which finds a pair in either order and throws when there is none. A war declared on a
 * peace partner is stored as WarAfterPeece and becomes War when the step ends or UpdateStatus is
 * called for one of the sides.
 */
#include "civilisations/diplomacy/DiplomacyManager.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/diplomacy/DiplomacySettings.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "engine/core/Log.h"
#include "framework/text/Locale.h"
#include "framework/text/StringUtility.h"
#include "ports/NoticesPort.h"
#include "session/save/SessionData.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"
#include "world/camera/CameraContolller.h"
#include "world/map/HexUnlocker.h"
#include "world/map/LoadSupport.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Locale keys. NoticeAbout puts the other side's name where their texts say "/fraction/".
constexpr const char* PEACE_NOTIFY = "SID_YOU_SIGNED_A_PEACE_AGREEMENT";
constexpr const char* EMBASSY_NOTIFY = "SID_YOU_HAVE_OPENED_AN_EMBASSION";
constexpr const char* AI_DECLARES_WAR_NOTIFY = "SID_HAS_DECLARED_WAR_ON_YOU";
constexpr const char* PLAYER_DECLARES_WAR_NOTIFY = "SID_YOU_HAVE_DECLAREN_A_WAR_ON";

std::string NoticeAbout(const char* key, const std::string& name)
{
    return Replace(Locale::GetText(key), "/fraction/", name);
}

/// The one of the two that is not the human's.
const Fraction& PartnerOf(const Fraction& c1, const Fraction& c2)
{
    // With no human among the two the answer is simply c1. AnnounceWar rules that case out first;
    // the peace and embassy methods rely on their callers.
    return c1.IsHuman() ? c2 : c1;
}

// Only WarAfterPeece changes, so a second run in the same step does nothing more.
void OpenHostilities(DiplomacyObject& relation)
{
    if (relation.Status == DiplomacyStatus::WarAfterPeece)
        relation.Status = DiplomacyStatus::War;
}

} // namespace

bool DiplomacyObject::Involves(const Fraction& civilization) const
{
    return Civilization1 == &civilization || Civilization2 == &civilization;
}

bool DiplomacyObject::Exists(const Fraction& c1, const Fraction& c2) const
{
    // Without the address check, asking about a civilisation and itself would match the first
    // relation that involves it.
    return &c1 != &c2 && Involves(c1) && Involves(c2);
}

void DiplomacyManager::Init()
{
    const std::vector<Fraction*>& civilizations = _playersManager->Fractions();
    // The loops meet each pair twice, as (A, B) and (B, A), and HasRelation drops the second.
    // Three civilisations get three relations here and three more with the barbarians below.
    for (const Fraction* first : civilizations) {
        for (const Fraction* second : civilizations) {
            if (first != second && !HasRelation(*first, *second))
                _diplomasyObjects.push_back({first, second, DiplomacyStatus::Neutral});
        }
    }

    const Fraction& barbarians = _playersManager->Neutral().Fraction();
    for (const Fraction* civilization : civilizations) {
        if (HasRelation(barbarians, *civilization))
            Log::Error("Exists");
        else
            _diplomasyObjects.push_back({&barbarians, civilization, DiplomacyStatus::War});
    }
    FollowSteps();
}

void DiplomacyManager::Deserialize(const LoadSupport& loadSupport)
{
    // A save names cultures, not objects. The barbarians come from the players manager, the others
    // from the pairs in the load support.
    const auto civilizationOf = [&](FractionType culture) {
        return culture == FractionType::NEUTRAL ? &_playersManager->Neutral().Fraction()
                                                : loadSupport.CivilizationPairs[culture];
    };
    for (const SerializableDiplomacyObject& saved : loadSupport.SessionData->Diplomacy.DiplomacyObjects) {
        _diplomasyObjects.push_back({civilizationOf(saved.Culture1), civilizationOf(saved.Culture2),
                                     saved.DiplomacyStatus, saved.EmbassyStatus});
    }
    FollowSteps();
}

// Each side is stored by its culture, so two civilisations can be told apart after loading only if
// their cultures differ. WarAfterPeece is saved as it stands and still waits to be opened after a
// load.
SerializableDiplomacy DiplomacyManager::Serialize() const
{
    SerializableDiplomacy record;
    for (const DiplomacyObject& relation : _diplomasyObjects) {
        record.DiplomacyObjects.push_back({relation.Civilization1->CultureType(), relation.Civilization2->CultureType(),
                                           relation.Status, relation.EmbassyStatus});
    }
    return record;
}

// The reference points into the vector, so it must not be held across a call that adds relations.
const DiplomacyObject& DiplomacyManager::GetDiplomacyObject(const Fraction& c1, const Fraction& c2) const
{
    return _diplomasyObjects[IndexOf(c1, c2)];
}

DiplomacyStatus DiplomacyManager::GetDiplomacyStatus(const Fraction& c1, const Fraction& c2) const
{
    return GetDiplomacyObject(c1, c2).Status;
}

bool DiplomacyManager::GetEmbassyStatus(const Fraction& c1, const Fraction& c2) const
{
    return GetDiplomacyObject(c1, c2).EmbassyStatus;
}

bool DiplomacyManager::HasWarStatus(const Fraction& c1, const Fraction& c2) const
{
    const DiplomacyStatus status = GetDiplomacyStatus(c1, c2);
    // WarAfterPeece counts as war here; a caller that needs to know whether attacks are open has
    // to look at the status itself.
    return status == DiplomacyStatus::War || status == DiplomacyStatus::WarAfterPeece;
}

void DiplomacyManager::SetDiplomacytStatus(const Fraction& c1, const Fraction& c2, DiplomacyStatus status)
{
    _diplomasyObjects[IndexOf(c1, c2)].Status = status;
}

void DiplomacyManager::DeclareAWar(Fraction& civilizationAttack, Fraction& civilizationDefence)
{
    // Tested against the status from before the change, so a repeated declaration during a war
    // sends no second notice.
    if (!HasWarStatus(civilizationAttack, civilizationDefence))
        AnnounceWar(civilizationAttack, civilizationDefence);

    // Read before the status is overwritten: Peece leads to WarAfterPeece, while Neutral goes
    // straight to War.
    const bool breaksPeace = GetDiplomacyStatus(civilizationAttack, civilizationDefence) == DiplomacyStatus::Peece;
    SetDiplomacytStatus(civilizationAttack, civilizationDefence,
                        breaksPeace ? DiplomacyStatus::WarAfterPeece : DiplomacyStatus::War);
    // Raised once the new status is stored, so listeners that ask already see a war. It is raised
    // even if the two were at war before.
    WarDeclared.Raise(civilizationAttack, civilizationDefence);
}

void DiplomacyManager::AnnounceWar(const Fraction& attacker, const Fraction& defender)
{
    if (!attacker.IsHuman() && !defender.IsHuman())
        return;
    const FractionInfo& enemy = PartnerOf(attacker, defender).Culture();
    const char* key = attacker.IsHuman() ? PLAYER_DECLARES_WAR_NOTIFY : AI_DECLARES_WAR_NOTIFY;
    _notices->SendNotify(NoticeAbout(key, enemy.ColoredName()), NOTICE_SECONDS, enemy.Icon);
}

void DiplomacyManager::ApplyPeeceStatus(const Fraction& c1, const Fraction& c2)
{
    SetDiplomacytStatus(c1, c2, DiplomacyStatus::Peece);
    const std::string partner = PartnerOf(c1, c2).Culture().NameLocale();
    _notices->SendThematicNotity(NoticeAbout(PEACE_NOTIFY, partner), NoticeTheme::PEACE, NOTICE_SECONDS);
}

void DiplomacyManager::ApplyEmbasyStatus(const Fraction& c1, const Fraction& c2)
{
    _diplomasyObjects[IndexOf(c1, c2)].EmbassyStatus = true;

    const Fraction& partner = PartnerOf(c1, c2);
    // Without a capital the embassy is still recorded and announced; only the reveal of the map
    // and the camera move are left out.
    if (const CityModifier* capital = partner.Capital()) {
        _hexUnlocker->UnlockRange(capital->HexDestination(), _globalSOContainer->DiplomacySettings->UnlockEmbassyRange);
        _cameraContolller->SetFollow(capital->Object(), false);
    }
    _notices->SendThematicNotity(NoticeAbout(EMBASSY_NOTIFY, partner.Culture().NameLocale()), NoticeTheme::EMBASSY,
                                 NOTICE_SECONDS);
}

void DiplomacyManager::UpdateStatus(const Fraction& civilization)
{
    for (DiplomacyObject& relation : _diplomasyObjects) {
        if (relation.Involves(civilization))
            OpenHostilities(relation);
    }
}

void DiplomacyManager::FollowSteps()
{
    _stepByStepManager->PlayerEndStep.Subscribe(*this, &DiplomacyManager::OnPlayerEndStep);
}

void DiplomacyManager::OnPlayerEndStep()
{
    std::ranges::for_each(_diplomasyObjects, OpenHostilities);
}

size_t DiplomacyManager::IndexOf(const Fraction& c1, const Fraction& c2) const
{
    for (size_t i = 0; i < _diplomasyObjects.size(); ++i) {
        if (_diplomasyObjects[i].Exists(c1, c2))
            return i;
    }
    throw std::out_of_range(
        fmt::format("There is no relation of {} and {}", EnumName(c1.CultureType()), EnumName(c2.CultureType())));
}

bool DiplomacyManager::HasRelation(const Fraction& c1, const Fraction& c2) const
{
    // Answers without throwing, which lets Init ask about pairs that do not exist yet.
    return std::ranges::any_of(_diplomasyObjects, [&](const auto& relation) { return relation.Exists(c1, c2); });
}
