/*
 * Shows a world event as a dialog and passes the player's choice back through stored callbacks.
 * ShowPositive and ShowNegative store the answers and then share Show for the common texts. Each
 * button runs its own callback, if there is one. Hide drops all the callbacks, so an answer has to
 * be copied before the dialog is closed.
 */
#include "interface/events/EventPanel.h"

#include "app/AwaitedAnswers.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "framework/text/StringUtility.h"
#include "services/sound/SoundManager.h"
#include "session/events/GameEvent.h"
#include "session/turns/PlayersManager.h"

void EventPanel::Awake()
{
    Container::Bind<EventDialogPort>(*this);
    AwaitedAnswers::Watch(*this, [this] { return IsShown(); });
    _applyButton->Clicked.Subscribe(*this, &EventPanel::Apply);
    _negativeSoftButton->Clicked.Subscribe(*this, &EventPanel::NegativeApply);
    _cancelButton->Clicked.Subscribe(*this, &EventPanel::Cancel);
}

void EventPanel::ShowPositive(const GameEvent& event, std::string title, std::string text, Sprite icon,
                              AdAnswer onApply, Answer onCancel, int rewardMoney)
{
    // One event at a time: a second one that arrives while the dialog is open is dropped, and its
    // callbacks are not stored.
    if (IsShown())
        return;
    _currentEventIsPositive = true;
    // A positive event has no paid way out, so the third answer is empty and NegativeApply does
    // nothing.
    _answers = {std::move(onApply), std::move(onCancel), nullptr};
    Show(event, title, text, icon, static_cast<float>(rewardMoney));
    SoundManager::PlaySound(SoundType::PositiveEvent);
}

void EventPanel::ShowNegative(const GameEvent& event, std::string title, std::string text, float rewardGift,
                              float softSolution, Sprite icon, AdAnswer onApply, Answer onCancel,
                              Answer onNegativeApply)
{
    if (IsShown())
        return;
    _currentEventIsPositive = false;
    _answers = {std::move(onApply), std::move(onCancel), std::move(onNegativeApply)};

    const Fraction& human = _playersManager->Player().Fraction();
    _negativeSoftButton->SetButton(event.GetGoldText());
    // Checked once, on opening. Gold gained or spent while the dialog is open does not change the
    // button.
    _negativeSoftButton->SetAvailable(human.CheckEnoughCurrency(CurrencyType::Gold, softSolution));
    _softCostText->SetText(StringUtility::GetShortenStringValue(softSolution));
    Show(event, title, text, icon, rewardGift);
    SoundManager::PlaySound(SoundType::NegativeEvent);
}

void EventPanel::Show(const GameEvent& event, const std::string& title, const std::string& text, const Sprite& icon,
                      float gift)
{
    _tableText->SetText(ToUpper(title));
    _conentText->SetText(text);
    _icon->SetSprite(icon);
    // With a gift of 0 the flag is false, though the label below is still filled in.
    _hasGift = gift != 0;
    _rewardGiftText->SetText("+" + StringUtility::GetShortenStringValue(gift));
    _applyButton->SetButton(event.GetRewardText());
    _cancelButton->SetButton(event.GetIgnoreText());
    _showHidePanel->Show();
}

void EventPanel::Apply()
{
    // A copy, since an answer can end the event and with it the stored answers.
    if (const AdAnswer answer = _answers.OnApply)
        answer();
}

void EventPanel::NegativeApply()
{
    // The copy outlives Hide, which empties the stored answers. Hiding comes first, because an
    // event that the answer itself opens would be turned away while this dialog is shown.
    if (const Answer answer = _answers.OnNegativeApply) {
        Hide();
        answer();
    }
}

void EventPanel::Cancel()
{
    if (const Answer answer = _answers.OnCancel) {
        // The sound belongs to refusing a negative event. Cancelling a positive one adds none
        // here.
        if (!_currentEventIsPositive)
            SoundManager::PlaySound(SoundType::NegativeEventOn);
        Hide();
        answer();
    }
}

void EventPanel::Hide()
{
    // Cleared even when the dialog is not shown, so no old callback can be run by a late press.
    _answers = {};
    if (IsShown())
        _showHidePanel->Hide();
}
