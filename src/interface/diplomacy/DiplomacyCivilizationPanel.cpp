/*
 * Writes one civilisation's standing into its row and turns clicks on the two offer buttons into
 * the row's events. Whether the human has met the civilisation decides how much is shown: a
 * stranger keeps its place and points, but its icon, name, leader and relation are withheld.
 */
#include "interface/diplomacy/DiplomacyCivilizationPanel.h"

#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "framework/text/StringUtility.h"

namespace {

using enum DiplomacyButtonState;

constexpr const char* UNKNOWN_ICON = "icons/cultures/Unknown";
constexpr const char* UNKNOWN_LEADER = "???";
// Used in both fields leaves the two buttons visible but unavailable, and hides the marks of war
// and of agreements.
constexpr DiplomacyInfo NO_OFFERS{Used, Used};

void ShowAgreement(DiplomacyButtonState state, SimpleButton& offer, QQuickItem& mark)
{
    // War matches none of these tests, so both the mark and the offer are hidden; ShowRelation
    // shows war by its own mark.
    mark.setVisible(state == Applyed);
    offer.setVisible(state == Available || state == Used);
    offer.SetAvailable(state == Available);
}

} // namespace

void DiplomacyCivilizationPanel::UpdatePanel(Fraction& civilization, int place, bool diplomacyUnlocked,
                                             const DiplomacyInfo& info)
{
    const bool isMet = civilization.IsHuman() || civilization.IsUnlockedForPlayer();
    _civilization = &civilization;
    _isHuman = civilization.IsHuman();
    _place = QString::number(place) + ".";
    _points = ToQt(PlainNumber(civilization.PointsCount()));
    _icon = ToQt(isMet ? civilization.Culture().Icon.Name : UNKNOWN_ICON);
    _civilizationName = ToQt(isMet ? civilization.Culture().NameLocale() : "");
    _playerName = ToQt(isMet ? civilization.Player().Name() : UNKNOWN_LEADER);

    const QString culture = ToQt(EnumName(civilization.CultureType()));
    _peaceButton->setObjectName("offerPeace" + culture);
    _embassyButton->setObjectName("offerEmbassy" + culture);
    // War is shown even before diplomacy is unlocked: a met civilisation in state War keeps its
    // info, while one in state Available gets NO_OFFERS until then.
    ShowRelation(isMet && (diplomacyUnlocked || info.PeeceButtonState == War) ? info : NO_OFFERS);
}

void DiplomacyCivilizationPanel::Awake()
{
    _peaceButton->Clicked.Subscribe(*this, &DiplomacyCivilizationPanel::ClickPeeceButton);
    _embassyButton->Clicked.Subscribe(*this, &DiplomacyCivilizationPanel::ClickEmbassyButton);
}

void DiplomacyCivilizationPanel::ShowRelation(const DiplomacyInfo& info)
{
    _warObjectState->setVisible(info.PeeceButtonState == War);
    ShowAgreement(info.PeeceButtonState, *_peaceButton, *_peeceApplyedState);
    ShowAgreement(info.EmbassyButtonState, *_embassyButton, *_embassyApplyedObjectState);
}
