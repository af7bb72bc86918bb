/*
 * Holds the scripts of the tutorial's stages, written as straight runs of awaited steps: a line is
 * spoken, one thing is allowed, and the event that proves it done is awaited. The scripts look up
 * the capital, units and cities directly, so the map and the earlier stages must have supplied
 * them by then. Their button names must match the object names in the interface.
 */
#include "interface/tutorial/TutorialStages.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/technology/FractionProgress.h"
#include "engine/assets/Assets.h"
#include "interface/technology/TechnologiesPanel.h"
#include "session/turns/PlayersManager.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/map/HexUnlocker.h"
#include "world/selection/HexSelectable.h"
#include "world/selection/SelectionInputs.h"
#include "world/units/Unit.h"
#include "world/units/UnitSelectable.h"

namespace {

// Deriving from the shared settings lets FourthStage hand this to the base constructor, while Play
// reads the two extra fields through FOURTH.
struct FourthStageSettings : TutorialStageSettings {
    int UnlockRange = 0;
    float AfterUnlockDeley = 0;
};
BOOST_DESCRIBE_STRUCT(FourthStageSettings, (TutorialStageSettings), (UnlockRange, AfterUnlockDeley))

const Tuning<TutorialStageSettings> BUY_UNIT("tutorial/BuyUnitStage");
const Tuning<TutorialStageSettings> SECOND_STEP("tutorial/SecondStepStage");
const Tuning<TutorialStageSettings> THIRD_STEP("tutorial/ThirdStepStage");
const Tuning<FourthStageSettings> FOURTH("tutorial/FourthStage");
const Tuning<TutorialStageSettings> FINAL("tutorial/FinalStage");

constexpr float CARD_SECONDS = 0.3F;

// A later match replaces an earlier one: with stone on the second and fifth hexes of the
// territory, the fifth is returned. The territory must hold at least one stone hex, since the
// handle is dereferenced without a check.
HexDestination& LastStoneOf(const CityModifier& city)
{
    Handle<HexDestination> stone;
    for (const HexNeighbor* hex : city.Territory()) {
        if (hex->HexDestination().HexCreator().Resource() == ResourceType::Stone)
            stone = &hex->HexDestination();
    }
    return *stone;
}

} // namespace

// The base keeps a reference to the settings, not a copy, so they must outlive the stage, as these
// namespace-level tunings do.
BuyUnitStage::BuyUnitStage() : TutorialStage("Buy Unit Stage", *BUY_UNIT) {}

Routine BuyUnitStage::Play()
{
    CityModifier& capital = *Human().Capital();
    // StartDialogue leaves the box open for the next line, and the Say after it closes the box.
    co_await StartDialogue("Hello");
    co_await Say("HireUnit");
    co_await AwaitSelection(&capital.HexDestination().HexSelectable(), &capital.Object());
    co_await AwaitPress("hireMeeleAttack", PANEL_SECONDS);
    // Uses Allow and not AwaitPress, because the step ends with the capital's update and not with
    // the press.
    co_await Allow("hire", PANEL_SECONDS);
    co_await Await(&capital.Updated);
    co_await Say("FinishTurn");
    co_await AwaitEndOfTurn();
}

SecondStepStage::SecondStepStage() : TutorialStage("Open Tech and Send Unit Stage", *SECOND_STEP) {}

Routine SecondStepStage::Play()
{
    co_await Say("LearnTech");
    co_await LearnMining();
    co_await Say("NewBuilding");
    co_await BuildMine();
    co_await Say("OrderMove");
    co_await MarchToTown();
    co_await Say("CanCapture");
    co_await AwaitEndOfTurn();
}

Routine SecondStepStage::LearnMining()
{
    const Inject<TechnologiesPanel> screen;
    co_await AwaitPress("technologies", 0);
    // The node is brought into view and the tree is then held still, so that it cannot be dragged
    // away while the player is led to it. Scrolling has to be given back below, as the player goes
    // on using this same screen.
    screen->Tree().ScrollTo(TechnologyType::Mining);
    screen->Tree().SetScrollable(false);
    co_await AwaitPress("technologyMining", PANEL_SECONDS);
    co_await Allow("learn", CARD_SECONDS);
    co_await Await(&Human().Progress().TechUnlocked);
    screen->Tree().SetScrollable(true);
    screen->Hide();
}

Routine SecondStepStage::BuildMine()
{
    CityModifier& capital = *Human().Capital();
    HexDestination& stone = LastStoneOf(capital);
    co_await AwaitSelection(&stone.HexSelectable(), &stone.Object());
    co_await AwaitPress("buildMine", PANEL_SECONDS);
    co_await Allow("build", PANEL_SECONDS);
    co_await Await(&capital.Updated);
    // Clears the selection, so that the next steps, which wait for the unit and then the town to
    // be selected, start afresh.
    _selectionInputs->Unselect();
}

Routine SecondStepStage::MarchToTown()
{
    // The capital's army and the neutral cities must not be empty here, as the first of each is
    // taken.
    Unit& warrior = *Human().Capital()->CityArmy().Army().at(0);
    CityModifier& town = *_playersManager->Neutral().Fraction().Cities().at(0);
    // An order to move takes two selections: first the unit, then the hex it should go to.
    co_await AwaitSelection(&warrior.GetUnitSelectable(), &warrior.DamagePoint());
    co_await AwaitSelection(&town.HexDestination().HexSelectable(), &town.Object());
}

ThirdStepStage::ThirdStepStage() : TutorialStage("Capture the City Stage", *THIRD_STEP) {}

Routine ThirdStepStage::Play()
{
    co_await Say("GrowEmpire");
    // Taken from all the human's units, whereas MarchToTown took it from the capital's army. Both
    // are the same unit as long as it comes first in each list.
    Unit& warrior = *Human().Army().at(0);
    co_await AwaitSelection(&warrior.GetUnitSelectable(), &warrior.DamagePoint());
    co_await Allow("capture", PANEL_SECONDS);
    co_await Await(&Human().CityCaptured);
    co_await AwaitEndOfTurn();
}

FourthStage::FourthStage() : TutorialStage("Meet Fraction Stage", *FOURTH) {}

Routine FourthStage::Play()
{
    co_await Say("Expand");
    // The rival is whoever stands at index 1, so this stage depends on the order of the fractions.
    const CityModifier& rivalCity = *_playersManager->Fractions().at(1)->Cities().at(0);
    Container::Resolve<HexUnlocker>().UnlockRange(rivalCity.HexDestination(), FOURTH->UnlockRange);
    Container::Resolve<CameraContolller>().SetPosition(rivalCity.Object().Position());
    co_await Seconds{FOURTH->AfterUnlockDeley};
    co_await Say("SentUnits", rivalCity.Object().Position());
    // The tap that ended the last line locked everything again, so input has to be opened before
    // the stage ends.
    UnlockAll();
}

FinalStage::FinalStage() : TutorialStage("Finish Stage", *FINAL) {}

Routine FinalStage::Play()
{
    // Needed even after FourthStage: a tutorial resumed at this stage has just been locked by
    // StartTutorial.
    UnlockAll();
    // The game may go on after a defeat, and the tutorial is over then.
    co_await Await(&_playersManager->PlayerDefeeted, Afterwards::Free);
}
