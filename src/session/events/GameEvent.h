#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Container.h"
#include "engine/routines/Routine.h"
#include "framework/text/LocaleKey.h"
#include "services/ads/AdRewardType.h"

#include <initializer_list>
#include <string>
#include <string_view>

class CameraContolller;
class CityModifier;
class EventDialogPort;
class EventManager;
class Fraction;
class PlayersManager;

/// A turn of fortune for the human. It is a settings asset that also remembers the targets of its latest showing.
class GameEvent {
public:
    LocaleKey Name;
    LocaleKey Description;
    Sprite Icon;
    Color SelectionColor; ///< Of the names and figures in its text.
    ::AdRewardType AdRewardType{};

    // The labels of its answers: the ad, the payment and the refusal.
    LocaleKey RewardText{"SID_SOLVE_FREE"};
    LocaleKey GoldText{"SID_SOLVE"};
    LocaleKey IgnoreText{"SID_INGNORE"};

    static constexpr std::array OPTIONAL_FIELDS{"RewardText", "GoldText", "IgnoreText", "SolveCostPercent",
                                                "RewardMoneyBonusPercent"};
    static AssetKinds<GameEvent> Kinds();
    virtual ~GameEvent() = default;

    std::string NameLocale() const { return Name.Text(); }
    std::string DescriptionLocale() const { return Description.Text(); }
    const Sprite& EventIcon() const { return Icon; }
    virtual std::string GetRewardText() const { return RewardText.Text(); }
    virtual std::string GetGoldText() const { return GoldText.Text(); }
    virtual std::string GetIgnoreText() const { return IgnoreText.Text(); }

    /// Whether it can happen now. Most events only need the human to have a city.
    virtual bool CheckFeasibility() const;
    /// Picks its targets and opens the dialog.
    virtual void Show() = 0;

    /// The answer that is paid for with an ad. False when there is no ad to show.
    bool Apply();
    void OnFinishAds(bool success);
    /// The refusal. It ends the event, at once or when its consequences have been seen.
    virtual void Cancel() = 0;

protected:
    struct Placeholder {
        std::string_view Key;
        std::string Value;
    };

    virtual void OnAdApplyed() = 0;

    /// The description, with each placeholder filled in and highlighted.
    std::string Describe(std::initializer_list<Placeholder> placeholders) const;
    /// The placeholder for a factor: "x1.5".
    static Placeholder Multiplier(float factor);

    Fraction& Human() const;
    CityModifier& PickCity() const;
    /// A percentage of the human's income, down to a round sum.
    int ShareOfIncome(float percent) const;
    void GiveGold(float gold) const;
    void MultiplyIncomes(float factor) const;

    Inject<CameraContolller> _gameCamera;
    Inject<EventDialogPort> _eventPanel;
    Inject<EventManager> _eventManager;
    Inject<PlayersManager> _playersManager;
};
BOOST_DESCRIBE_STRUCT(GameEvent, (),
                      (Name, Description, Icon, SelectionColor, AdRewardType, RewardText, GoldText, IgnoreText))

/// A gift, which only a watched ad brings.
class PositiveGameEvent : public GameEvent {
public:
    void Show() override { Offer(NameLocale(), DescriptionLocale()); }
    void Cancel() final;

protected:
    void Offer(std::string title, std::string text, int rewardMoney = 0);
    virtual void Grant() = 0;
    /// Some gifts go to a rival when the human turns them down.
    virtual void OnDeclined() {}

private:
    void OnAdApplyed() final;
};
BOOST_DESCRIBE_STRUCT(PositiveGameEvent, (GameEvent), ())

/// A disaster, which gold or a watched ad averts.
class NegativeGameEvent : public GameEvent {
public:
    // Percentages of the human's income.
    float SolveCostPercent = 300;
    float RewardMoneyBonusPercent = 200;

    float GetSolveCost() const;
    /// What a watched ad pays on top.
    float GetRewardMoney() const;

    void Show() override { Threaten(DescriptionLocale()); }
    /// The answer that is paid for with gold.
    void NegativeApply();
    void Cancel() final;

protected:
    void Threaten(std::string text);
    /// The disaster itself. The event is over when this is.
    virtual Routine Strike() = 0;

private:
    void OnAdApplyed() final { GiveGold(GetRewardMoney()); }
    Routine StrikeThenEnd();
};
BOOST_DESCRIBE_STRUCT(NegativeGameEvent, (GameEvent), (SolveCostPercent, RewardMoneyBonusPercent))
