/*
 * Carries out the good events that fall to the human player, from choosing what is on offer to
 * handing it over. An event with something to pick does so in Show and keeps the choice in its own
 * fields, so the offer and the later Grant or OnDeclined speak of the same city, hex, person or
 * sum; Show has to run before them. The simplest gifts only set a flag on the human's Fraction.
 * Declining a ruler, commander or scientist has its own outcome: a notice, an army for a rival, or
 * a wonder completed on a rival's land.
 */
#include "session/events/PositiveEvents.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/FractrionWallet.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/statuses/FractionStatuses.h"
#include "civilisations/statuses/StatusKinds.h"
#include "civilisations/wonders/MiracleController.h"
#include "framework/text/StringUtility.h"
#include "framework/utilities/ListSupport.h"
#include "ports/NoticesPort.h"
#include "services/sound/SoundManager.h"
#include "session/events/EventManager.h"
#include "session/events/FractionTool.h"
#include "session/turns/PlayersManager.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/FreeLand.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/HexUnlocker.h"

namespace {

std::vector<Fraction*> RivalsIn(const PlayersManager& players)
{
    // Erasing works on this local vector, so the manager's own list keeps the human.
    std::vector<Fraction*> rivals = players.Fractions();
    std::erase_if(rivals, [](const Fraction* civilization) { return civilization->IsHuman(); });
    return rivals;
}

bool CouldHold(const HexNeighbor& place, const HexUpgrade& wonder)
{
    const HexCreator& hex = place.ModifiableHex().HexCreator();
    return !hex.HasBuilding() && !place.ModifiableHex().IsCity() && hex.Resource() == ResourceType::None &&
           Contains(wonder.CanBuildCells, hex.CellType());
}

} // namespace

bool FreeImprovmentEvent::CheckFeasibility() const
{
    // The cultures are compared by address, so the list must point at the very FractionInfo that
    // the human's Fraction uses; an equal copy would not match.
    return !Contains(_ignoreForFractions, &Human().Culture()) && GameEvent::CheckFeasibility();
}

void FreeImprovmentEvent::Grant()
{
    // This is a flag and not a count: granting it again before it is used up adds nothing.
    Human().FreeInfo().NextBuildingIsFree = true;
}

void FreeTechnologyEvent::Grant()
{
    Human().FreeInfo().NextTechIsFree = true;
}

void FreeUnitEvent::Grant()
{
    Human().FreeInfo().NextUnitIsFree = true;
}

void CityDoubleIncomeEvent::Show()
{
    _selectedCity = &PickCity();
    _gameCamera->SetPosition(_selectedCity->Object().Position());
    Offer(NameLocale(), Describe({{"/city/", _selectedCity->Name()}, Multiplier(IncomeMutiplier)}));
}

void CityDoubleIncomeEvent::Grant()
{
    _selectedCity->SetIncomeMultiplier(IncomeMutiplier);
}

void ResourceGift::Show()
{
    // The sum is fixed here, and Grant pays this stored value, so a change of income while the
    // offer is open does not alter it.
    _currentGift = ShareOfIncome(GiftPercent);
    const std::string gold = StringUtility::GetShortenStringValue(static_cast<float>(_currentGift));
    Offer(NameLocale(), Describe({{"/gold/", gold}}), _currentGift);
}

void MapOpen::Grant()
{
    // Only the developer tools can bring it up away from any ruins.
    if (const HexCreator* ruins = _eventManager->Ruins())
        Container::Resolve<HexUnlocker>().UnlockRange(ruins->ModifiableHex().HexNeighbor(), UnlockRange);
}

// RejectionText and the commander's choice of an enemy city both read _rival, so Show calls this
// before either is needed.
void GreatPersonEvent::PickNameAndRival()
{
    _currentName = Random::Pick(Names).Text();
    _rival = Random::Pick(RivalsIn(*_playersManager));
}

std::string GreatPersonEvent::RejectionText() const
{
    const std::string name = StringUtility::GetColoredString(_currentName, _nameSelectionColor, true);
    // The slashes belong to the marker, so "/name/" does not match inside "/fraction_name/". Other
    // markers, such as "/units_count/", stay in the text for the caller to fill.
    return Replace(Replace(_rejectiongNotifyContent.Text(), "/name/", name), "/fraction_name/",
                   _rival->Culture().ColoredName());
}

void GreatPersonEvent::SendRejection(std::string text) const
{
    Container::Resolve<NoticesPort>().SendNotify(std::move(text), NOTICE_SECONDS, _rejectiongNotifyIcon);
}

bool GreatRulerEvent::CheckFeasibility() const
{
    // One reign at a time: while the status lasts, no other ruler is offered.
    return !Human().Statuses().HasStatus(FractionStatusType::GreatRuler);
}

void GreatRulerEvent::Show()
{
    PickNameAndRival();
    Offer(_currentName,
          Describe({{"/turns_count/", std::to_string(_rulerStatus->Duration)},
                    {"/gold_per_turn/", StringUtility::GetShortenStringValue(_rulerStatus->ExtraIncome)}}));
}

void GreatRulerEvent::Grant()
{
    FractionStatusData reign = _rulerStatus->GetNewData(Human());
    // The status takes the name of the person offered, so the reign is shown under the name that
    // the human accepted.
    reign.Name = _currentName;
    Human().Statuses().AddStatus(std::move(reign));
}

void GreatCommanderEvent::Show()
{
    _targetCity = &PickCity();
    PickNameAndRival();
    // This draws from the rival's cities, so it must follow PickNameAndRival.
    _targetEnemyCity = Random::Pick(_rival->Cities());
    _gameCamera->SetFollow(_targetCity->Object(), false);
    Offer(_currentName, Describe({{"/city_name/", _targetCity->Name()},
                                  {"/units_count/", std::to_string(UnitsCount)},
                                  {"/name/", _currentName}}));
}

void GreatCommanderEvent::OnDeclined()
{
    ApplyForCity(*_targetEnemyCity);
    SendRejection(Replace(RejectionText(), "/units_count/", std::to_string(UnitsCount)));
}

void GreatCommanderEvent::ApplyForCity(const CityModifier& city) const
{
    // The owner is read from the city, which lets the same code serve the human on Grant and the
    // rival on refusal.
    FractionTool::RaiseArmy(*city.Owner(), UnitsCount, Progressions, FindFreeLand(city.HexDestination(), UnitsCount));
}

GreatScientistEvent::Places GreatScientistEvent::GetAvailableMiracles(const Fraction& civilization) const
{
    Places places;
    for (const HexUpgrade* wonder : _miracles) {
        if (Container::Resolve<MiracleController>().HasMiracle(wonder->BuildType))
            continue;
        // The territory is fetched again for each wonder because the filter below empties it of
        // unfit hexes, and a hex unfit for one wonder may suit the next.
        std::vector<HexNeighbor*> hexes = FractionTool::GetFractionTerritory(civilization);
        std::erase_if(hexes, [wonder](const HexNeighbor* hex) { return !CouldHold(*hex, *wonder); });
        // A wonder without a place gets no key, so each key found in the result has at least one
        // hex to pick from.
        if (!hexes.empty())
            places.Set(wonder, std::move(hexes));
    }
    return places;
}

void GreatScientistEvent::Show()
{
    const Places places = GetAvailableMiracles(Human());
    // The wonder is drawn before its hex, so having nine possible hexes gives it no better chance
    // than having one.
    _targetMiracle = Random::Pick(places.Keys());
    _targetHex = Random::Pick(places[_targetMiracle]);
    _gameCamera->SetFollow(_targetHex->Object(), false);

    const std::string name = Random::Pick(_names).Text();
    Offer(name, Describe({{"/name/", name}, {"/miracle_name/", _targetMiracle->NameLocale()}}));
}

void GreatScientistEvent::OnDeclined()
{
    // The first rival in list order with room for the wonder gets it. If none has room, nothing is
    // built and no sound is played.
    for (const Fraction* rival : RivalsIn(*_playersManager)) {
        const Places places = GetAvailableMiracles(*rival);
        if (places.ContainsKey(_targetMiracle)) {
            SoundManager::PlaySound(SoundType::PositiveEventOn);
            CompleteOn(*Random::Pick(places[_targetMiracle]));
            return;
        }
    }
}

/// The last stage is built like any other, and its price is given back.
void GreatScientistEvent::CompleteOn(const HexNeighbor& place) const
{
    const ModifiableHex& hex = place.ModifiableHex();
    FractrionWallet& wallet = hex.FractionHexModifier().Owner()->Wallet();
    const float gold = wallet.GetCurrencyCount(CurrencyType::Gold);
    // The stage is set one short of the full count, so the action below adds the last one: with a
    // BuildsCount of 4, the hex is put at 3.
    hex.ImprovmentModifier().SetBuildStady(_targetMiracle->Feature->BuildsCount - 1);
    hex.ImprovmentModifier().ApplyAction(_targetMiracle->BuildType);
    wallet.SetCurrencyCount(CurrencyType::Gold, gold);
}
