/*
 * Fills a freshly loaded map with civilisations, either dealt from the menu's choices or rebuilt
 * from a save. Both ways share one base: CreatePlayer makes a scene object with its Player and
 * Fraction, and TakeSeats registers the civilisations and queues their turns. A new game spends a
 * pool of capital sites and gives the remaining cities to the barbarians. A continued one finds
 * hexes by ID and owners by culture in LoadSupport. In both, the neutral player has to be created
 * before TakeSeats, which queues it last.
 */
#include "session/setup/PlayersSetup.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/ai/AIPlayer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/Fractions.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "civilisations/technology/TechnologyTreeLoader.h"
#include "civilisations/wonders/MiracleController.h"
#include "engine/core/Random.h"
#include "session/save/SessionData.h"
#include "session/setup/PlayersSettings.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/LoadSupport.h"
#include "world/units/Unit.h"
#include "world/units/UnitSpawner.h"

namespace {

/// Who takes a place in the game.
struct Seat {
    const FractionInfo& Culture;
    std::string Name;
    bool IsHuman = false;
    AIType Difficulty = AIType::None;
    // Stays 0 in a new game; a continued one passes the saved target.
    float TargetPoints = 0;
};

/// What dealing and restoring have in common.
class Setup {
protected:
    Fraction& CreatePlayer(const Seat& seat, const FractionStart& start)
    {
        SceneObject& object = _playersManager->Object().CreateChild(seat.Culture.NameLocale());
        auto& player = object.Add<Player>();
        auto& civilization = object.Add<Fraction>();
        // The two components are initialised with each other, so both must have been added before
        // this.
        player.Initialize(civilization, seat.IsHuman, seat.Difficulty, seat.Name, seat.TargetPoints);
        civilization.Initialize(player, seat.Culture, start);

        // An ordinary computer player needs neither branch: TakeSeats registers it along with the
        // others.
        if (seat.IsHuman) {
            _playersManager->SetPlayer(player);
            _technologyTreeLoader->Load();
        } else if (civilization.IsNeutral()) {
            _playersManager->SetNeutral(player);
        }
        return civilization;
    }

    /// Queues the living and then the barbarians, and puts the camera over the human's capital.
    void TakeSeats(const std::vector<Fraction*>& alive, const std::vector<Fraction*>& defeated)
    {
        // The list of the living must not be empty and must start with the human, and CreatePlayer
        // must already have made the neutral player.
        _playersManager->SetCivilizations(alive, defeated);
        for (const Fraction* civilization : alive)
            _stepByStepManager->AddPlayerInQueue(civilization->Player());
        _stepByStepManager->AddPlayerInQueue(_playersManager->Neutral());

        _camera->Initialize();
        // The human's capital must have been settled or restored by now, since its hex gives the
        // position.
        _camera->SetPosition(alive.front()->Capital()->HexDestination().RestingPosition());
        _camera->MoveAtFollow();
    }

    const Fractions& Cultures() const { return *_settings->Cultures; }
    SessionSettingsContainer& Choices() const { return *_settings->CurrentSessionSettings; }

    Inject<CameraContolller> _camera;
    Inject<DiplomacyManager> _diplomacyManager;
    Inject<GlobalSOContainer> _settings;
    Inject<MiracleController> _miracleController;
    Inject<PlayersManager> _playersManager;
    Inject<StepByStepManager> _stepByStepManager;
    Inject<TechnologyTreeLoader> _technologyTreeLoader;
    Inject<UnitSpawner> _unitSpawner;
};

// Deals a new game. The constructor sorts the map's cities into two pools, and Deal empties the
// pool of capital sites as players settle.
class NewGame : Setup {
public:
    explicit NewGame(const LoadSupport& loadSupport)
    {
        for (const auto& [id, hex] : loadSupport.HexPairs) {
            // Hexes without a city are passed over. Capital sites are handed out one by one in
            // Settle; the other cities all go to the barbarians.
            if (CityModifier* city = hex->ModifiableHex().AttachedCity())
                (city->IsCapital() ? _capitals : _cities).push_back(city);
        }
    }

    void Deal()
    {
        // Without this, names given out in an earlier game would still count as used.
        _settings->PlayersSettings->Reset();
        std::vector<Fraction*> civilizations{&CreateHuman()};
        // Stops early when the capital sites run out. With 4 players chosen on a map with 3 sites,
        // the human and two computer players are created and the fourth place stays empty.
        while (std::ssize(civilizations) < Choices().SelectedPlayersCount() && !_capitals.empty())
            civilizations.push_back(&CreateComputer());
        // Must follow the loop, because the barbarians take every site that is still free.
        CreateNeutral();
        TakeSeats(civilizations, {});
        // Relations start once all civilisations, the barbarians included, have been registered.
        _diplomacyManager->Init();
    }

private:
    const StartInfo& Epoch() const { return Choices().StartInfos().at(Choices().SelectedEpoch()); }
    FractionStart Start() const { return {.Gold = static_cast<float>(Cultures().StartGold)}; }

    const FractionInfo& TakeCulture(FractionType culture)
    {
        // The seats of the human and the computer players go through here, so the list given to
        // GetCultureWithFilter holds the human's culture and those of the earlier rivals.
        _takenCultures.push_back(culture);
        return *Cultures().CulturesContainer[culture];
    }

    Fraction& CreateHuman()
    {
        FractionStart start = Start();
        // Epoch 0 gives the human no technologies. A later epoch gives its whole list at once,
        // whereas computer players get theirs step by step in CatchUp.
        if (Choices().SelectedEpoch() != 0) {
            for (const TechnologyInfo* technology : Epoch().Technologies)
                start.UnlockedTechnologies.push_back(technology->Type);
        }
        // The selected culture is a real one by now, since SessionSettingsContainer::Init has
        // replaced None. Difficulty and target points keep their defaults.
        const Seat seat{TakeCulture(Choices().SelectedCulture()), _settings->PlayersSettings->PlayerName.Text(), true};
        return Settle(CreatePlayer(seat, start));
    }

    Fraction& CreateComputer()
    {
        const Seat seat{TakeCulture(Cultures().GetCultureWithFilter(_takenCultures)),
                        _settings->PlayersSettings->GetName(), false, Choices().SelectedDifficulty()};
        // Catching up comes before settling, so the technologies are unlocked when the first units
        // are spawned and bought.
        return Settle(CatchUp(CreatePlayer(seat, Start())));
    }

    void CreateNeutral()
    {
        const Seat seat{*Cultures().NeutralCulture, Player::NEUTRAL_NAME, false, AIType::Light};
        Fraction& neutral = CatchUp(CreatePlayer(seat, Start()));
        // Capital sites that nobody took become ordinary barbarian cities, as the loop passes
        // false for the capital flag. With 6 sites and 4 players, 2 sites are added here.
        _cities.insert(_cities.end(), _capitals.begin(), _capitals.end());
        for (CityModifier* city : _cities)
            neutral.PrivatizeCity(*city, false, false, "", true);
    }

    /// Teaches a computer player what its schedule gives for the turns before the chosen epoch.
    Fraction& CatchUp(Fraction& civilization) const
    {
        // Replays the schedule from step 0 to the last turn before the start: 10 turns mean steps
        // 0 to 9, and 0 turns unlock nothing.
        for (int step = 0; step < Choices().GetPreTurns(); ++step)
            civilization.Player().AIPlayer()->UnlockTechnologiesByStep(step);
        return civilization;
    }

    /// Gives the civilisation a capital and its first units, which cost no upkeep.
    Fraction& Settle(Fraction& civilization)
    {
        CityModifier& capital = *Random::Pick(_capitals);
        // Leaves the pool at once, so that no later player can draw the same site and the loop in
        // Deal sees how many remain.
        std::erase(_capitals, &capital);
        civilization.PrivatizeCity(capital, true, false, "", true);

        _unitSpawner->SpawnManyUnitsOfCity(Epoch().Units, civilization, capital);
        for (Unit* unit : civilization.Army())
            unit->SetMaintenance(0);
        // Follows the loop so that the income is updated with the upkeep already cleared.
        civilization.UpdateIncome();
        // Comes after the upkeep was cleared, so a unit bought here is not covered by that loop.
        capital.TryBuyUnitOfProgression(UnitProgressionType::MeeleAttack);
        return civilization;
    }

    // The sites still free. CreateNeutral hands on what is left.
    std::vector<CityModifier*> _capitals;
    std::vector<CityModifier*> _cities;
    // None and NEUTRAL count as taken from the start, which keeps them out of the draw for
    // computer players.
    std::vector<FractionType> _takenCultures{FractionType::None, FractionType::NEUTRAL};
};

// Rebuilds a saved game on the map that was loaded from the same save. It fills CivilizationPairs
// while creating the players, and RestoreUnit later finds each unit's owner there.
class ContinuedGame : Setup {
public:
    explicit ContinuedGame(LoadSupport& loadSupport) : _loadSupport(loadSupport), _saved(*loadSupport.SessionData) {}

    /// Each step needs the one before: relations need all players, wonders need the territories, the cities' figures
    /// need the wonders, and a unit may stand in an enemy's city.
    void Restore()
    {
        RestoreChoices();
        const std::vector<Fraction*> alive = RestoreAll(_saved.AliveCivilizations);
        const std::vector<Fraction*> defeated = RestoreAll(_saved.DefeetCivilizations);
        CreatePlayerFromLoad(_saved.Neutral);
        TakeSeats(alive, defeated);

        _diplomacyManager->Deserialize(_loadSupport);
        _miracleController->Initialize(_loadSupport);
        for (const auto& [culture, civilization] : _loadSupport.CivilizationPairs) {
            for (CityModifier* city : civilization->Cities())
                city->UpdateState(true);
        }
        for (const SerializableUnit& unit : _saved.Units)
            RestoreUnit(unit);
        // Waits for the units, so that the human's income is updated with its army in place.
        alive.front()->UpdateIncome();
    }

private:
    /// The menu has reset the choices, but the game is still reported as the one that was chosen. Every computer
    /// player was given the chosen difficulty, except on the tutorial's map: nobody chose its rivals' difficulty, and
    /// its game is reported with the one that the menu holds.
    void RestoreChoices() const
    {
        Choices().SetGameMode(_saved.GameMode);
        Choices().SetCulture(_saved.AliveCivilizations.front().CultureType);
        if (_saved.MapType == MapType::Tutorial)
            return;
        // Searches the living first and then the defeated, so the difficulty is found even when
        // every rival has been beaten. If there is no computer player at all, the menu's
        // difficulty stays.
        for (const auto* records : {&_saved.AliveCivilizations, &_saved.DefeetCivilizations}) {
            const auto computer = std::ranges::find(*records, false, &SerializableCivilization::IsPlayer);
            if (computer != records->end()) {
                Choices().SetDifficulty(computer->AIType);
                return;
            }
        }
    }

    // The ID must belong to the loaded map, since the result is dereferenced straight away.
    HexDestination& Hex(const std::string& id) const { return *_loadSupport.HexPairs[id]; }
    // Null when no city stands on the hex.
    CityModifier* CityOn(const std::string& id) const { return Hex(id).ModifiableHex().AttachedCity(); }

    std::vector<Fraction*> RestoreAll(const std::vector<SerializableCivilization>& records)
    {
        std::vector<Fraction*> civilizations;
        civilizations.reserve(records.size());
        // Keeps the order of the records, so that the human, saved first, ends up in front for
        // TakeSeats.
        for (const SerializableCivilization& record : records)
            civilizations.push_back(&CreatePlayerFromLoad(record));
        return civilizations;
    }

    Fraction& CreatePlayerFromLoad(const SerializableCivilization& record)
    {
        const bool isNeutral = record.CultureType == FractionType::NEUTRAL;
        // The neutral culture is held apart from CulturesContainer, and the barbarians get Light
        // whatever their record says. The human's name is read anew from its locale key instead of
        // from the record.
        const Seat seat{isNeutral ? *Cultures().NeutralCulture : *Cultures().CulturesContainer[record.CultureType],
                        record.IsPlayer ? _settings->PlayersSettings->PlayerName.Text() : record.Name, record.IsPlayer,
                        isNeutral ? AIType::Light : record.AIType, record.TargetPointsCount};
        // The barbarians start with no statuses, even if their record holds some.
        const FractionStart start{
            .Gold = record.GoldCount,
            .Points = record.PointsCount,
            .UnlockedTechnologies = record.UnlockedTechnologies,
            .CitiesNamesCount = record.CitiesNamesCount,
            .IsUnlockedForPlayer = record.IsUnlockedForPlayer,
            .FreeInfo = {.NextUnitIsFree = record.NextUnitIsFree,
                         .NextBuildingIsFree = record.NextBuildingIsFree,
                         .NextTechIsFree = record.NextTechIsFree},
            .Statuses = isNeutral ? decltype(record.Statuses){} : record.Statuses,
        };
        Fraction& civilization = CreatePlayer(seat, start);
        // Units name their owner by culture alone, so a culture may appear only once among the
        // saved civilisations.
        _loadSupport.CivilizationPairs.Add(record.CultureType, &civilization);
        // Cities includes the capital, which is recognised by comparing its hex with that of the
        // separate Capital record.
        for (const SerializableCity& city : record.Cities)
            RestoreCity(city, civilization, city.HexID == record.Capital.HexID);
        return civilization;
    }

    void RestoreCity(const SerializableCity& record, Fraction& owner, bool isCapital) const
    {
        CityModifier& city = *CityOn(record.HexID);
        owner.PrivatizeCity(city, isCapital, false, record.Name, false);
        city.SetIncomeMultiplier(record.IncomeMultiplier);
        city.SetIncomeFreeze(record.IsIncomeFrozen);
        // The saved territory is applied only to other owners; the barbarians' cities keep what
        // they have after PrivatizeCity.
        if (owner.IsNeutral())
            return;

        std::vector<HexNeighbor*> territory;
        territory.reserve(record.Territory.size());
        for (const std::string& id : record.Territory)
            territory.push_back(&Hex(id).HexNeighbor());
        city.SetTerritory(std::move(territory));
    }

    void RestoreUnit(const SerializableUnit& record) const
    {
        // Finds the owner by culture and the home city by its hex, so all civilisations and cities
        // must have been restored before.
        Unit& unit = _unitSpawner->Spawn(record.Info, Hex(record.HexId), _unitSpawner->DefaultEuler(),
                                         *_loadSupport.CivilizationPairs[record.CultureType],
                                         record.CityId.empty() ? nullptr : CityOn(record.CityId));

        // Every unit is created with its full movement.
        UnitInfo info = unit.GetUnitInfo();
        // Only the movement left is carried over. A unit saved with 1 of 3 points is spawned with
        // 3 and set back to 1 here.
        info.RemainingMovmentPoints = record.Info.RemainingMovmentPoints;
        unit.SetIUnitInfo(std::move(info));
    }

    LoadSupport& _loadSupport;
    const SessionData& _saved;
};

} // namespace

void SetPlayers(const LoadSupport& loadSupport)
{
    NewGame(loadSupport).Deal();
}

// Takes a mutable LoadSupport because restoring adds the civilisations to it.
void SetPlayersFromLoad(LoadSupport& loadSupport)
{
    ContinuedGame(loadSupport).Restore();
}
