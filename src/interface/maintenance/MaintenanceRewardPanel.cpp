/*
 * Settles a step in which the army cannot be paid. The watch button leads through an ad to
 * ApplyReward or CancelReward, the decline button straight to CancelReward, and both close the
 * panel and move the step on. Each answer first checks AwaitsAnswer, because an ad can finish
 * after the step has already ended.
 */
#include "interface/maintenance/MaintenanceRewardPanel.h"

#include "app/AwaitedAnswers.h"
#include "app/GameInstance.h"
#include "app/GlobalSOContainer.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/FractionIncome.h"
#include "civilisations/fraction/Player.h"
#include "framework/text/StringUtility.h"
#include "services/ads/AdRewardType.h"
#include "session/turns/MaintenanceRewardSettings.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"

void MaintenanceRewardPanel::Show()
{
    _showHideAnimatedPanel->Show();
    const float reward = _globalSOContainer->MaintenanceRewardSettings->GoldReward;
    _rewardCoinsCount->SetText("+" + StringUtility::GetShortenStringValue(reward));
}

void MaintenanceRewardPanel::ShowReward()
{
    const auto onFinished = [this](bool success) { OnFinishAds(success); };
    // When the call returns false, that counts as a refusal, so the step still moves on instead of
    // waiting for a callback.
    if (AwaitsAnswer() &&
        !GameInstance::ShowRewardedWithSubstitution(*this, onFinished, EnumName(AdRewardType::maintenance)))
        CancelReward();
}

void MaintenanceRewardPanel::ApplyReward()
{
    if (!AwaitsAnswer())
        return;
    Fraction& human = _playersManager->Player().Fraction();
    const float reward = _globalSOContainer->MaintenanceRewardSettings->GoldReward;
    // Taking the income away makes up for a negative one. With a reward of 50 and an income of -20
    // the human gets 70: 20 to cover the loss and 50 to keep.
    human.AddCurrency(nullptr, CurrencyType::Gold, reward - human.FractionIncome().CalculateIncome());
    Hide();
    _stepByStepManager->Move();
}

void MaintenanceRewardPanel::CancelReward()
{
    if (!AwaitsAnswer())
        return;
    Hide();
    _stepByStepManager->Move();
}

void MaintenanceRewardPanel::Awake()
{
    Container::Bind<MaintenanceRewardPanel>(*this);
    // The same condition that guards the answers is registered here, so the two cannot disagree.
    AwaitedAnswers::Watch(*this, [this] { return AwaitsAnswer(); });
    _watchButton->Clicked.Subscribe(*this, &MaintenanceRewardPanel::ShowReward);
    _declineButton->Clicked.Subscribe(*this, &MaintenanceRewardPanel::CancelReward);
}

bool MaintenanceRewardPanel::AwaitsAnswer() const
{
    return IsShown() && _stepByStepManager->IsHumanStepOpen();
}
