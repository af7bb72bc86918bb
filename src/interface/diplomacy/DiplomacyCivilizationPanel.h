/*
 * Declares a row that displays the state it is handed and decides nothing about offers: a click
 * only raises an event with the row's civilisation, and the subscriber acts on it.
 */
#pragma once

#include "framework/ui/buttons/SimpleButton.h"
#include "interface/diplomacy/DiplomacyInfo.h"

class Fraction;

/// One civilisation's row: its place, its points, and how it stands with the human.
class DiplomacyCivilizationPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(DiplomacyCivilizationPanelBase)

public:
    CallbackList<Fraction&> PeaceOffered;
    CallbackList<Fraction&> EmbassyOffered;

    void UpdatePanel(Fraction& civilization, int place, bool diplomacyUnlocked, const DiplomacyInfo& info);

    // Dereferences `_civilization`, so UpdatePanel has to run before the first click.
    void ClickPeeceButton() { PeaceOffered.Raise(*_civilization); }
    void ClickEmbassyButton() { EmbassyOffered.Raise(*_civilization); }

private:
    TEMPLATE_PART(SimpleButton, peaceButton)
    TEMPLATE_PART(SimpleButton, embassyButton)
    TEMPLATE_PART(QQuickItem, peeceApplyedState)
    TEMPLATE_PART(QQuickItem, embassyApplyedObjectState)
    TEMPLATE_PART(QQuickItem, warObjectState)
    TEMPLATE_VALUE(QString, place, {})
    TEMPLATE_VALUE(QString, icon, {})
    TEMPLATE_VALUE(QString, civilizationName, {})
    TEMPLATE_VALUE(QString, playerName, {})
    TEMPLATE_VALUE(QString, points, {})
    TEMPLATE_VALUE(bool, isHuman, false)

    void Awake() override;
    void ShowRelation(const DiplomacyInfo& info);

    // Set again by each UpdatePanel, because a row belongs to a place in the ranking and not to
    // one civilisation.
    Handle<Fraction> _civilization;
};
