/*
 * Builds the cards of a sheet on demand and scrolls between them. A sheet asks for slots through
 * CardAt or SetShown, then Fit counts the shown flags, resizes the grid and rewinds it. Presses
 * come back through Chosen with the slot number, and the arrows move the view by way of TurnPage.
 */
#include "interface/selection/CardRow.h"

#include "framework/ui/base/ScrollTool.h"
#include "framework/ui/base/UiRoot.h"

#include <algorithm>

namespace {

constexpr int CARDS_IN_VIEW = 3;
constexpr float PAGE_SECONDS = 0.25F;
constexpr const char* SCROLL_POSITION = "contentX";

} // namespace

ActionCard& CardRow::CardAt(int slot)
{
    // Fills every gap up to the slot: with two cards, asking for slot 4 creates 2, 3 and 4. Each
    // handler captures its own copy of next, so a card keeps reporting the slot it was made for.
    for (auto next = static_cast<int>(_cards.size()); next <= slot; ++next) {
        ActionCard& card = UiRoot::Create<ActionCard>("ActionCard", *_grid);
        card.setWidth(_childSize);
        card.setVisible(false);
        card.Button().Clicked.Subscribe(*this, [this, next] { Chosen.Raise(next); });
        _cards.push_back(&card);
        _isShown.push_back(false);
    }
    return *_cards[slot];
}

ActionCard& CardRow::SetShown(int slot, bool isShown)
{
    ActionCard& card = CardAt(slot);
    card.setVisible(isShown);
    _isShown[slot] = isShown;
    return card;
}

void CardRow::HideCards()
{
    for (int slot = 0; slot < std::ssize(_cards); ++slot)
        SetShown(slot, false);
}

void CardRow::Fit()
{
    const auto count = static_cast<int>(std::ranges::count(_isShown, true));
    ScrollTool::UpdateScale(*_grid, count, _spacing, _childSize, ScrollTool::ScrollAreintation::XAxis);
    _isEmpty = count == 0;
    _scrolls = count > CARDS_IN_VIEW;
    // A page turn still running would go on writing the position after the reset below.
    _scrolling.Stop();
    _scrollRect->setProperty(SCROLL_POSITION, 0);
}

void CardRow::Awake()
{
    _leftArrow->Clicked.Subscribe(*this, [this] { TurnPage(-1); });
    _rightArrow->Clicked.Subscribe(*this, [this] { TurnPage(1); });
}

void CardRow::TurnPage(int direction)
{
    // One card less than a full page, so that the card which an arrow has covered comes clear.
    const qreal page = (CARDS_IN_VIEW - 1) * (*_childSize + *_spacing);
    const qreal from = _scrollRect->property(SCROLL_POSITION).toReal();
    // With cards of 200 and a spacing of 20 a page is 440. From 300, in a grid of 1080 and a view
    // of 640, the target 740 is cut to 440. The inner max keeps the upper bound from falling below
    // zero when the grid is narrower than the view.
    const qreal to = std::clamp(from + direction * page, 0.0, std::max(0.0, _grid->width() - _scrollRect->width()));
    _scrolling.Stop();
    _scrolling = Animate(from, to, PAGE_SECONDS, [this](qreal now) { _scrollRect->setProperty(SCROLL_POSITION, now); })
                     .SetEase(Ease::OutCubic)
                     .InRealTime();
}
