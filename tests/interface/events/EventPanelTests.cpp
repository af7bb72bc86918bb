/*
 * Ends a turn on a small drawn map with one chosen event required, then answers the event's dialog
 * through its buttons. EndTurnInto does the shared part and returns once the dialog is up. The
 * tests then check that the human step stays closed until an answer has been taken.
 */
#include "civilisations/fraction/FractrionWallet.h"
#include "session/events/EventManager.h"
#include "session/events/EventsSettings.h"
#include "session/events/NegativeEvents.h"
#include "support/GameplayTest.h"

#include <QRegularExpression>

class EventDialog : public GameplayTest {
protected:
    void EndTurnInto(GameEvent& event)
    {
        // Read before the move, as the wait below needs the old number to see that the turn has
        // changed.
        const int turn = Turns().CurrentTurn();
        Get<EventManager>().AddRequiredEvent(event);
        Turns().Move();
        WaitUntil([&] { return Turns().CurrentTurn() > turn && Shows("eventDecline"); });
        Driver().Wait(MOMENT);
    }
};

TEST_F(EventDialog, EveryEventIsToldInFullAndHoldsTheStepUntilItIsAnswered)
{
    Start(".:bay m:west m@:home m m m m m@:rival m");
    for (GameEvent* event : Settings().EventsSettings->AllEvents) {
        SCOPED_TRACE(event->NameLocale());
        // One game runs through the whole list, so the army and the gold are topped up before each
        // event.
        if (Human().Army().empty())
            Place(UnitType::Warrior, "home", Human());
        Human().Wallet().SetCurrencyCount(CurrencyType::Gold, 500);
        EndTurnInto(*event);

        const QString text = Driver().Find("eventText")->property("text").toString();
        EXPECT_FALSE(text.contains(QRegularExpression("/[a-z_]+/|SID_"))) << text.toStdString();
        EXPECT_FALSE(Turns().IsHumanStepOpen());

        // Only some events offer payment, while eventDecline is what EndTurnInto waits for in each
        // of them.
        Press(Shows("eventPay") ? "eventPay" : "eventDecline");
        WaitUntil([this] { return Turns().IsHumanStepOpen() && !Shows("eventDecline"); });
    }
}

TEST_F(EventDialog, ADisasterCannotBeBoughtOffWithoutTheGold)
{
    Start("m m@:home m m m m@:rival");
    EndTurnInto(Assets::Load<RiotEvent>("events/Riot"));
    Press("eventPay");
    EXPECT_FALSE(Turns().IsHumanStepOpen());

    Press("eventDecline");
    WaitUntil([] { return Turns().IsHumanStepOpen(); });
    Driver().Wait(3);
    EXPECT_EQ(Human().GetCurrencyCount(CurrencyType::Gold), 0) << "the city has paid nothing";
}
