#pragma once

#include "interface/selection/ActionCard.h"

#include <vector>

/// The row of cards in a sheet. It scrolls, by drag or by its arrows, when more are offered than fit.
class CardRow : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardRowBase)

public:
    /// With the slot of the card that was pressed.
    CallbackList<int> Chosen;

    /// A slot keeps its card for good. A new card is hidden.
    ActionCard& CardAt(int slot);
    void HideCards();

    /// Sizes the row to its visible cards and goes back to its left end.
    void Fit();

private:
    TEMPLATE_PART(QQuickItem, scrollRect)
    TEMPLATE_PART(QQuickItem, grid)
    TEMPLATE_PART(SimpleButton, leftArrow)
    TEMPLATE_PART(SimpleButton, rightArrow)
    TEMPLATE_VALUE(qreal, spacing, 0)
    TEMPLATE_VALUE(qreal, childSize, 0)
    TEMPLATE_VALUE(bool, isEmpty, true)
    TEMPLATE_VALUE(bool, scrolls, false)

    void Awake() override;

    /// A sheet opens with its row at the left end.
    void OnEnable() override { Fit(); }
    void TurnPage(int direction);

    std::vector<ActionCard*> _cards;
    Tween _scrolling;
};
