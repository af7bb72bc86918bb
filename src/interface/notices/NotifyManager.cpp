/*
 * Shows notices one at a time and, independently of them, one offer that waits for an answer.
 * SendNotify shows a notice or queues it; HideAfter takes it down and, after a pause, feeds the
 * next from the queue back into SendNotify. An offer stays open until Answer empties it, be it
 * through a button or through a war that involves its civilisation.
 */
#include "interface/notices/NotifyManager.h"

#include "app/AwaitedAnswers.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/fraction/Fraction.h"
#include "engine/assets/Assets.h"
#include "services/sound/SoundManager.h"

namespace {

constexpr float SECONDS_BETWEEN_NOTICES = 0.75F;

struct NotifyManagerSettings {
    SerializableDictionary<std::string, Sprite> ThematicSprites;
};
BOOST_DESCRIBE_STRUCT(NotifyManagerSettings, (), (ThematicSprites))

const Tuning<NotifyManagerSettings> SETTINGS("scene/NotifyManager");

const Sprite& SpriteOf(std::string_view theme)
{
    return SETTINGS->ThematicSprites[std::string(theme)];
}

} // namespace

void NotifyManager::SendNotify(std::string content, float timer, Sprite icon, bool ignoreAll)
{
    // Busy covers only the time on screen: a notice sent in the pause after another is shown at
    // once, ahead of those in the queue.
    if (_isBusy && !ignoreAll) {
        _notifyQueue.push_back({std::move(content), timer, std::move(icon)});
        return;
    }
    // An urgent notice drops the queue only when it replaces one on screen; in the pause between two notices the
    // queue follows it.
    if (_isBusy)
        _notifyQueue.clear();

    // Ends the HideAfter of the notice before, which would otherwise take this one down too early.
    StopAllRoutines();
    _showHidePanelNotify->Rebind();
    _contentText->SetText(content);
    _icon->SetSprite(icon);
    _icon->setVisible(static_cast<bool>(icon));
    _showHidePanelNotify->Show();
    SoundManager::PlaySound(SoundType::Notification);
    // With a timer of zero or less nothing takes the notice down: it stays, and the others queue
    // behind it, until an urgent one replaces it.
    if (timer > 0)
        StartRoutine(HideAfter(timer));
    _isBusy = true;
}

void NotifyManager::SendThematicNotity(std::string content, std::string_view theme, float timer, bool ignoreAll)
{
    SendNotify(std::move(content), timer, SpriteOf(theme), ignoreAll);
}

void NotifyManager::SendOfferNotify(DiplomacyOffer offer)
{
    // While one offer is open, another is dropped and not queued, and neither of its actions runs.
    if (_offer)
        return;
    _iconOfferTheme->SetSprite(SpriteOf(offer.IsPeace ? NoticeTheme::PEACE : NoticeTheme::EMBASSY));
    _iconOfferOwner->SetSprite(offer.Civilization->Culture().Icon);
    _tableTextOffer->SetText(offer.Title);
    _contentTextOffer->SetText(offer.Content);
    _offer = std::move(offer);
    _showHidePanelOffer->Show();
}

void NotifyManager::WithdrawOfferOf(const Fraction& civilization)
{
    // To withdraw an offer is to refuse it: its cancel action runs.
    if (_offer && _offer->Civilization == &civilization)
        Cancel();
}

void NotifyManager::Awake()
{
    Container::Bind<NotifyManager>(*this);
    Container::Bind<NoticesPort>(*this);
    AwaitedAnswers::Watch(*this, [this] { return HasOffer(); });
    _applyButton->Clicked.Subscribe(*this, &NotifyManager::Apply);
    _cancelButton->Clicked.Subscribe(*this, &NotifyManager::Cancel);
    Container::Resolve<DiplomacyManager>().WarDeclared.Subscribe(*this, [this](Fraction& attacker, Fraction& defender) {
        WithdrawOfferOf(attacker);
        WithdrawOfferOf(defender);
    });
}

Routine NotifyManager::HideAfter(float timer)
{
    co_await RealSeconds{timer};
    _showHidePanelNotify->Hide();
    // Cleared before the next notice is sent, or SendNotify would put that one back at the end of
    // the queue.
    _isBusy = false;
    co_await Seconds{SECONDS_BETWEEN_NOTICES};
    if (_notifyQueue.empty())
        co_return;
    QueueData next = std::move(_notifyQueue.front());
    _notifyQueue.pop_front();
    SendNotify(std::move(next.Content), next.Timer, std::move(next.Icon));
}

void NotifyManager::Answer(std::function<void()> DiplomacyOffer::*action)
{
    // The offer is taken out and its panel hidden before the action runs, so an action that sends
    // a new offer finds the place free.
    const std::optional<DiplomacyOffer> offer = std::exchange(_offer, std::nullopt);
    if (!offer)
        return;
    _showHidePanelOffer->Hide();
    if ((*offer).*action)
        ((*offer).*action)();
}
