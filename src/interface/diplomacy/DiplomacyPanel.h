#pragma once

#include "civilisations/cultures/FractionType.h"
#include "civilisations/fraction/Player.h"
#include "framework/ui/panels/ShowHidePanel.h"
#include "interface/diplomacy/DiplomacyCivilizationPanel.h"

#include <map>
#include <vector>

class DiplomacyManager;
class NoticesPort;
struct OfferSettings;
class PlayersManager;
class StepByStepManager;
struct GlobalSOContainer;

/// The civilisations by their points. Here the human offers each of them peace and an embassy, once a turn.
class DiplomacyPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(DiplomacyPanelBase)

public:
    void Show();
    void Hide();
    void UpdateState();

    void ApplyPeece(const Fraction& civilization);
    void ApplyEmbassy(const Fraction& civilization);

private:
    TEMPLATE_PART(ShowHidePanel, showHidePanel)
    TEMPLATE_PART(QQuickItem, grid)
    TEMPLATE_PART(SimpleButton, openButton)
    TEMPLATE_PART(SimpleButton, closeButton)
    TEMPLATE_VALUE(bool, diplomacyUnlocked, false)

    void Awake() override;
    void OnStepStarting(const Player& player);
    void OfferPeace(Fraction& civilization);
    void OfferEmbassy(Fraction& civilization);

    using Agreement = void (DiplomacyPanel::*)(const Fraction&);
    using RefusalText = std::string (OfferSettings::*)(const Fraction&) const;
    /// Seals the agreement if the civilisation accepts, tells of its refusal if not; either way the rows are read
    /// again.
    Player::OfferCallback AnswerTo(Fraction& civilization, Agreement agree, RefusalText refusal);
    void AnnounceRefusal(const Fraction& civilization, std::string text);

    std::vector<Fraction*> Ranking() const;
    void SetRowCount(size_t count);
    void FollowRelation(const Fraction& civilization);
    DiplomacyInfo& InfoOf(const Fraction& civilization);
    Fraction& Human() const;

    std::vector<DiplomacyCivilizationPanel*> _panels;
    std::map<FractionType, DiplomacyInfo> _diplomacyInfos;

    Inject<DiplomacyManager> _diplomacyManager;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<NoticesPort> _notifyManager;
    Inject<PlayersManager> _playersManager;
    Inject<StepByStepManager> _stepByStepManager;
};
