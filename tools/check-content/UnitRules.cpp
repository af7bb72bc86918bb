/*
 * Checks the unit settings, with the movement settings and improvements that bear on them.
 * CheckUnits first makes sure that the unit types are present, then puts each listed unit through
 * its numbers, its template and its place in the progression lines. CheckTemplate goes on to
 * CheckWeapon once it knows that the unit has a way of fighting. Walking and range bonuses belong
 * to no single unit, so they are checked once at the end.
 */
#include "check-content/Rules.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/cultures/Fractions.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/wonders/WonderFeatures.h"
#include "engine/models/ModelAsset.h"
#include "engine/models/ModelLibrary.h"
#include "world/combat/FightManager.h"
#include "world/movement/AgentTypeSwitcher.h"
#include "world/movement/PathLayersSettings.h"
#include "world/movement/UnitsSettings.h"
#include "world/units/UnitsContainer.h"
#include "world/units/UnitsProgression.h"

#include <algorithm>

namespace {

/// Any more, and a walk could end closer to a neighbouring hex than to its own.
constexpr float LONGEST_STOPPING_DISTANCE = 0.25F;

// Lines are keyed by the unit's address, so this counts the lines that hold this very record, not
// one with the same type. 0 means that it stands in none.
int LinesHolding(const UnitSettings& unit, const UnitsProgression& lines)
{
    return static_cast<int>(std::ranges::count_if(UnitsProgression::SEARCH_ORDER, [&](UnitProgressionType line) {
        return lines.LineOf(line).ContainsKey(&unit);
    }));
}

// The culture whose unique unit this is, or null for a common unit. A culture that names the same
// unit as both unique and replaced does not count, so that unit is treated as common.
const FractionInfo* CultureOf(const UnitSettings& unit, const Fractions& cultures)
{
    for (const auto& [type, culture] : cultures.CulturesContainer) {
        if (culture->UniqueUnit == &unit && culture->ReplaceUnit != &unit)
            return culture;
    }
    return nullptr;
}

void CheckNumbers(const UnitSettings& unit, Findings& findings)
{
    const std::string place = PlaceOf(unit);
    const UnitInfo& info = unit.Info;
    findings.Require(unit.Points > 0, place + ": Points", "a computer player needs points for what it buys");
    findings.Require(info.Health > 0 && info.MovmentPoints > 0, place + ": Info", "a unit needs health and movement");
    findings.Require(!info.CanAttack, place + ": Info.CanAttack", "a new unit must wait for its first step");
    // Equal ranges pass: a unit that shoots 2 hexes far needs to see at least 2.
    findings.Require(info.ViewRange >= info.AttackDistance, place + ": Info.ViewRange",
                     "a unit must see as far as it shoots");
    // The damage matters just when the flag is set; a unit without splash may leave it at 0.
    findings.Require(!info.SplashAttack || info.SplashDamage > 0, place + ": Info.SplashDamage",
                     "its splash does no harm");
    findings.Require(!info.RangeSplash || (info.RangeSplashDamage > 0 && info.RangeSplashUnitsCount > 0),
                     place + ": Info.RangeSplash", "its splash does no harm");
}

void CheckWeapon(const UnitSettings& unit, const FightStyle& style, Findings& findings)
{
    const std::string place = PlaceOf(unit);
    const UnitInfo& info = unit.Info;
    // Melee and ranged units have opposite rules, so the melee branch returns before those on
    // cities, answering a blow and projectiles.
    if (info.AttackType == AttackType::Melee) {
        findings.Require(info.AttackDistance == 1, place + ": Info.AttackDistance", "a melee unit reaches one hex");
        findings.Require(!info.RangeSplash, place + ": Info.RangeSplash", "a melee unit has no shot");
        return;
    }
    findings.Require(!info.CityAttack, place + ": Info.CityAttack", "only a melee unit attacks cities");
    findings.Require(!info.AttackBack, place + ": Info.AttackBack", "a shot is never answered");
    findings.Require(style.Projectile && style.ProjectileMoveDuration > 0, place + ": Prefab.Fight",
                     "a ranged unit needs a projectile and a time for its flight");
}

void CheckTemplate(const UnitSettings& unit, const UnitsProgression& lines, Findings& findings)
{
    const std::string place = PlaceOf(unit) + ": Prefab";
    const UnitTemplate& prefab = unit.Prefab;
    // Standing in the ship line is what makes a unit a ship here. The agent kind must agree both
    // ways: a ship with a land kind fails, and so does a land unit with a Water kind.
    const bool isShip = lines.ProgressionShips.ContainsKey(&unit);
    findings.Require(AgentTypeSwitcher::IsShip(prefab.AgentType) == isShip, place + ".AgentType",
                     "ships, and only ships, start with a Water kind");
    findings.Require(isShip || prefab.Boat, place + ".Boat", "a land unit needs a boat");
    // The shorter of the two durations counts, and it must be strictly longer than the release: a
    // body that lasts exactly as long is reported.
    findings.Require(std::min(prefab.DieDuration, prefab.DieDurationOfHappines) > FightManager::RELEASE_SECONDS,
                     place + ".DieDuration", "a body must outlive the {} s in which its fight is wound up",
                     FightManager::RELEASE_SECONDS);

    const ModelAsset& model = ModelLibrary::OfContent().Get(prefab.Model.Name);
    for (const char* point : {"Muzzle", "Target", "Overhead"})
        findings.Require(model.Points.contains(point), place + ".Model", "it has no point {}", point);

    // The lines below read through Fight, so a unit without it is reported and left here.
    if (!prefab.Fight) {
        findings.Add(place + ".Fight", "every unit needs a way of fighting");
        return;
    }
    const std::string& missile = prefab.Fight->VisibleProjectile;
    // An empty name means that no part of the model is asked for; a name that is given must match
    // one.
    findings.Require(missile.empty() || model.FindPart(missile), place + ".Model", "it has no part {}", missile);
    CheckWeapon(unit, *prefab.Fight, findings);
}

void CheckLine(const UnitSettings& unit, const GlobalSOContainer& settings, Findings& findings)
{
    const UnitsProgression& lines = *settings.UnitsProgression;
    const FractionInfo* culture = CultureOf(unit, *settings.Cultures);
    // A common unit must be in exactly one line, so 0 and 2 are both breaches, and it starts with
    // LethalDamageReceived set, which leaves it no second life.
    if (!culture) {
        findings.Require(LinesHolding(unit, lines) == 1, PlaceOf(lines), "{} must stand in exactly one line",
                         EnumName(unit.UnitType));
        findings.Require(unit.Info.LethalDamageReceived, PlaceOf(unit) + ": Info.LethalDamageReceived",
                         "only a unique unit has a second life");
        return;
    }
    // A unique unit is tied to the lines through the unit that it replaces, so that one must be
    // listed while the unique one must not.
    findings.Require(LinesHolding(unit, lines) == 0, PlaceOf(lines), "{} is a unique unit and stands in no line",
                     EnumName(unit.UnitType));
    findings.Require(culture->ReplaceUnit && LinesHolding(*culture->ReplaceUnit, lines) > 0,
                     PlaceOf(*culture) + ": ReplaceUnit", "it must stand in a line");
}

void CheckWalking(const UnitsSettings& motion, Findings& findings)
{
    // The smaller speed and the larger distance are tested, so one comparison covers both the
    // player and the computer. A distance of exactly 0.25 passes.
    findings.Require(std::min(motion.PlayerMoveSpeed, motion.AIMoveSpeed) > 0, PlaceOf(motion),
                     "a walk without speed never ends");
    findings.Require(std::max(motion.PlayerStoppingDistance, motion.AIStoppingDistance) <= LONGEST_STOPPING_DISTANCE,
                     PlaceOf(motion), "stopping distances must be at most {}", LONGEST_STOPPING_DISTANCE);

    const auto& layers = Assets::Load<PathLayersSettings>("PathLayersSettings");
    for (const AgentType kind : EnumValues<AgentType>()) {
        // A kind without an entry gives null, which fails the rule before the layers are read.
        const LayerSettings* reach = layers.Settings.Find(kind);
        findings.Require(reach && MaskOfTags(reach->AvailableLayers) == AgentTypeSwitcher::WalkMask(kind),
                         fmt::format("{}: {}", PlaceOf(layers), EnumName(kind)),
                         "its reach must be the terrain that it walks on");
    }
}

void CheckRangeBonuses(const CellImprovments& improvements, Findings& findings)
{
    for (const auto& [type, upgrade] : improvements.Upgrades) {
        // Upgrades hold their feature by a base type, and the cast is null for any other feature
        // or for none.
        const auto* temple = dynamic_cast<const TempleOfArtemisFeature*>(upgrade->Feature);
        if (!temple)
            continue;
        for (const UnitSettings* unit : temple->UpgradableUnits) {
            // CheckWeapon holds melee units to an attack distance of 1, which an extra hex from
            // the temple would break.
            findings.Require(unit->Info.AttackType == AttackType::Range,
                             PlaceOf(*upgrade->Feature) + ": UpgradableUnits",
                             "{} fights in melee and must get no extra distance", EnumName(unit->UnitType));
        }
    }
}

} // namespace

void CheckUnits(const GlobalSOContainer& settings, Findings& findings)
{
    const UnitsContainer& container = *settings.UnitsContainer;
    for (const UnitType type : EnumValues<UnitType>()) {
        // None and Base are the two types that need no unit of their own.
        if (type != UnitType::None && type != UnitType::Base)
            findings.Require(container.Units.ContainsKey(type), PlaceOf(container), "{} is missing", EnumName(type));
    }
    for (const auto& [type, unit] : container.Units) {
        // The type is written three times, as the key, on the unit and in its Info, and all three
        // must agree.
        findings.Require(unit->UnitType == type && unit->Info.UnitType == type, PlaceOf(*unit) + ": UnitType",
                         "it is listed as {}", EnumName(type));
        CheckNumbers(*unit, findings);
        CheckTemplate(*unit, *settings.UnitsProgression, findings);
        CheckLine(*unit, settings, findings);
    }
    CheckWalking(*settings.UnitsSettings, findings);
    CheckRangeBonuses(*settings.CellImprovments, findings);
}
