/*
 * Plays the barbarians' step in a fixed order: technologies, then units, then camps. The camps can
 * therefore use lines unlocked in the same step, while the raiders they spawn get their first
 * orders in a later one. The steps left until each camp's next spawn are kept in data shared by
 * the whole session. Since the routines pause between orders, units and cities are walked as
 * copied lists of handles.
 */
#include "civilisations/ai/BarbariansAIPlayer.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/ai/AISettings.h"
#include "civilisations/ai/AITechnologyOrder.h"
#include "civilisations/ai/BarbariansSettings.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/text/StringUtility.h"
#include "ports/NoticesPort.h"
#include "session/save/SessionData.h"
#include "session/setup/SessionInstall.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/LoadSupport.h"
#include "world/units/Unit.h"
#include "world/units/UnitSpawner.h"

namespace {

EngineStatic<BarbariansData> data;

constexpr float SECONDS_BETWEEN_ORDERS = 0.1F;

// Real seconds for which the camera dwells on the damage.
constexpr float SACK_SECONDS = 1;
constexpr float LOOT_SECONDS = 0.7F;

// Accepts null, so callers can pass a hex's city unchecked. Cities of a neutral owner, such as the
// camps, are no targets.
bool IsCivilised(const CityModifier* city)
{
    return city && !city->Owner()->IsNeutral();
}

} // namespace

BarbariansData& BarbariansAIPlayer::BarbariansData()
{
    return *data;
}

void BarbariansAIPlayer::Initialize(Fraction& civilization, ::AIType aIType, float targetPoints)
{
    AIPlayer::Initialize(civilization, aIType, targetPoints);
    _barbariansAITypeSettings = &_globalSOContainer->AITypes->AITypesBarbarians[aIType];
    // The schedule is drawn from the Light entry whatever the difficulty; only the spawn settings
    // above follow aIType.
    DrawTechnologyOrder(_globalSOContainer->AITechnologyOrderContainer->PressetsBarbarians[::AIType::Light]);

    // Without a save the data is reset, or cooldowns from an earlier session would carry over.
    const auto& saved = SessionInstall::LoadSupport().SessionData;
    *data = saved ? saved->BarbariansData : ::BarbariansData{};
}

void BarbariansAIPlayer::MoveStep(int stepNum)
{
    PlayStep(StepProcess(stepNum));
}

Routine BarbariansAIPlayer::StepProcess(int stepNum)
{
    UnlockTechnologiesByStep(stepNum);
    co_await UnitsProcess();
    co_await CitiesProcess();
}

Routine BarbariansAIPlayer::UnitsProcess()
{
    for (const Handle<Unit>& unit : ArmyRoster()) {
        // The roster dates from before the pauses, so a unit may have died by the time its turn
        // comes.
        if (!unit || unit->IsDead()) {
            Log::Error("Unit Is Dead");
            continue;
        }
        Hexes availableHexes = GetAvailableDestinations(*unit);
        // A unit with nowhere to go is passed over entirely: it neither attacks nor loots in this
        // step.
        if (availableHexes.empty())
            continue;
        co_await UnitProcess(unit, std::move(availableHexes));
        co_await Seconds{SECONDS_BETWEEN_ORDERS};
    }
}

Routine BarbariansAIPlayer::UnitProcess(Handle<Unit> unit, Hexes availableHexes)
{
    Units enemies;
    SetEnemiesInRange(unit->GetUnitInfo().ViewRange, *unit, enemies);
    // The first choice that applies wins: attack an enemy at war, sack the city it stands in, loot
    // the improvement under it, head for a city in reach, or wander.
    if (EnemyInRange(availableHexes, *unit, enemies, true)) {
        co_await WaitForEndOfAction(unit);
        co_return;
    }

    // Read before the sack, because BarbCity kills the unit.
    const bool isSeen = unit->IsVisible();
    if (CityModifier* city = unit->OccupatedCity(); IsCivilised(city)) {
        BarbCity(*unit, *city);
        if (isSeen)
            co_await DwellOn(unit, SACK_SECONDS);
    } else if (CanDestroyImprovment(*unit)) {
        DestroyImprovment(*unit);
        if (isSeen)
            co_await DwellOn(unit, LOOT_SECONDS);
    } else if (const auto cities = GetCitiesInRange(availableHexes); !cities.empty()) {
        unit->SetDestionation(Random::Pick(cities)->HexDestination());
    } else {
        Patruling(*unit, availableHexes);
    }
    co_await WaitForEndOfAction(unit);
}

Routine BarbariansAIPlayer::DwellOn(Handle<Unit> unit, float seconds)
{
    _cameraContolller->SetFollow(unit->Object(), false);
    co_await RealSeconds{seconds};
}

void BarbariansAIPlayer::BarbCity(Unit& unit, CityModifier& city)
{
    // The freeze comes before the recount, so that the owner's new income already reflects it.
    city.SetIncomeFreeze(true);
    city.Owner()->UpdateIncome();
    unit.Kill(false, true);
    // Only a human owner is told; a computer player just loses the income.
    if (city.Owner()->IsHuman()) {
        const std::string text = _globalSOContainer->BarbariansSettings->InvadeMessageLocale();
        _notices->SendNotify(Replace(text, "/city_name/", city.Name()), NOTICE_SECONDS, Civilization().Culture().Icon);
    }
}

std::vector<CityModifier*> BarbariansAIPlayer::GetCitiesInRange(const Hexes& availableHexes)
{
    std::vector<CityModifier*> cities;
    for (const HexDestination* hex : availableHexes) {
        if (CityModifier* city = hex->ModifiableHex().AttachedCity(); IsCivilised(city))
            cities.push_back(city);
    }
    return cities;
}

Routine BarbariansAIPlayer::CitiesProcess()
{
    const std::vector<Handle<CityModifier>> cities(Civilization().Cities().begin(), Civilization().Cities().end());
    for (const Handle<CityModifier>& city : cities) {
        // A full camp is skipped before its cooldown is touched, so the count stands still until
        // there is room again.
        if (!city || !city->IsBarbarians() ||
            std::ssize(city->CityArmy().Army()) == _barbariansAITypeSettings->MaxCityUnitsCount)
            continue;
        CampProcess(*city);
        co_await Seconds{SECONDS_BETWEEN_ORDERS};
    }
}

void BarbariansAIPlayer::CampProcess(CityModifier& camp)
{
    auto& cooldowns = data->CitiesNextSpawnCooldown;
    // A camp met for the first time starts at 0 and may spawn at once. The reference lets the
    // lines below write straight into the saved data.
    int& cooldown = cooldowns.ContainsKey(camp.HexID()) ? cooldowns[camp.HexID()] : cooldowns.Add(camp.HexID(), 0);
    // A cooldown of 2 set in step 10 drops to 1 in step 11 and 0 in step 12, so the next spawn can
    // come in step 13.
    if (cooldown > 0) {
        --cooldown;
        return;
    }

    const HexDestination* dock = camp.BarbariansDock();
    const bool canLaunch = dock && !dock->IsOccupated() && !AvailableProgressions(true).empty();
    // The water roll is made only if a launch is possible; otherwise the unit goes by land. A
    // failed spawn leaves the cooldown at 0, so the camp tries again next step.
    if (SpawnUnit(camp, canLaunch && Roll(_barbariansAITypeSettings->WaterUnitSpawnChance)))
        cooldown = _barbariansAITypeSettings->CooldownForUnitSpawn.Value();
}

bool BarbariansAIPlayer::SpawnUnit(CityModifier& camp, bool isWater)
{
    const std::vector<UnitProgressionType>& lines = AvailableProgressions(isWater);
    // Nothing may be unlocked yet, and a random pick needs at least one line.
    if (lines.empty())
        return false;
    const UnitType type = _unitSpawner->GetUnitTypeOfProgression(Random::Pick(lines), Civilization());
    return camp.TrySpawnUnit(type, isWater ? camp.BarbariansDock() : nullptr);
}
