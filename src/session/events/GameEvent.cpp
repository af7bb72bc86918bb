/*
 * Carries an event from its dialog to its end. Show opens the dialog with callbacks into the
 * event, and each answer applies its effect first and then calls EventManager::MoveStep, which
 * lets the waiting step start. Gifts are granted after an ad, while disasters can be bought off
 * with gold or an ad, or else strike.
 */
#include "session/events/GameEvent.h"

#include "app/GameInstance.h"
#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "framework/text/StringUtility.h"
#include "framework/utilities/CoroutineSupprot.h"
#include "framework/utilities/IntTool.h"
#include "ports/EventDialogPort.h"
#include "services/sound/SoundManager.h"
#include "session/events/EventManager.h"
#include "session/events/EventsSettings.h"
#include "session/turns/PlayersManager.h"

namespace {

/// Sums of gold in events are multiples of this.
constexpr int ROUND_SUM = 5;

} // namespace

bool GameEvent::CheckFeasibility() const
{
    return Human().CitiesCount() > 0;
}

bool GameEvent::Apply()
{
    // The return value only tells whether an ad could be shown. The outcome arrives later in
    // OnFinishAds.
    return GameInstance::ShowRewardedWithSubstitution(*_eventManager, std::bind_front(&GameEvent::OnFinishAds, this),
                                                      EnumName(AdRewardType));
}

void GameEvent::OnFinishAds(bool success)
{
    // Without a finished ad nothing is granted and MoveStep is not called, so the event stays
    // under way.
    if (!success)
        return;
    // The effect comes before MoveStep, which may start the next step at once.
    OnAdApplyed();
    _eventManager->MoveStep();
}

std::string GameEvent::Describe(std::initializer_list<Placeholder> placeholders) const
{
    std::string text = DescriptionLocale();
    // Each replacement works on the result of the one before.
    for (const auto& [key, value] : placeholders)
        text = Replace(std::move(text), key, StringUtility::GetColoredString(value, SelectionColor));
    return text;
}

GameEvent::Placeholder GameEvent::Multiplier(float factor)
{
    return {"/multiplier/", "x" + PlainNumber(factor)};
}

Fraction& GameEvent::Human() const
{
    return _playersManager->Player().Fraction();
}

CityModifier& GameEvent::PickCity() const
{
    return *Random::Pick(Human().Cities());
}

int GameEvent::ShareOfIncome(float percent) const
{
    // An income of 42 at 300 percent comes to 126 and is cut to 125. An income of 1 comes to 3 and
    // ends as 0, for which the callers have defaults.
    return IntTool::Round(TruncateToInt(Human().Feature().GetIncome(Human()) / 100 * percent), ROUND_SUM);
}

void GameEvent::GiveGold(float gold) const
{
    const CityModifier* capital = Human().Capital();
    Human().AddCurrency(capital ? &capital->Object() : nullptr, CurrencyType::Gold, gold);
}

void GameEvent::MultiplyIncomes(float factor) const
{
    for (CityModifier* city : Human().Cities())
        city->SetIncomeMultiplier(factor);
}

void PositiveGameEvent::Offer(std::string title, std::string text, int rewardMoney)
{
    _eventPanel->ShowPositive(
        *this, std::move(title), std::move(text), EventIcon(), [this] { return Apply(); }, [this] { Cancel(); },
        rewardMoney);
}

void PositiveGameEvent::OnAdApplyed()
{
    SoundManager::PlaySound(SoundType::PositiveEventOn);
    Grant();
}

void PositiveGameEvent::Cancel()
{
    // The rival's gift, if there is one, is settled before the step goes on.
    OnDeclined();
    _eventManager->MoveStep();
}

float NegativeGameEvent::GetSolveCost() const
{
    // A share of zero or less, from a tiny or negative income, gives way to the default.
    const int cost = ShareOfIncome(SolveCostPercent);
    return cost > 0 ? static_cast<float>(cost) : GlobalSOContainer::Instance().EventsSettings->DefaultSolveCost;
}

float NegativeGameEvent::GetRewardMoney() const
{
    const int reward = ShareOfIncome(RewardMoneyBonusPercent);
    return reward > 0 ? static_cast<float>(reward) : GlobalSOContainer::Instance().EventsSettings->DefaultGoldReward;
}

void NegativeGameEvent::Threaten(std::string text)
{
    _eventPanel->ShowNegative(
        *this, NameLocale(), std::move(text), GetRewardMoney(), GetSolveCost(), EventIcon(), [this] { return Apply(); },
        [this] { Cancel(); }, [this] { NegativeApply(); });
}

void NegativeGameEvent::NegativeApply()
{
    // The cost is worked out anew from the income at the time of the answer.
    Human().AddCurrency(nullptr, CurrencyType::Gold, -GetSolveCost());
    _eventManager->MoveStep();
}

void NegativeGameEvent::Cancel()
{
    // The strike can last many frames, so it runs as a routine and this call does not wait for it.
    CoroutineSupprot::StartSupportCoroutine(this, StrikeThenEnd());
}

Routine NegativeGameEvent::StrikeThenEnd()
{
    co_await Strike();
    _eventManager->MoveStep();
}
