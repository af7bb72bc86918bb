/*
 * Writes a cost or a gain on a card; only a cost changes whether its button is available.
 */
#include "interface/selection/ActionCard.h"

void ActionCard::SetCost(std::string_view cost, bool isAffordable)
{
    _price->SetActive(true);
    _price->SetText(cost, isAffordable);
    _button->SetAvailable(isAffordable);
}

void ActionCard::SetGain(std::string_view gain)
{
    _price->SetActive(true);
    _price->SetText("+" + std::string(gain), true);
}
