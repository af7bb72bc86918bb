/*
 * Plays the running game through three scripted walks, halting at named stops along the way. Each
 * walk writes a saved game from the one hex map with its own set of technologies, continues it
 * from the menu, and then taps, presses and changes game state directly until the wanted screen is
 * up. The names after a colon in the map are the marks by which later steps find hexes, cities and
 * places for units, so map and steps must change together. Two of the walks play out the final
 * turn and end on the leaderboard.
 */
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/diplomacy/OfferSettings.h"
#include "civilisations/improvements/CellImprovments.h"
#include "framework/ui/base/QtConversions.h"
#include "interface/ads/UIAdsBreakPanel.h"
#include "interface/technology/TechnologiesPanel.h"
#include "platform/services/HouseAdService.h"
#include "ports/NoticesPort.h"
#include "services/ads/AdsManager.h"
#include "session/events/EventsSettings.h"
#include "session/setup/PlayersSettings.h"
#include "session/turns/PlayersManager.h"
#include "tour/Tour.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/HexNeighbor.h"

namespace {

using enum TechnologyType;

/// The human's three cities have every terrain and resource around them.
constexpr const char* REALM = R"(
=  =  =  ~  ~  .  .  .  s  S  st  .  .  ~  ~  =  =
 =  =  ~  .  .  .  s  S  s  st  s  s  .  .  ~  =  =
=  =  ~  .  .  s  st  s  S  st  s  st  s  S  s  .  ~
 =  ~  .f  .  st  so  s#:north  ss  S  mt  m  M  st  s@:rival3  so  .  ~
=  ~  .  .  mt+Lamber  mt  s  mt  M  mw+Farm  m@:rival2  mt  m  st  s  .  ~
 ~  .  .f+Fishing  mw+Farm  mc+PastureCows  mt  m?  m  m  mo+Mine  mc  m  mt  m  .  ~  =
~  ~  .  .+Dock:dock  m@:home  mo+Mine:mine  m:front  m:foe  mt  m  mt  M  m  mw  m  .  ~
 =  ~  .f  mw  ms+PastureSheeps  m:rear  m:flank  p:foeRear  p  pw+Farm  p@:rival  p  m  m@:rival4  mt  .  ~
=  ~  .  .  p  pc  ps  p  P  p  po+Mine:theirs  p  pt  m  m  .  ~
 =  ~  .  .  p#:south  d  do  d  d!  d  d  p  p  P  .  ~  =
=  =  ~  .  d  dw  D  d  d  d#:free  d  do  p@:rival5  pc  .  ~  =
 =  =  ~  .  .  d  d  .  .  d  D  d  p  .  ~  =  =
=  =  =  ~  ~  .  .  ~  ~  .  .  .  .  ~  =  =  =
)";

constexpr float GOLD = 245;
/// More than the whole of the gold.
constexpr int RUINOUS_UPKEEP = 500;
// Given to one side just before the last turn, so it must outweigh what the others hold, or the
// stops "defeat" and "victory" would belie the leaderboard.
constexpr float WINNING_POINTS = 1500;
constexpr float TREE_OVERVIEW_ZOOM = 0.7F;

/// From an answer to the moment when most is to be seen.
constexpr float AFTERMATH_SECONDS = 1.2F;
/// Until the last row of the leaderboard has slid in.
constexpr float RANKING_SECONDS = 3;

std::vector<TechnologyType> EveryTechnology()
{
    std::vector<TechnologyType> technologies;
    for (const auto name : EnumNames<TechnologyType>())
        technologies.push_back(ParseEnum<TechnologyType>(name).value());
    // None is a member of the enum too, and left in it would be granted in the save and asked for
    // a card.
    std::erase(technologies, None);
    return technologies;
}

/// Such a card has no dialog behind it.
bool ActsAtOnce(const QString& card)
{
    // "buildFarm" is looked up as "Farm". A name that does not parse counts as having a dialog,
    // and the table is never indexed with it.
    const auto action = ParseEnum<InteractionActionType>(QString(card).remove("build").toStdString());
    return action && GlobalSOContainer::Instance().CellImprovments->Upgrades[*action]->CircleIcon;
}

} // namespace

void Tour::WalkRealm()
{
    OpenRealm(EveryTechnology());
    LookAt(Hex("mine"));
    StopAt("map", "endTurn");
    Press("gold");
    StopAt("income", "walletInfo");
    Press("gold");

    ShowSheet("citySheet", Hex("home"));
    ShowOffers("hire");
    ShowSheet("dockSheet", Hex("dock"));
    ShowOffers("hire");
    ShowSheet("improvementSheet", Hex("mine"));
    ShowBuildings();

    // ShowBattle needs the units on "front" and "foe".
    MusterArmies();
    ShowBattle();
    // One warrior stands on a mine, the other on the city that SettleRealm leaves unclaimed.
    for (const char* mark : {"theirs", "free"}) {
        Place(UnitType::Warrior, mark, Human());
        ShowSheet("unitSheet", Hex(mark));
    }
    Rival().AddCurrency(nullptr, CurrencyType::Point, WINNING_POINTS);
    ShowLastTurn("defeat");
}

void Tour::WalkCourt()
{
    OpenRealm({Archery, Wheel, Mining, Agriculture, Fishery, Writing, Diplomacy});
    ShowTechnologies();
    ShowDiplomacy();

    Press("pause");
    StopAt("pause", "pausePanel");
    Press("resume");
    ShowAds();

    // An upkeep of 500 against 245 gold is there to bring up the warning that ShowLastTurn looks
    // for.
    Place(UnitType::Warrior, "front", Human()).SetMaintenance(RUINOUS_UPKEEP);
    Human().AddCurrency(nullptr, CurrencyType::Point, WINNING_POINTS);
    ShowLastTurn("victory");
}

void Tour::WalkEvents()
{
    OpenRealm({Archery, Mining});
    MusterArmies();
    for (const char* mark : {"north", "south"})
        Place(UnitType::Spearman, mark, Human());
    LookAt(Hex("rear"));
    // The popups get one step to appear; without it the wait below could pass before there was
    // anything to wait for.
    _driver.Step();
    WaitUntil([this] { return !_driver.Find("healthPopup"); });
    StopAt("armies", "unitWidget");
    // ShowEvent throws on an event that cannot happen here, so map, armies and technologies
    // together have to suit every event in the settings.
    for (GameEvent* event : Settings().EventsSettings->AllEvents)
        ShowEvent(*event);

    Press("sideNotice");
    StopAt("status", "tip");
}

void Tour::OpenRealm(std::vector<TechnologyType> technologies)
{
    using enum FractionType;
    // The six cultures match the six @ hexes of the map, "home" and "rival" to "rival5"; add or
    // remove them in step.
    SaveDrawnGame(REALM, {.Cultures{Rome, Greece, Japan, Norway, Germany, Persia},
                          .Rivals = AIType::Light,
                          .Mode = GameMode::Glory,
                          .Gold = GOLD,
                          .Technologies = std::move(technologies),
                          .Leaders = Settings().PlayersSettings->Names});
    OpenMenu();
    Press("continue");
    WaitUntil([this] { return !_driver.Find("loadingScreen"); });
    SettleRealm();
}

// Needs a loaded game. Unlocks every civilization, names the capitals, skipping a civilization
// without one, and hands the human two more cities. Notices are cleared last, so that none raised
// here lingers into the first stop.
void Tour::SettleRealm()
{
    for (Fraction* civilization : Get<PlayersManager>().Fractions()) {
        civilization->SetIsUnlockedForPlayer(true);
        if (CityModifier* capital = civilization->Capital()) {
            capital->SetName(civilization->GetNewCityName());
            capital->UpdateState(false);
        }
    }
    for (const char* mark : {"north", "south"})
        Human().PrivatizeCity(City(mark), false, true, "", true);
    ClearNotices();
}

// Returns only once a full second has passed and no notice is up. With two in the queue it waits
// out the first, pauses, finds the second, waits again, and leaves after the third pause.
void Tour::ClearNotices()
{
    // The board is empty for a moment between two notices.
    for (_driver.Wait(1); _driver.Find("notice"); _driver.Wait(1))
        WaitUntil([this] { return !_driver.Find("notice"); });
}

// "front" and "foe" are neighbours on the map, which puts the two within reach of each other for
// ShowBattle.
void Tour::MusterArmies()
{
    Place(UnitType::Legioner, "front", Human());
    Place(UnitType::Archer, "flank", Human());
    Place(UnitType::Catapult, "rear", Human());
    Place(UnitType::Galley, "dock", Human());
    Place(UnitType::Hoplite, "foe", Rival());
    Place(UnitType::Horseman, "foeRear", Rival());
}

void Tour::ShowSheet(const QString& sheet, HexDestination& hex)
{
    Tap(hex);
    StopAt(QString(sheet).remove("Sheet"), sheet);
}

// Neighbouring hexes offer much the same cards, and ShowOffers drops the repeats. Dialogs are only
// opened and closed, so nothing is built while the territory is being walked.
void Tour::ShowBuildings()
{
    for (const CityModifier* city : Human().Cities()) {
        for (const HexNeighbor* hex : city->Territory()) {
            Tap(hex->HexDestination());
            ShowOffers("build");
        }
    }
}

void Tour::ShowOffers(const QString& kind)
{
    for (const QString& card : ButtonsNamed(kind)) {
        // The list is shared by all sheets and both kinds; the "hire" or "build" prefix keeps
        // their cards apart. Pressing a card that acts at once would change the realm and leave no
        // dialog to close.
        if (_seenOffers.contains(card) || ActsAtOnce(card))
            continue;
        _seenOffers.append(card);
        Activate(card);
        // "hireArcher" stops as "hire-Archer" on "hireDialog".
        StopAt(kind + '-' + card.mid(kind.size()), kind + "Dialog");
        Press(kind + "DialogClose");
    }
}

void Tour::ShowBattle()
{
    Get<DiplomacyManager>().DeclareAWar(Human(), Rival());
    StopAt("war", "notice");
    ClearNotices();

    ShowSheet("unitSheet", Hex("front"));
    // The unit selected through its sheet is sent at the foe by this tap.
    _driver.TapWorld(Hex("foe").Position());
    WaitUntil([this] { return _driver.Find("healthPopup"); });
    _driver.Step();
    StopAt("battle");
    // The blow must be over before the caller places and selects further units.
    WaitUntil([] { return !Turns().IsActionUnderWay(); });
}

void Tour::ShowTechnologies()
{
    Press("technologies");
    StopAt("technologies", "technologyScreen");
    auto& screen = _driver.Get<TechnologiesPanel>();
    screen.Tree().SetZoom(TREE_OVERVIEW_ZOOM);
    StopAt("technologies-from-afar", "technologyScreen");
    // Back to full size before scrolling, or the later technologies would be shown at 0.7 as well.
    screen.Tree().SetZoom(1);
    screen.Tree().ScrollTo(Physics);
    StopAt("later-technologies", "technologyScreen");

    // The open card moves from one technology to the next, so it is closed just once, after the
    // loop.
    for (const TechnologyType technology : EveryTechnology()) {
        screen.ShowAtElement(technology);
        StopAt("technology-" + ToQt(EnumName(technology)), "technologyCard");
    }
    Press("technologyCardClose");
    Press("closeTechnologies");
}

void Tour::ShowDiplomacy()
{
    auto& relations = Get<DiplomacyManager>();
    // Takes back for one rival what SettleRealm did for all. With peace and an embassy for the
    // second, war with the third and an offer from the fourth, the dialog has a different relation
    // to show for each.
    Rival(5).SetIsUnlockedForPlayer(false);
    relations.ApplyPeeceStatus(Human(), Rival(2));
    relations.ApplyEmbasyStatus(Human(), Rival(2));
    relations.DeclareAWar(Rival(3), Human());

    const OfferSettings& texts = *Settings().OfferSettings;
    Get<NoticesPort>().SendOfferNotify(
        {.Title = texts.EmbassyTableLocale(), .Content = texts.GetEmbassyString(Rival(4)), .Civilization = &Rival(4)});
    StopAt("offer", "offer");
    Press("declineOffer");
    ClearNotices();

    Press("diplomacy");
    StopAt("diplomacy", "diplomacyDialog");
    Press("diplomacyDialogClose");
}

void Tour::ShowAds()
{
    // The cooldown between ads is sat out first, so this walk lengthens with that setting.
    _driver.Wait(static_cast<float>(AdsManager::GetCooldownBetweenInters()));
    _driver.Get<UIAdsBreakPanel>().Show();
    StopAt("ad-break", "adBreak");
    WaitUntil([this] { return _driver.Find("adContinue"); });
    Press("adContinue");
    StopAt("ad-break-thanks", "adBreakThanks");
    // The thanks have to be gone before banners and cards take the screen.
    WaitUntil([this] { return !_driver.Find("adBreakThanks"); });

    for (const HouseAd& ad : Assets::Load<HouseAdSettings>(HouseAdSettings::NAME).Ads) {
        Get<HouseAdService>().ShowBanner(BannerPosition::BottomCenter);
        StopAt("banner", "adBanner");
        Get<HouseAdScreen>().ShowCard(ad, EAdType::REWARDED, 0, nullptr);
        StopAt("ad-card", "adContinue");
        Press("adContinue");
    }
}

void Tour::ShowEvent(GameEvent& event)
{
    // A name such as SID_EVENT_GOOD_HARVEST becomes "good-harvest".
    const QString name = ToQt(event.Name.Sid()).remove("SID_EVENT_").toLower().replace('_', '-');
    if (!event.CheckFeasibility())
        throw std::runtime_error("The realm is no place for " + name.toStdString());
    event.Show();
    StopAt(name, "eventDecline");

    // A negative event is let happen by declining. Any other is told that its ad was watched to
    // the end, which brings the reward without playing one.
    if (dynamic_cast<NegativeGameEvent*>(&event))
        _driver.Press("eventDecline");
    else
        event.OnFinishAds(true);
    _driver.Wait(AFTERMATH_SECONDS);
    StopAt(name + "-effect");
    // The second wait lets the effect die down before the next event opens.
    _driver.Wait(AFTERMATH_SECONDS);
}

void Tour::ShowLastTurn(const QString& outcome)
{
    Choices().SetTurnsCount(1);
    // The upkeep warning can hold the turn open after the press. The ad is then watched and
    // skipped, and the button pressed again, until the human's step has closed.
    while (Turns().IsHumanStepOpen()) {
        Press("endTurn");
        if (_driver.Find("upkeepWarning")) {
            StopAt("upkeep");
            Press("upkeepWatchAd");
            StopAt("rewarded-ad", "adSkip");
            Press("adSkip");
        }
    }
    WaitUntil([this] { return _driver.Find("leaderboard"); });
    // The leaderboard is found as soon as it opens, while its rows are still sliding in.
    _driver.Wait(RANKING_SECONDS);
    StopAt(outcome, "leaveGame");
}
