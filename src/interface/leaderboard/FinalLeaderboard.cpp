/*
 * Ends a game in two steps. Show locks the buttons and the map selection at once, stores whether
 * the human has won, and leaves the rest to a delayed Open. Open asks for the ranking again, adds
 * one row per standing and reports the human's place to analytics. Continue lifts both locks
 * before it loads the menu scene.
 */
#include "interface/leaderboard/FinalLeaderboard.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "framework/text/StringUtility.h"
#include "framework/ui/base/UiRoot.h"
#include "framework/ui/buttons/ButtonsManager.h"
#include "interface/loading/LoadingScreen.h"
#include "services/sound/SoundManager.h"
#include "session/analytics/AnalyticsEventTool.h"
#include "session/turns/FinalRanking.h"
#include "world/selection/SelectionInputs.h"

namespace {

constexpr float GROW_SECONDS = 0.75F;

} // namespace

void LeaderboardRaw::Set(const Standing& standing, int place, float delay)
{
    const Fraction& civilization = *standing.Civilization;
    _place = ToQt(fmt::format("{}.", place));
    _playerName = ToQt(civilization.Player().Name());
    _civilizationName = ToQt(civilization.Culture().NameLocale());
    _points = ToQt(PlainNumber(standing.Points));
    _icon = ToQt(civilization.Culture().Icon.Name);
    _isHuman = standing.IsHuman;
    // The row starts at zero size, so it stays unseen until its delay has run out. The tween runs
    // in real time, whatever the scale of the game clock.
    setScale(0);
    TweenScale(*this, 1, GROW_SECONDS).SetDelay(delay).SetEase(Ease::OutCubic).InRealTime();
}

void FinalLeaderboard::Show(float delay)
{
    SoundManager::PlaySound(SoundType::Victory);
    ButtonsManager::LockAll();
    ButtonsManager::AddButton(*_continueButton);
    _selectionInputs->Unselect();
    _selectionInputs->LockAll();
    _hasWon = FinalRanking::OfSession().CheckPlayerWinState();
    Invoke(delay, [this] { Open(); });
}

void FinalLeaderboard::Continue()
{
    // Show took these locks through shared managers, not through this panel, so they have to be
    // released here.
    ButtonsManager::UnlockAll();
    _selectionInputs->UnlockAll();
    LoadingScreen::Create(true).Load(LoadingScreen::MENU_SCENE);
}

void FinalLeaderboard::Awake()
{
    _continueButton->Clicked.Subscribe(*this, &FinalLeaderboard::Continue);
}

void FinalLeaderboard::Open()
{
    _showHidePanel->Show();
    const FinalRanking ranking = FinalRanking::OfSession();
    int place = 0;
    for (const Standing& standing : ranking.Places()) {
        ++place;
        // The place is already 1 for the first row. With the default rawsDelay of 0.25 the winner
        // grows in after 0.5 seconds, the second after 0.75.
        UiRoot::Create<LeaderboardRaw>("LeaderboardRaw", *_grid)
            .Set(standing, place, static_cast<float>(_rawsDelay * (place + 1)));
    }
    AnalyticsEventTool::SendGameEndEvent(*GlobalSOContainer::Instance().CurrentSessionSettings, ranking.HumanPlace());
}
