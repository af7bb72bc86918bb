/*
 * Extends the hire sheet with the city's figures and its raised territory. Show raises the hexes
 * and remembers them, so that Hide, or the next Show, lowers exactly those.
 */
#include "interface/city/CityPanel.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/visuals/HexBounce.h"

namespace {

std::vector<UnitProgressionType> LandLines()
{
    using enum UnitProgressionType;
    return {MeeleAttack, Shooters, MeleeDefence, Cavalery, Artellery, Rebel, Spy, Priest};
}

} // namespace

CityPanel::CityPanel() : HirePanel(LandLines(), HireOffer::Place::Centre) {}

void CityPanel::Show(CityModifier& city)
{
    // A city of another owner leaves the sheet as it was, open or closed.
    if (!city.Owner()->IsHuman())
        return;
    HirePanel::Show(city);
    PutTerritoryDown();
    _lasthexes = city.Territory();
    for (const HexNeighbor* hex : _lasthexes)
        hex->ModifiableHex().HexBounce().Rise();
}

void CityPanel::Hide()
{
    PutTerritoryDown();
    HirePanel::Hide();
}

void CityPanel::UpdateState()
{
    HirePanel::UpdateState();
    _statsPresenter->Present(SelectedCity());
}

void CityPanel::PutTerritoryDown()
{
    // The exchange empties the list first, so a second call lowers nothing.
    for (const HexNeighbor* hex : std::exchange(_lasthexes, {}))
        hex->ModifiableHex().HexBounce().PutDown();
}
