/*
 * Spoils several unit designs and shared settings at once, runs CheckUnits a single time and
 * expects a finding for each breach. The edits are made on the loaded assets, so the settings hub
 * must be loaded before the first of them.
 */
#include "app/GlobalSOContainer.h"
#include "check-content/Rules.h"
#include "session/setup/SettingsHub.h"
#include "support/EngineTest.h"
#include "world/movement/PathLayersSettings.h"
#include "world/movement/UnitsSettings.h"
#include "world/units/UnitsProgression.h"

namespace {

using UnitRules = EngineTest;

// The reference leads to the loaded design itself, so an assignment through it is what the check
// will see.
UnitSettings& Design(const std::string& name)
{
    return Assets::Load<UnitSettings>("units/" + name);
}

} // namespace

TEST_F(UnitRules, ABreachIsNamedWithItsFileAndPlace)
{
    LoadSettingsHub();
    GlobalSOContainer& settings = GlobalSOContainer::Instance();
    Design("Spy").Info.AttackDistance = 2;
    Design("Warrior").Info.LethalDamageReceived = false;
    Design("Guard").Prefab.DieDuration = 0.5F;
    Design("Galley").Prefab.AgentType = AgentType::Ground;
    // This breach is expected under the wonder that lists the Archer as upgradable, not under the
    // Archer's own file.
    Design("Archer").Info.AttackType = AttackType::Melee;
    Design("Catapult").Prefab.Fight = Design("Warrior").Prefab.Fight;
    // Replacing the whole list breaks two rules at once: Rebel is gone from it, and a unique unit
    // stands in it.
    settings.UnitsProgression->ProgressionRebel = {{&Design("Samurai"), 0}};
    settings.UnitsSettings->AIStoppingDistance = 1;
    Assets::Load<PathLayersSettings>("PathLayersSettings").Settings[AgentType::GroundSea].AvailableLayers.pop_back();

    Findings findings;
    CheckUnits(settings, findings);
    for (const char* breach :
         {"units/Spy.json: Info.AttackDistance", "units/Warrior.json: Info.LethalDamageReceived",
          "units/Guard.json: Prefab.DieDuration", "units/Galley.json: Prefab.AgentType",
          "TempleOfArtemis.json: UpgradableUnits: Archer", "units/Catapult.json: Prefab.Fight",
          "UnitsProgression.json: Rebel must stand", "UnitsProgression.json: Samurai is a unique unit",
          "UnitsSettings.json: stopping distances", "PathLayersSettings.json: GroundSea"})
        EXPECT_THAT(findings.Lines(), testing::Contains(testing::HasSubstr(breach)));
}
