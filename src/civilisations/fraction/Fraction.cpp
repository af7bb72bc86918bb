/*
 * Runs one civilisation: its cities, army, wallet, technologies and statuses, and its part in each
 * step. Initialize must come first, since nearly everything else reads the player, the culture or
 * the helper objects it creates. Cities arrive through PrivatizeCity and leave through LoseCity,
 * which picks a new capital or leads to Defeat. Changes to cities and army refresh the income
 * shown to the human, and wallet changes made through AddCurrency raise MakeAction.
 */
#include "civilisations/fraction/Fraction.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/ai/AIPlayer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/ArmyMaintenance.h"
#include "civilisations/fraction/FractionIncome.h"
#include "civilisations/fraction/FractrionWallet.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/statuses/FractionStatuses.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/wonders/FractionMiracle.h"
#include "engine/core/Log.h"
#include "framework/text/Locale.h"
#include "framework/text/StringUtility.h"
#include "framework/utilities/ListSupport.h"
#include "ports/NoticesPort.h"
#include "ports/WalletPort.h"
#include "session/save/SerializableCivilization.h"
#include "session/setup/SessionInstall.h"
#include "session/turns/MaintenanceRewardSettings.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"
#include "world/hexes/HexDestination.h"
#include "world/map/LoadSupport.h"
#include "world/units/Unit.h"

// Defined here, where the classes behind the unique_ptr members are complete; the header only
// declares them, and deleting them needs the full types.
Fraction::Fraction() = default;
Fraction::~Fraction() = default;

void Fraction::Initialize(::Player& player, const FractionInfo& culture, const FractionStart& start)
{
    _player = &player;
    _culture = &culture;
    _citiesNamesCount = start.CitiesNamesCount;
    // IsHuman reads _player, so that has to be set above. The human's own civilisation counts as
    // met whatever the start data says.
    _isUnlockedForPlayer = start.IsUnlockedForPlayer || IsHuman();
    _fractionFreeInfo = start.FreeInfo;

    const int damageForUnits = GlobalSOContainer::Instance().MaintenanceRewardSettings->DamageOnCancel;
    _wallet = &Object().Add<FractrionWallet>();
    _progress = &Object().Add<FractionProgress>();
    _armyMaintenance = std::make_unique<::ArmyMaintenance>(*this, damageForUnits);
    _fractionIncome = std::make_unique<::FractionIncome>(*this);
    _fractionMiracle = std::make_unique<::FractionMiracle>();
    _fractionStatuses = std::make_unique<FractionStatuses>(*this);

    _wallet->Initizalie(*this, start.Gold, start.Points);
    // Passes the wallet's signal on, so listeners can subscribe to the civilisation without
    // knowing its wallet.
    _wallet->Updated.Subscribe(*this, [this] { WalletUpdated.Raise(); });
    for (const auto& [type, status] : start.Statuses)
        RestoreStatus(status);
    // Needs the culture and the army maintenance, both set above.
    UpdateIncome();
    _progress->Initialize(*this, start.UnlockedTechnologies);
}

// Takes a copy, because the saved hex ids are resolved to the hexes of the loaded map before the
// status is added; the start data stays as it was.
void Fraction::RestoreStatus(FractionStatusData status)
{
    for (auto& [id, hex] : status.TargetHexes)
        hex = SessionInstall::LoadSupport().HexPairs[id];
    _fractionStatuses->AddStatus(status);
}

SerializableCivilization Fraction::Serialize() const
{
    SerializableCivilization record;
    record.Name = _player->Name();
    record.CultureType = CultureType();
    record.IsPlayer = IsHuman();
    // Without a computer player behind it, the record keeps its default AI type and target points.
    if (const AIPlayer* computer = _player->AIPlayer()) {
        record.AIType = computer->AIType();
        record.TargetPointsCount = computer->TagetPointsCount();
    }

    for (const CityModifier* city : _cities)
        record.Cities.push_back(SerializableCity::Of(*city));
    // The capital is also among the cities above; this second entry marks which one it is.
    if (_capital)
        record.Capital = SerializableCity::Of(*_capital);
    record.CitiesNamesCount = _citiesNamesCount;

    record.UnlockedTechnologies = _progress->UnloackedTechnologies();
    record.Statuses = _fractionStatuses->Statuses();
    record.GoldCount = _wallet->GetSettledCount(CurrencyType::Gold);
    record.PointsCount = _wallet->GetSettledCount(CurrencyType::Point);
    record.IsUnlockedForPlayer = _isUnlockedForPlayer;
    record.NextUnitIsFree = _fractionFreeInfo.NextUnitIsFree;
    record.NextTechIsFree = _fractionFreeInfo.NextTechIsFree;
    record.NextBuildingIsFree = _fractionFreeInfo.NextBuildingIsFree;
    return record;
}

void Fraction::OnStartStep()
{
    Feature().OnStartStep(*this);
    _progress->UpdateLimits();
    _progress->ResetLimits();
    // Clears the warning, so the human can be warned again in the new step.
    _maintenanceDamageRecieved = false;
    _fractionStatuses->OnStartStep();
    // Only the human's income is paid from here. The cities' interactions below are reset for
    // every civilisation.
    if (IsHuman())
        _fractionIncome->Accrue(_stepByStepManager->CurrentTurn());
    for (CityModifier* city : _cities)
        city->CityInteractions().Reset();
}

void Fraction::OnEndStep()
{
    // Comes at the end of the step, which leaves the human the whole step to find the missing
    // gold.
    if (IsHuman())
        _armyMaintenance->Subscruct();
}

bool Fraction::IsHuman() const
{
    return _player->IsPlayer();
}

const FractionFeature& Fraction::Feature() const
{
    return *_culture->Feature;
}

FractionType Fraction::CultureType() const
{
    return _culture->CultureType;
}

Color Fraction::Color() const
{
    return _culture->BorderColor;
}

Color Fraction::UnitsMaterial() const
{
    return _culture->UnitsMaterial;
}

void Fraction::PrivatizeCity(CityModifier& city, bool isCapital, bool withPoints, const std::string& name,
                             bool updateCityState)
{
    // Keeps a city from entering _cities twice.
    if (city.Owner() == this)
        return;
    // Has to run before SetOwner, as the notice depends on the previous owner and the city's
    // present name. A named city or the very first one is taken without a notice.
    if (IsHuman() && name.empty() && !_cities.empty())
        AnnounceCapture(city);

    _cities.push_back(&city);
    city.SetOwner(*this, *_culture, withPoints, name, updateCityState);
    if (isCapital)
        _capital = &city;

    UpdateIncome();
    _fractionStatuses->OnCityAdded(city);
    // Raised last, when list, owner, capital, income and statuses already include the city.
    CityCaptured.Raise(city);
}

void Fraction::AnnounceCapture(const CityModifier& city)
{
    // A city with no owner does not count as neutral and gets the text that ends with its name.
    const bool wasNeutral = city.Owner() && city.Owner()->IsNeutral();
    std::string text = wasNeutral ? Locale::GetText("SID_NOTIF_YOU_HAVE_CAPTURED_NEUTAL_CITY")
                                  : Locale::GetText("SID_NOTIF_YOU_HAVE_CAPTURED_CITY") + " " + city.Name();
    _notices->SendThematicNotity(std::move(text), NoticeTheme::CITY_CAPTURE, NOTICE_SECONDS);
}

void Fraction::LoseCity(CityModifier& city)
{
    // Removed first, so that an empty list below means this was the last city. If the capital A
    // falls while B and C remain, B, the one held longest, takes over. A civilisation without a
    // capital is never defeated here.
    std::erase(_cities, &city);
    if (&city == _capital) {
        if (_cities.empty()) {
            Defeat();
            return;
        }
        _capital = _cities.front();
    }
    _fractionStatuses->OnCityRemoved(city);
    UpdateIncome();
}

void Fraction::Defeat()
{
    const std::string name = _culture->NameLocale();
    _notices->WithdrawOfferOf(*this);
    _notices->SendNotify(Replace("/name/ " + Locale::GetText("SID_HAS_BEEN_DEFEATED"), "/name/", name), NOTICE_SECONDS,
                         _culture->Icon);
    Log::Info("<color=red>{} Defeet</color>", EnumName(CultureType()));

    // Takes the front of the live list each time, so the loop ends only because Kill makes the
    // unit leave _army.
    while (!_army.empty())
        _army.front()->Kill();
    _playersManager->RemoveCivilization(*this);
    _stepByStepManager->RemovePlayer(*_player);
    _capital = nullptr;
}

std::string Fraction::GetNewCityName()
{
    // Uses the count, then raises it: the first name asked for has index 0 and leaves 1 behind.
    // The count is saved, so a loaded game goes on from there.
    return _culture->GetCityName(_citiesNamesCount++);
}

void Fraction::UpdateAllCities()
{
    for (CityModifier* city : _cities)
        city->UpdateState(false);
}

void Fraction::AddArmy(Unit& unit)
{
    // Adding a unit again has no effect, so its upkeep is not counted twice.
    if (!Contains(_army, &unit))
        _army.push_back(&unit);
}

void Fraction::RemoveArmy(Unit& unit)
{
    // For a unit that is not in the army, neither the income display nor the listeners are
    // troubled.
    if (std::erase(_army, &unit) == 0)
        return;
    UpdateIncome();
    OnMakeAction();
}

void Fraction::AddCurrency(const SceneObject* from, CurrencyType currency, float count)
{
    _wallet->AddCurrency(from, currency, count);
    OnMakeAction();
}

float Fraction::GetCurrencyCount(CurrencyType currency) const
{
    return _wallet->GetCurrencyCount(currency);
}

bool Fraction::CheckEnoughCurrency(CurrencyType currency, float cost) const
{
    return _wallet->CheckEnoughCurrency(currency, cost);
}

void Fraction::ClearWallet(CurrencyType currency)
{
    // Goes through AddCurrency, so MakeAction is raised: a count of 120 is cleared by adding -120.
    AddCurrency(nullptr, currency, -GetCurrencyCount(currency));
}

void Fraction::MaximizeWallet(CurrencyType currency)
{
    // Adds just the difference to FULL_WALLET. The capital, if there is one, is given as the
    // source.
    AddCurrency(_capital ? &_capital->Object() : nullptr, currency, FULL_WALLET - GetCurrencyCount(currency));
}

// Upkeep is not taken off here; FractionIncome::CalculateIncome does that.
float Fraction::GetIncome() const
{
    float income = 0;
    for (const CityModifier* city : _cities)
        income += city->Income();
    return income;
}

void Fraction::UpdateIncome()
{
    // Income goes through the culture's feature, and upkeep is handed over as a separate figure.
    if (IsHuman())
        _walletDisplay->SetGoldIncome(Feature().GetIncome(*this), _armyMaintenance->GetMaintenance());
}

void Fraction::UnlockForPlayer()
{
    // Also tells the human, which SetIsUnlockedForPlayer does not.
    _isUnlockedForPlayer = true;
    _notices->SendNotify(Locale::GetText("SID_YOU_HAVE_MET") + " " + _culture->ColoredName(), NOTICE_SECONDS,
                         _culture->Icon);
}
