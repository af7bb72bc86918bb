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
    /// Shows or hides the card of a slot. The row counts what it shows itself, for its sheet may still be closed.
    ActionCard& SetShown(int slot, bool isShown);
    void HideCards();

    /// Sizes the row to the cards that it shows and goes back to its left end.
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
    std::vector<bool> _isShown; ///< One for each card.
    Tween _scrolling;
};
