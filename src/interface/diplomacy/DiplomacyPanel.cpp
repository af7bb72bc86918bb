/*
 * Ranks the civilisations and carries the human's offers to them. A click in a row reaches
 * OfferPeace or OfferEmbassy, which marks the offer as spent and hands the other player a
 * callback. The answer seals the agreement or sends a notice, and UpdateState then fills the rows
 * again. `_diplomacyInfos` is this panel's record of spent offers, while wars and agreements are
 * read from DiplomacyManager at each update.
 */
#include "interface/diplomacy/DiplomacyPanel.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/diplomacy/OfferSettings.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/technology/FractionProgress.h"
#include "framework/ui/base/UiRoot.h"
#include "ports/NoticesPort.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"

#include <algorithm>

namespace {

using enum DiplomacyButtonState;

// War outranks an agreement, and both outrank a spent offer. `before` counts only when neither
// holds: Used stays Used, while an old War or Applyed turns into Available.
DiplomacyButtonState StateOf(bool isAtWar, bool agreementHolds, DiplomacyButtonState before)
{
    if (isAtWar)
        return War;
    if (agreementHolds)
        return Applyed;
    return before == Used ? Used : Available;
}

} // namespace

void DiplomacyPanel::Show()
{
    if (_showHidePanel->IsShown())
        return;
    UpdateState();
    _showHidePanel->Show();
}

void DiplomacyPanel::Hide()
{
    if (_showHidePanel->IsShown())
        _showHidePanel->Hide();
}

void DiplomacyPanel::UpdateState()
{
    const std::vector<Fraction*> ranking = Ranking();
    // Comes before the loop, which indexes `_panels` by place and needs a row for each
    // civilisation.
    SetRowCount(ranking.size());
    _diplomacyUnlocked = Human().Progress().DiplomacyUnlocked();
    for (int row = 0; row < std::ssize(ranking); ++row) {
        Fraction& civilization = *ranking[row];
        if (!civilization.IsHuman())
            FollowRelation(civilization);
        _panels[row]->UpdatePanel(civilization, row + 1, _diplomacyUnlocked, InfoOf(civilization));
    }
}

void DiplomacyPanel::ApplyPeece(const Fraction& civilization)
{
    _diplomacyManager->ApplyPeeceStatus(Human(), civilization);
}

void DiplomacyPanel::ApplyEmbassy(const Fraction& civilization)
{
    _diplomacyManager->ApplyEmbasyStatus(Human(), civilization);
}

void DiplomacyPanel::Awake()
{
    _openButton->Clicked.Subscribe(*this, &DiplomacyPanel::Show);
    _closeButton->Clicked.Subscribe(*this, &DiplomacyPanel::Hide);
    _stepByStepManager->BeforePlayerStartStep.Subscribe(*this, &DiplomacyPanel::OnStepStarting);
}

void DiplomacyPanel::OnStepStarting(const Player& player)
{
    // Only spent offers are forgotten by this: wars and agreements are read again from the relations.
    if (player.IsPlayer())
        _diplomacyInfos.clear();
    if (_showHidePanel->IsShown())
        UpdateState();
}

void DiplomacyPanel::OfferPeace(Fraction& civilization)
{
    // Marked before the call, so that the offer already counts as spent if the answer comes at
    // once and UpdateState runs inside the call.
    InfoOf(civilization).PeeceButtonState = Used;
    civilization.Player().CallPeeceOffer(
        AnswerTo(civilization, &DiplomacyPanel::ApplyPeece, &OfferSettings::GetPeaceRejectString));
}

void DiplomacyPanel::OfferEmbassy(Fraction& civilization)
{
    InfoOf(civilization).EmbassyButtonState = Used;
    civilization.Player().CallEmbacyOffer(
        AnswerTo(civilization, &DiplomacyPanel::ApplyEmbassy, &OfferSettings::GetEmbassyRejectString));
}

Player::OfferCallback DiplomacyPanel::AnswerTo(Fraction& civilization, Agreement agree, RefusalText refusal)
{
    // The callback keeps `this` and a reference to the civilisation, so both have to live until
    // the answer comes. A refusal leaves the offer Used until the infos are cleared at the human's
    // next step.
    return [this, &civilization, agree, refusal](bool isAccepted) {
        if (isAccepted)
            (this->*agree)(civilization);
        else
            AnnounceRefusal(civilization, (_globalSOContainer->OfferSettings->*refusal)(civilization));
        UpdateState();
    };
}

void DiplomacyPanel::AnnounceRefusal(const Fraction& civilization, std::string text)
{
    _notifyManager->SendNotify(std::move(text), NOTICE_SECONDS, civilization.Culture().Icon);
}

std::vector<Fraction*> DiplomacyPanel::Ranking() const
{
    // Of two with equal points, the one that joined the game later stands higher.
    std::vector<Fraction*> ranking = _playersManager->Fractions();
    // For A with 5 points, B with 7 and C with 5, in order of joining, the stable sort gives A, C,
    // B and the reversal B, C, A.
    std::ranges::stable_sort(ranking, {}, &Fraction::PointsCount);
    std::ranges::reverse(ranking);
    return ranking;
}

void DiplomacyPanel::SetRowCount(size_t count)
{
    // Existing rows are kept and only the difference is created or destroyed, so each row is
    // subscribed once, at its creation.
    while (_panels.size() < count) {
        auto& row = UiRoot::Create<DiplomacyCivilizationPanel>("DiplomacyCivilizationPanel", *_grid);
        row.PeaceOffered.Subscribe(*this, &DiplomacyPanel::OfferPeace);
        row.EmbassyOffered.Subscribe(*this, &DiplomacyPanel::OfferEmbassy);
        _panels.push_back(&row);
    }
    while (_panels.size() > count) {
        _panels.back()->Destroy();
        _panels.pop_back();
    }
}

void DiplomacyPanel::FollowRelation(const Fraction& civilization)
{
    const DiplomacyObject& relation = _diplomacyManager->GetDiplomacyObject(Human(), civilization);
    const bool isAtWar = relation.Status == DiplomacyStatus::War || relation.Status == DiplomacyStatus::WarAfterPeece;
    DiplomacyInfo& info = InfoOf(civilization);
    info.PeeceButtonState = StateOf(isAtWar, relation.Status == DiplomacyStatus::Peece, info.PeeceButtonState);
    info.EmbassyButtonState = StateOf(isAtWar, relation.EmbassyStatus, info.EmbassyButtonState);
}

DiplomacyInfo& DiplomacyPanel::InfoOf(const Fraction& civilization)
{
    // A civilisation without an entry gets one here with both states Available, which is how
    // clearing the map renews the offers. References into a std::map stay valid while other
    // entries are added.
    return _diplomacyInfos[civilization.CultureType()];
}

Fraction& DiplomacyPanel::Human() const
{
    return _playersManager->Player().Fraction();
}
