/*
 * Drives whole games from the menu to a report. StartNewGame or ContinueGame opens a session, then
 * Play repeats a step of army orders and purchases, ends the turn and waits for the human's next
 * one. A Referee watches for as long as Play runs, and the waits gathered between turns become the
 * percentiles of the report. Quit and Leave both return only when the menu is open again, ready
 * for another game.
 */
#include "autoplay/TestPlayer.h"

#include "app/GameInstance.h"
#include "app/GlobalSOContainer.h"
#include "autoplay/General.h"
#include "autoplay/Percentile.h"
#include "autoplay/Referee.h"
#include "autoplay/Steward.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "session/save/SessionData.h"
#include "session/setup/SessionInstall.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/turns/FinalRanking.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"
#include "session/tutorial/TutorialSettings.h"

namespace {

constexpr float STUCK_SECONDS = 600;
/// More than any selector has to offer.
constexpr int MOST_CHOICES = 16;

// Resolved at each call, so no reference is carried over from one session to the next.
StepByStepManager& Turns()
{
    return Container::Resolve<StepByStepManager>();
}

/// FNV-1a over the session as it would be saved.
std::string StateHash()
{
    std::uint64_t hash = 0xCBF29CE484222325;
    // The byte must be unsigned: a negative char would be sign-extended and flip the upper bits of
    // the hash too. The multiplication wraps at 64 bits, as FNV-1a requires.
    for (const unsigned char byte : ToJson(SessionData::OfSession()))
        hash = (hash ^ byte) * 0x100000001B3;
    return fmt::format("{:016x}", hash);
}

} // namespace

void TestPlayer::SkipTutorial()
{
    Assets::Load<TutorialSettings>("TutorialSettings").SkipTutorial = true;
}

void TestPlayer::StartNewGame(const GameChoices& choices)
{
    WaitForMenu();
    // These are the live settings that the selectors change, so each check below sees the effect
    // of the last press.
    const SessionSettingsContainer& chosen = *GlobalSOContainer::Instance().CurrentSessionSettings;
    _hands.Press("newGame");
    Choose("culture", [&] { return chosen.SelectedCulture() == choices.Culture; });
    _hands.Press("chooseCulture");
    Choose("difficulty", [&] { return chosen.SelectedDifficulty() == choices.Difficulty; });
    Choose("players", [&] { return chosen.SelectedPlayersCount() == choices.Players; });
    Choose("map", [&] { return chosen.SelectedMapType() == choices.Map; });
    Choose("mode", [&] { return chosen.SelectedGameMode() == choices.Mode; });
    Choose("epoch", [&] { return chosen.SelectedEpoch() == choices.Epoch; });
    _hands.Press("startGame");
    if (!WaitForGame())
        throw std::runtime_error("The new game does not start");
}

// False when there is nothing to continue, and also when loading ends without a session.
bool TestPlayer::ContinueGame()
{
    WaitForMenu();
    if (!_driver.Find("continue"))
        return false;
    _hands.Press("continue");
    return WaitForGame();
}

// An option that is already chosen needs no press, and one three places on needs three. After
// sixteen presses without a match it throws, so a missing option cannot keep it turning forever.
void TestPlayer::Choose(const QString& selector, const std::function<bool()>& isChosen)
{
    for (int presses = 0; !isChosen(); ++presses) {
        if (presses == MOST_CHOICES)
            throw std::invalid_argument("The menu does not offer that " + selector.toStdString());
        _hands.Press(selector + "Next");
    }
}

void TestPlayer::WaitForMenu()
{
    // An unfinished tutorial leaves its play button alone on the menu.
    const auto isOpen = [this] { return _driver.Find("newGame") || _driver.Find("play"); };
    if (!_driver.WaitUntil([&isOpen] { return !GameInstance::IsLoading() && isOpen(); }, STUCK_SECONDS))
        throw std::runtime_error("The menu does not open");
}

bool TestPlayer::WaitForGame()
{
    // The press must first take effect, or the wait could end at once because loading has not yet
    // begun.
    _driver.Step();
    if (!_driver.WaitUntil([] { return !GameInstance::IsLoading(); }, STUCK_SECONDS))
        throw std::runtime_error("The loading screen does not clear");
    return SessionInstall::SessionIsInitialized();
}

PlayReport TestPlayer::Play(std::optional<int> turns)
{
    // Made before the first step so that it hears every one, and kept until the report is done. It
    // needs a running session.
    const Referee referee;
    PlayReport report;
    try {
        report.outcome = PlayTurns(turns);
    } catch (const std::runtime_error& error) {
        // The screen does not let it go on, which a person would be no less stuck on.
        Faults::Report(error.what());
    }
    // A game that got stuck is recorded and reported like any other, with the outcome left at its
    // default.
    _chronicle.Record();
    report.turns = Turns().CurrentTurn();
    report.faults = Faults::Count();
    // Waits of 1, 2, 3 and 4 seconds give a median of 2, as the lower middle value is taken, and a
    // 95th percentile of 4.
    report.wait_s_median = Percentile(_waits, 0.5F);
    report.wait_s_p95 = Percentile(_waits, 0.95F);
    report.events = _hands.EventsMet;
    report.ruins = _hands.RuinsMet;
    report.state_hash = StateHash();
    return report;
}

Outcome TestPlayer::PlayTurns(std::optional<int> turns)
{
    _hands.ZoomOut();
    for (int played = 0; !Turns().IsStopped(); ++played) {
        // An empty limit never equals a number, so the game then runs to its end. A limit of 0
        // stops before the first step.
        if (played == turns)
            return Outcome::turn_limit;
        PlayStep();
        _chronicle.Record();
        // The human's own step may finish the game, and then there is no turn left to end.
        if (!Turns().IsStopped() && !WaitForNextStep())
            return Outcome::stuck;
    }
    return FinalRanking::OfSession().CheckPlayerWinState() ? Outcome::win : Outcome::loss;
}

void TestPlayer::PlayStep()
{
    Fraction& human = Container::Resolve<PlayersManager>().Player().Fraction();
    const bool isConqueror =
        GlobalSOContainer::Instance().CurrentSessionSettings->SelectedGameMode() == GameMode::Domination;
    _hands.AcceptsOffers = !isConqueror;
    _hands.Settle();

    // The army moves first, and the same General then advises the Steward, so purchases answer to
    // the positions after the orders.
    General general(_hands, human, isConqueror);
    general.CommandArmy();
    Steward(_hands, human, general).Spend();
}

bool TestPlayer::WaitForNextStep()
{
    _hands.EndTurn();
    // The clock starts once EndTurn has returned. A wait that runs out adds no entry, so the
    // percentiles cover only turns that did come round.
    const double start = Time::RealNow();
    if (!_hands.WaitFor([] { return Turns().IsStopped() || Turns().IsHumanStepOpen(); }, STUCK_SECONDS))
        return false;
    _waits.push_back(static_cast<float>(Time::RealNow() - start));
    return true;
}

void TestPlayer::Quit()
{
    _hands.Quit();
    WaitForMenu();
}

void TestPlayer::Leave()
{
    _hands.Press("leaveGame");
    WaitForMenu();
}
