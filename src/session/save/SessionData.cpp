/*
 * Gathers the running session into one record by asking each manager for its part. The map goes in
 * first, then the civilisations and their units, then relations, wonders, turns, map choice and
 * events.
 */
#include "session/save/SessionData.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/ai/BarbariansAIPlayer.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/wonders/MiracleController.h"
#include "session/events/EventManager.h"
#include "session/save/SaveManager.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"

SessionData SessionData::OfSession()
{
    SessionData session;
    session.SetMapData();

    // Appends the army to the one list shared by all owners before serialising the civilisation
    // itself. Each unit record carries its owner's culture, so the list needs no grouping.
    const auto withArmy = [&session](const Fraction& civilization) {
        for (const Unit* unit : civilization.Army())
            session.Units.push_back(SerializableUnit::Of(*unit));
        return civilization.Serialize();
    };
    const PlayersManager& players = Container::Resolve<PlayersManager>();
    // Keeps the order of Fractions(), because loading takes the first record as the human's.
    for (const Fraction* civilization : players.Fractions())
        session.AliveCivilizations.push_back(withArmy(*civilization));
    // The armies of the defeated are not walked, so Units gets no entries from them.
    for (const Fraction* civilization : players.DefeetedFractions())
        session.DefeetCivilizations.push_back(civilization->Serialize());
    session.Neutral = withArmy(players.Neutral().Fraction());

    session.Diplomacy = Container::Resolve<DiplomacyManager>().Serialize();
    session.BarbariansData = BarbariansAIPlayer::BarbariansData();
    session.MiracleData = Container::Resolve<MiracleController>().Serialize();

    const StepByStepManager& turns = Container::Resolve<StepByStepManager>();
    session.CurrentTurn = turns.CurrentTurn();
    session.PreSteps = turns.PreSteps();
    session.GameMode = GlobalSOContainer::Instance().CurrentSessionSettings->SelectedGameMode();

    const SaveManager& saves = Container::Resolve<SaveManager>();
    session.MapType = saves.CurrentMapType();
    session.MapIndex = saves.CurrentMapIndex();
    session.EventsData = Container::Resolve<EventManager>().Serialize();
    return session;
}
