/*
 * Carries a node from waiting to available to learnt and spreads that change along the graph. A
 * purchase runs through TryBuy, TryUnlock and Unlock: it takes the gold, records the technology in
 * the human's FractionProgress and lets UpdateOutputs ask the next nodes whether all their inputs
 * are now learnt. Listeners hear of changes to the node through Updated.
 */
#include "civilisations/technology/TechnologyElement.h"

#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/technology/PlayerTechnologyTree.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "civilisations/technology/TreeElement.h"
#include "ports/SelectionPanelsPort.h"
#include "session/turns/PlayersManager.h"

#include <algorithm>

TechnologyElement& TechnologyElement::Create(SceneObject& parent, Vec3 position)
{
    SceneObject& object = parent.CreateChild("Technology");
    object.SetLocalPosition(position);
    TechnologyElement& element = object.Add<TechnologyElement>();
    // The leading :: is needed because the member function TreeElement hides the class of that
    // name.
    element._treeElement = &object.Add<::TreeElement>(element);
    return element;
}

void TechnologyElement::SetTechnologyInfo(const ::TechnologyInfo& technology, bool isDev)
{
    _technologyInfo = &technology;
    _isDev = isDev;
    Object().SetName(technology.NameLocale());
    Updated.Raise();
}

int TechnologyElement::GetPrice() const
{
    // With StartCost 10 and CityCostGrow 10, three cities make 10 + 10 * 2 = 30.
    return _technologyInfo->StartCost + _technologyInfo->CityCostGrow * (Human().CitiesCount() - 1);
}

int TechnologyElement::PriceToPay() const
{
    return Human().FreeInfo().NextTechIsFree ? 0 : GetPrice();
}

void TechnologyElement::Click()
{
    _panels->SelectTechnology(*this, PriceToPay(), _isAvailable, _isUnlocked);
}

bool TechnologyElement::TryBuy()
{
    // Must be read before TryUnlock, which clears the flag that makes it 0.
    const auto price = static_cast<float>(PriceToPay());
    if (!Human().CheckEnoughCurrency(CurrencyType::Gold, price))
        return false;
    Human().AddCurrency(nullptr, CurrencyType::Gold, -price);
    return TryUnlock();
}

bool TechnologyElement::TryUnlock()
{
    Unlock();
    Human().FreeInfo().NextTechIsFree = false;
    // Must follow Unlock, so that the header shows the new count.
    _playerTechnologyTree->UpdateTree();
    return true;
}

void TechnologyElement::Unlock()
{
    if (_isUnlocked)
        return;
    // Set before the outputs are updated, as they check this flag through AreInputsLearnt.
    _isUnlocked = true;
    Updated.Raise();
    Human().Progress().UnlockTechnology(*_technologyInfo);
    UpdateOutputs();
}

void TechnologyElement::SetAvailable(bool value)
{
    if (_isAvailable == value)
        return;
    _isAvailable = value;
    Updated.Raise();
}

void TechnologyElement::UpdateState(bool fullUpdate)
{
    if (_isAvailable && !_isUnlocked)
        Updated.Raise();
    if (!fullUpdate || _isAvailable || !AreInputsLearnt())
        return;

    // A start technology may be learnt before its inputs are; it must not turn available
    // afterwards.
    if (!_isUnlocked)
        SetAvailable(true);
    UpdateOutputs();
}

void TechnologyElement::UpdateOutputs()
{
    for (const ::TreeElement* output : _treeElement->GetOutputs())
        output->TechnologyElement().UpdateState(true);
}

void TechnologyElement::Kill()
{
    Object().Destroy();
    Destroyed.Raise();
}

Fraction& TechnologyElement::Human() const
{
    return _playersManager->Player().Fraction();
}

// True for a node without inputs, since all_of holds on an empty list.
bool TechnologyElement::AreInputsLearnt() const
{
    return std::ranges::all_of(_treeElement->GetInputs(),
                               [](const ::TreeElement* input) { return input->TechnologyElement().IsUnlocked(); });
}
