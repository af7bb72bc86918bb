/*
 * Drives the sheets that open when a hex is tapped and checks what they offer, refuse and charge
 * for cities, docks, units, improvements and wonders. A test starts a game on the shared map, sets
 * gold and technologies, taps a marked hex and presses cards and buttons by object name. It then
 * compares the screen with the state of the hex, the city or the wallet. Prices and incomes are
 * mostly read from the game's settings, so the checks hold when the balance changes. Where a
 * refusal is tested, the other possible causes are usually removed first, so that the text can
 * have one reason.
 */
#include "civilisations/fraction/FractrionWallet.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "framework/text/Locale.h"
#include "support/GameplayTest.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/ModifiableHex.h"
#include "world/units/UnitSettings.h"
#include "world/units/UnitsContainer.h"
#include "world/units/UnitsProgression.h"

#include <QRegularExpression>

namespace {

using enum TechnologyType;
using Building = InteractionActionType;

// The word after a colon is the mark by which the tests find a hex, as in Tap("stone") or
// Hex("stone"). Renaming a mark or moving it out of its city's territory changes what the sheets
// offer there.
constexpr const char* MAP = R"(
m   m          m          m          m        m  m  m        m              m        m
  m   mo:stone   mt:forest  m          m        m  m  m        mo+Mine:theirs m        m
m   .:shore    m@:home    d:desert   m:field  m  m  m        m@:rival       d:theirDesert m
  m   m?:ruins   mo+Mine:mine m        m        m  m  m        .+Dock:theirDock m      m
m   m          m          m          m        m#:free m  m   m              m        m
)";

class SelectionPanels : public GameplayTest {
protected:
    // Returned as a float so that it can go straight into SetGold and give an exact balance.
    static float CostOf(UnitType unit) { return static_cast<float>(Settings().UnitsContainer->Units[unit]->Cost); }
    static const HexUpgrade& Entry(Building building) { return *Settings().CellImprovments->Upgrades[building]; }
    Building BuildingOn(const std::string& mark) const { return Hex(mark).HexCreator().BuildingType(); }
};

TEST_F(SelectionPanels, ACityHiresOneUnitATurnForItsExactPrice)
{
    Start(MAP);
    // With exactly the price in hand, the balance of 0 below proves that the full cost was taken,
    // once.
    SetGold(CostOf(UnitType::Warrior));
    Tap("home");
    EXPECT_FALSE(Shows("hireShooters"));
    Press("hireMeeleAttack");
    Press("hire");

    ASSERT_TRUE(Hex("home").IsOccupated());
    EXPECT_EQ(Hex("home").Occupant()->Type(), UnitType::Warrior);
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(Shows("hireDialog"));
    EXPECT_EQ(TextOf("cityHires"), "1/1");

    Press("hireMeeleAttack");
    // By now the gold and the turn's one hire are spent as well, yet the unit in the city is the
    // reason given: occupation is reported ahead of the others.
    EXPECT_EQ(TextOf("hireRefusal"), Locale::GetText("SID_CITY_IS_OCCUPIED"));
    Press("hireDialogClose");

    // Removing the unit and refilling the gold leaves the used-up hire as the one reason to
    // refuse.
    Hex("home").Occupant()->Kill(true);
    SetGold(100);
    Press("hireMeeleAttack");
    EXPECT_EQ(TextOf("hireRefusal"), Locale::GetText("SID_NO_HIRES_LEFT"));
    EXPECT_FALSE(Button("hire").IsAvailable());
}

TEST_F(SelectionPanels, AUnitOfAnyOwnerInTheCityStopsAHireAndTheRefusalOnlySaysThatItStandsThere)
{
    // The player cannot move a rival's unit out, so the refusal asks nothing of them, in any language: one
    // statement, with nothing that ends or joins a sentence before its end.
    const QRegularExpression joint(QString::fromUtf16(u"[.!?,;:\u3002\uFF0C\u3001\uFF1B\u0964]."));
    for (const bool isRivals : {false, true}) {
        SCOPED_TRACE(isRivals ? "a rival's unit" : "the human's unit");
        Start(MAP);
        // The price is covered, so the unit placed below is what stops the hire.
        SetGold(CostOf(UnitType::Warrior));
        Tap("home");
        Place(UnitType::Warrior, "home", isRivals ? Rival() : Human());
        Press("hireMeeleAttack");
        EXPECT_EQ(TextOf("hireRefusal"), "A unit stands in the city.");
        EXPECT_FALSE(Button("hire").IsAvailable());

        // The languages are tried in the rival's round alone, since the condition on isRivals ends
        // the loop at once in the other.
        for (int code = static_cast<int>(ELang::EN); isRivals && code <= static_cast<int>(ELang::KO); ++code) {
            const auto language = static_cast<ELang>(code);
            // The dialog is closed before the change and opened again once the language has
            // arrived, so that the refusal is built from the new texts.
            Press("hireDialogClose");
            Locale::Get()->ChangeLanguage(language);
            WaitUntil([&] { return Locale::Get()->CurrentLanguage() == language; });
            Press("hireMeeleAttack");
            const QString refusal = QString::fromStdString(TextOf("hireRefusal"));
            EXPECT_FALSE(refusal.contains(joint)) << EnumName(language) << ": " << refusal.toStdString();
            // A missing translation would show the key itself. The key has no punctuation and
            // would slip through the check above.
            EXPECT_NE(refusal.toStdString(), "SID_CITY_IS_OCCUPIED") << EnumName(language);
        }
    }
}

TEST_F(SelectionPanels, ACityOpenedOnTheMapKeepsItsNameClearOfItsSheet)
{
    Start(MAP);
    Tap("home");
    QQuickItem* sheet = Driver().Find("citySheet");
    ASSERT_NE(sheet, nullptr);

    const QString name = QString::fromStdString(City("home").Name());
    // The rival's and the free city have widgets too, so the object name alone is not enough to
    // pick this one.
    const auto isHome = [&](const QQuickItem* item) {
        return item->objectName() == "cityWidget" && item->property("cityName").toString() == name;
    };
    const std::vector<QQuickItem*> shown = Driver().VisibleItems();
    const auto widget = std::ranges::find_if(shown, isHome);
    ASSERT_NE(widget, shown.end());

    // The widget is a point over the city; its plate and army points hang from it.
    const QRectF label = (*widget)->mapRectToScene((*widget)->childrenRect());
    const QRectF panel = sheet->mapRectToScene(sheet->boundingRect());
    // Scene y grows downwards: the plate's lower edge must lie above the sheet's upper edge, and
    // its own upper edge must still be on the screen.
    EXPECT_LT(label.bottom(), panel.top()) << "the name is under the sheet";
    EXPECT_GT(label.top(), 0);
}

TEST_F(SelectionPanels, AnOfferLeftOpenCannotTakeTheGoldBelowZero)
{
    Start(MAP, {.Technologies{Mining, Masonry, IronWorking}});
    Place(UnitType::Warrior, "field", Human());
    // A null card means that the purchase is made on the sheet itself. Upgrading a unit opens no
    // dialog, so there is nothing to close either.
    const struct {
        const char *hex, *card, *button, *close;
    } purchases[] = {
        {"home", "hireMeeleAttack", "hire", "hireDialogClose"},
        {"stone", "buildMine", "build", "buildDialogClose"},
        {"field", nullptr, "upgradeUnit", nullptr},
    };
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.button);
        SetGold(100);
        Tap(purchase.hex);
        if (purchase.card)
            Press(purchase.card);
        ASSERT_TRUE(Button(purchase.button).IsAvailable());

        // The gold falls while the offer is still open and its button was last seen available. The
        // press must check the price again: the 1 gold stays, and the button turns unavailable.
        SetGold(1);
        Press(purchase.button);
        EXPECT_EQ(Gold(), 1);
        EXPECT_FALSE(Button(purchase.button).IsAvailable());
        if (purchase.close)
            Press(purchase.close);
    }
}

TEST_F(SelectionPanels, GiftsMakeAUnitAndABuildingFreeButNotAWonder)
{
    Start(MAP, {.Technologies{Mining, Masonry}});
    SetGold(0);
    Human().FreeInfo() = {.NextUnitIsFree = true, .NextBuildingIsFree = true};

    // The wonder is tried first, while the gift of a free building is still unspent. After the
    // mine, a refusal here would prove nothing about wonders.
    Tap("desert");
    PressCard("buildPyramids");
    EXPECT_FALSE(Button("build").IsAvailable());
    Press("buildDialogClose");

    Tap("stone");
    Press("buildMine");
    EXPECT_EQ(Button("build").Caption(), "Free");
    Press("build");
    EXPECT_EQ(BuildingOn("stone"), Building::Mine);

    Tap("home");
    Press("hireMeeleAttack");
    EXPECT_EQ(Button("hire").Caption(), "Free");
    Press("hire");
    EXPECT_TRUE(Hex("home").IsOccupated());
    // Both purchases were made with no gold, so a charge of any size would show here.
    EXPECT_EQ(Gold(), 0);
}

TEST_F(SelectionPanels, ARowOfMoreThanThreeCardsScrollsByArrowAndByDrag)
{
    Start(MAP, {.Technologies{Archery, BronzeWorking, HorsebackRiding, Mathematics}});
    Tap("home");
    // The row opens at its left end, so at first there is something to scroll to on the right
    // alone.
    EXPECT_FALSE(Shows("scrollLeft"));
    Press("scrollRight");
    Press("hireArtellery");
    Press("hireDialogClose");

    // The drag starts on a card and goes right, back to the start of the row. It must count as
    // scrolling and not as a press, hence no dialog.
    const Vec2 from = Widget::CentreOf(Button("hireMeleeDefence"));
    Driver().Drag(from, from + Vec2{240, 0});
    Driver().Wait(1);
    EXPECT_FALSE(Shows("hireDialog"));
    EXPECT_FALSE(Shows("scrollLeft"));

    // Two technologies fewer make the row short enough to fit, so its cards are visible without an
    // arrow.
    Start(MAP, {.Technologies{Archery, BronzeWorking}});
    Tap("home");
    EXPECT_TRUE(Shows("hireMeleeDefence"));
    EXPECT_FALSE(Shows("scrollRight"));
}

TEST_F(SelectionPanels, TerritoryIsRaisedOnlyWhileItsCityIsOpenAndARivalOffersNothing)
{
    Start(MAP, {.Technologies{Sailing}});
    Tap("home");
    EXPECT_GT(Hex("stone").Position().y, Hex("stone").RestingPosition().y);

    Tap("rival");
    // Gives the raised hexes time to sink back before their height is compared with the resting
    // one.
    Driver().Wait(1);
    EXPECT_FALSE(Shows("citySheet"));
    EXPECT_FLOAT_EQ(Hex("stone").Position().y, Hex("stone").RestingPosition().y);

    Tap("theirs");
    EXPECT_FALSE(Shows("improvementSheet"));
    // A rival's dock does open a sheet, unlike the rival's city and mine, but it offers no ships.
    Tap("theirDock");
    EXPECT_TRUE(Shows("dockSheet"));
    EXPECT_FALSE(Shows("hireShips"));
}

TEST_F(SelectionPanels, ANewDockOpensAtOnceAndLaunchesItsShip)
{
    Start(MAP, {.Gold = 100, .Technologies{Fishery, Sailing}});
    Tap("shore");
    Press("buildDock");
    Press("build");
    // There is no tap between building and hiring: the dock's own sheet must have opened by
    // itself.
    Press("hireShips");
    Press("hire");

    ASSERT_TRUE(Hex("shore").IsOccupated());
    EXPECT_EQ(Hex("shore").Occupant()->Type(), UnitType::Galley);
    // The new ship stands on the dock's hex, so a second one is refused for want of room.
    Press("hireShips");
    EXPECT_EQ(TextOf("hireRefusal"), Locale::GetText("SID_DOCK_IS_OCCUPIED"));
}

TEST_F(SelectionPanels, AMineIsBuiltThenUpgradedInTheNextTurn)
{
    Start(MAP, {.Technologies{Mining, Casting}});
    SetGold(100);
    Tap("stone");
    Press("buildMine");
    Press("build");
    EXPECT_EQ(Gold(), 100 - Entry(Building::Mine).Cost);

    Press("buildMine2");
    // The refusal carries the number 1, and one round is indeed enough to lift it.
    EXPECT_THAT(TextOf("buildRefusal"), testing::HasSubstr("(1)"));
    EXPECT_FALSE(Button("build").IsAvailable());
    Press("buildDialogClose");

    // Selecting the city first makes the later tap on the stone open its sheet anew.
    Tap("home");
    PlayRound();
    Tap("stone");
    Press("buildMine2");
    Press("build");
    EXPECT_EQ(BuildingOn("stone"), Building::Mine2);
}

TEST_F(SelectionPanels, AMissingTechnologyIsOnePressAwayAndOpensTheBuild)
{
    Start(MAP, {.Gold = 100});
    Tap("stone");
    Press("buildMine");
    EXPECT_THAT(TextOf("buildRefusal"), testing::HasSubstr("Mining"));
    // Pressing the refused button must change nothing, and must leave the dialog open for the next
    // press.
    Press("build");
    EXPECT_EQ(BuildingOn("stone"), Building::None);

    Press("learn");
    Press("closeTechnologies");
    // The card is pressed again because the way through the technologies has left the build dialog
    // behind.
    Press("buildMine");
    Press("build");
    EXPECT_EQ(BuildingOn("stone"), Building::Mine);
}

TEST_F(SelectionPanels, InstantActionsNeedNoDialog)
{
    Start(MAP, {.Technologies{Forestry}});
    SetGold(0);
    Tap("forest");
    Press("buildClearResource");
    EXPECT_EQ(Hex("forest").HexCreator().Resource(), ResourceType::None);
    // The income reaches the balance with a delay, so the test waits for it. Starting from 0 makes
    // the expected sum exact.
    WaitUntil([] { return Gold() == static_cast<float>(Entry(Building::ClearResource).BuildIncome); });

    Tap("ruins");
    Press("buildRemove");
    EXPECT_EQ(BuildingOn("ruins"), Building::None);
}

TEST_F(SelectionPanels, AWonderRisesOneStageATurnUntilItIsComplete)
{
    Start(MAP, {.Gold = 500, .Technologies{Masonry}});
    // The reference stays in use across the rounds below, so the stages are read from the hex
    // itself and not from the sheet.
    const ImprovmentModifier& site = Hex("desert").ModifiableHex().ImprovmentModifier();
    Tap("desert");
    PressCard("buildPyramids");
    Press("build");

    // The first stage was bought above. With a BuildsCount of 3, the loop runs for stages 1 and 2:
    // a press in the same turn leaves the stage as it is, and a press after a round raises it to 2
    // and then 3.
    for (int stage = 1; stage < Entry(Building::Pyramids).Feature->BuildsCount; ++stage) {
        PressCard("buildPyramids");
        ASSERT_EQ(site.BuildStady(), stage);
        Tap("home");
        PlayRound();
        Tap("desert");
        PressCard("buildPyramids");
        ASSERT_EQ(site.BuildStady(), stage + 1);
    }
    EXPECT_TRUE(Shows("buildRemove"));
    EXPECT_FALSE(Shows("buildPyramids"));
}

TEST_F(SelectionPanels, AWonderThatARivalHasBegunCannotBeBought)
{
    Start(MAP, {.Gold = 500, .Technologies{Masonry}});
    // Begun directly on the rival's hex, without waiting for the rival to play. Gold and
    // technology are at hand, so the rival's start is the one obstacle.
    Hex("theirDesert").ModifiableHex().ImprovmentModifier().ApplyAction(Building::Pyramids);
    Tap("desert");
    PressCard("buildPyramids");
    EXPECT_EQ(TextOf("buildRefusal"), Locale::GetText("SID_ANOTHER_FRACTION_ALREADY_BUILD_THIS"));
    EXPECT_FALSE(Button("build").IsAvailable());
}

TEST_F(SelectionPanels, AUnitCapturesAndLootsOnlyWhatIsForeign)
{
    Start(MAP);
    SetGold(0);
    for (const char* mark : {"home", "mine", "theirs", "free"})
        Place(UnitType::Warrior, mark, Human());

    for (const char* own : {"home", "mine"}) {
        Tap(own);
        EXPECT_TRUE(Shows("disband"));
        // On the player's own city and mine there is nothing to take, and without a technology
        // there is nothing to upgrade to.
        EXPECT_FALSE(Shows("capture") || Shows("loot") || Shows("upgradeUnit"));
    }

    Tap("theirs");
    Press("loot");
    EXPECT_FALSE(Shows("loot"));
    // Checks that the mine is gone without saying what looting leaves in its place.
    EXPECT_NE(BuildingOn("theirs"), Building::Mine);
    WaitUntil([] { return Gold() == Entry(Building::Mine).LootingIncome; });

    Tap("free");
    Press("capture");
    EXPECT_EQ(City("free").Owner(), &Human());
    EXPECT_FALSE(Shows("capture"));
}

TEST_F(SelectionPanels, AnUpgradedUnitKeepsItsHexAndHomeAndCanBeDisbanded)
{
    Start(MAP, {.Gold = 100, .Technologies{IronWorking}});
    // Spawned through the city and not with Place, because the test later expects the unit in that
    // city's army.
    City("home").TrySpawnUnit(UnitType::Warrior, &Hex("field"));
    const UnitOfLevel next =
        Settings().UnitsProgression->GetProgressionOfLevel(UnitProgressionType::MeeleAttack, Human().Culture(), 1);
    PlayRound();
    // Waits until the gold shown agrees with the settled sum. Income still on its way would
    // otherwise arrive after SetGold and spoil the exact balance.
    WaitUntil([] { return Gold() == Human().Wallet().GetSettledCount(CurrencyType::Gold); });
    SetGold(static_cast<float>(next.Price));
    Tap("field");
    Press("upgradeUnit");

    // Fetched again after the upgrade. That both armies hold exactly this unit shows that it
    // replaced the old one and did not join it.
    Unit* veteran = Hex("field").Occupant();
    ASSERT_TRUE(veteran);
    EXPECT_EQ(veteran->Type(), next.Settings->UnitType);
    EXPECT_THAT(City("home").CityArmy().Army(), testing::ElementsAre(veteran));
    EXPECT_THAT(Human().Army(), testing::ElementsAre(veteran));
    EXPECT_EQ(Gold(), 0);

    PlayRound();
    Tap("field");
    EXPECT_FALSE(Shows("upgradeUnit"));
    Press("disband");
    EXPECT_THAT(Human().Army(), testing::IsEmpty());
    EXPECT_FALSE(Shows("unitSheet"));
}

} // namespace
