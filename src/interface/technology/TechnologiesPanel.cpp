/*
 * Runs the technology screen: the tree, the open card, the gold and the count. While it is shown,
 * a change in the wallet or the limits calls for a tree update, and the tree's Updated then
 * rewrites the texts and refreshes the card. Drawing happens separately, when the tree is built.
 */
#include "interface/technology/TechnologiesPanel.h"

#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/technology/PlayerTechnologyTree.h"
#include "civilisations/technology/TechnologyElement.h"
#include "framework/text/StringUtility.h"
#include "interface/gameplay/UIController.h"
#include "session/turns/PlayersManager.h"

void TechnologiesPanel::Show()
{
    // Guards against subscribing twice and against a needless update.
    if (_showHidePanel->IsShown())
        return;
    // Updated before it is shown, so that it does not open with old figures.
    UpdateTree();
    _showHidePanel->Show();
    _uIController->GetPauseButton().Hide();
    Human().WalletUpdated.Subscribe(*this, &TechnologiesPanel::UpdateTree);
    Human().Progress().LimitsUpdated.Subscribe(*this, &TechnologiesPanel::UpdateTree);
}

void TechnologiesPanel::Hide()
{
    if (!_showHidePanel->IsShown())
        return;
    _openTechPanel->Hide();
    // Undoes the subscriptions made in Show, so a closed screen does not update the tree on every
    // payment.
    Human().WalletUpdated.Unsubscribe(*this);
    Human().Progress().LimitsUpdated.Unsubscribe(*this);
    _uIController->GetPauseButton().Show();
    _showHidePanel->Hide();
}

void TechnologiesPanel::Select(TechnologyElement& element, int price, bool isAvailable, bool isUnlocked)
{
    _openTechPanel->Show(element, price, isAvailable, isUnlocked);
}

void TechnologiesPanel::ShowAtElement(TechnologyType technologyType)
{
    // Scrolled before it is shown, so that the epoch label, on Shown, finds the right part in
    // view.
    _tree->ScrollTo(technologyType);
    Show();
    _playerTechnologyTree->GetElementByType(technologyType).Click();
}

void TechnologiesPanel::Awake()
{
    Container::Bind<TechnologiesPanel>(*this);
    _openButton->Clicked.Subscribe(*this, &TechnologiesPanel::Show);
    _closeButton->Clicked.Subscribe(*this, &TechnologiesPanel::Hide);
    _showHidePanel->Shown.Subscribe(*_epochLabel, &EpochLabel::OnShown);
    _playerTechnologyTree->Built.Subscribe(*this, [this] { _tree->Draw(*_playerTechnologyTree); });
    _playerTechnologyTree->Updated.Subscribe(*this, &TechnologiesPanel::OnTreeUpdated);
}

void TechnologiesPanel::UpdateTree()
{
    _playerTechnologyTree->UpdateTree();
}

void TechnologiesPanel::OnTreeUpdated()
{
    _technologiesCount->SetText(_playerTechnologyTree->Header());
    _gold->SetText(StringUtility::GetShortenStringValue(Human().GetCurrencyCount(CurrencyType::Gold)));
    // Does nothing while the card is closed.
    _openTechPanel->Refresh();
}

Fraction& TechnologiesPanel::Human() const
{
    return _playersManager->Player().Fraction();
}
