/*
 * One object implements seven ports and turns the calls it gets into plain fields that a test can
 * read. Its constructor binds it in the container under the type of each port, so rules that look
 * a port up there reach this object. Panels are kept as a pointer to what is shown, or null when
 * hidden, and a dialog keeps its callbacks until the test calls one. Coins are credited on the
 * spot or held back, as HoldsCoinsInFlight says. The overrides are private, so they are reached
 * through the port types and not through this class.
 */
#pragma once

#include "engine/core/Container.h"
#include "ports/EventDialogPort.h"
#include "ports/NoticesPort.h"
#include "ports/OverheadWidgetsPort.h"
#include "ports/SelectionPanelsPort.h"
#include "ports/SessionScreensPort.h"
#include "ports/SideNoticesPort.h"
#include "ports/WalletPort.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// Stands in for the whole interface, and keeps what the rules asked it to show.
class RecordingScreens final : public Mortal,
                               public EventDialogPort,
                               public NoticesPort,
                               public OverheadWidgetsPort,
                               public SelectionPanelsPort,
                               public SessionScreensPort,
                               public SideNoticesPort,
                               public WalletPort {
public:
    // ShowPositive and ShowNegative fill this by position, so the order of the fields must match
    // the order of their arguments.
    struct EventDialog {
        std::string Text;
        AdAnswer Apply;
        Answer Cancel;
        // ShowPositive passes three values and leaves this one empty. TestGame::DeclineEvent
        // relies on that to choose the answer.
        Answer NegativeApply; ///< Empty for a positive event.
    };

    // Filled by position in AddCurrency: currency, count, then the callback that pays it out.
    struct Gain {
        CurrencyType Currency;
        float Count = 0;
        // Pays the gain when called with Currency and Count. This class does not call it for a
        // held gain and does not drop the entry, so a test that lands the coins has to do both.
        Credit Land;
    };

    RecordingScreens()
    {
        BindAs<EventDialogPort, NoticesPort, OverheadWidgetsPort, SelectionPanelsPort, SessionScreensPort,
               SideNoticesPort, WalletPort>();
    }

    /// No language is loaded, so every text is made of its keys.
    std::vector<std::string> Notices;
    std::optional<DiplomacyOffer> Offer;
    std::optional<EventDialog> Event;
    // The pointers are not owned and are good for as long as the events themselves live.
    std::vector<const GameEvent*> EventsShown; ///< Every event that came, in order, answered or not.
    std::map<std::string, SideNotificationInfo> SideNotices;

    // These four point at objects of the game and own nothing. Showing another object replaces the
    // pointer with no hide in between.
    const CityModifier* CityPanel = nullptr;
    const CityModifier* DockPanel = nullptr;
    const ImprovmentModifier* UpgradablePanel = nullptr;
    const Unit* UnitPanel = nullptr;

    std::string TurnLabel;
    int MaintenanceWarnings = 0;
    // Nothing here sets it back to false. TestGame builds a new object for each scene it loads,
    // which is what clears it.
    bool HasLoadFailed = false;
    bool IsTutorialStarted = false;
    bool IsLeaderboardShown = false;

    /// Otherwise coins land at once.
    bool HoldsCoinsInFlight = false;
    std::vector<Gain> CoinsInFlight;

private:
    // The fold calls Bind once for each listed port, from left to right, with this same object. A
    // port that is added to the bases must be added to the list in the constructor too, or it
    // stays unbound.
    template <class... Port>
    void BindAs()
    {
        (Container::Bind<Port>(*this), ...);
    }

    void ShowPositive(const GameEvent& event, std::string, std::string text, Sprite, AdAnswer onApply, Answer onCancel,
                      int) override
    {
        // A new event takes the place of one still unanswered, whose callbacks are then lost
        // without being called. EventsShown keeps both.
        Event = EventDialog{text, onApply, onCancel};
        EventsShown.push_back(&event);
    }
    void ShowNegative(const GameEvent& event, std::string, std::string text, float, float, Sprite, AdAnswer onApply,
                      Answer onCancel, Answer onNegativeApply) override
    {
        Event = EventDialog{text, onApply, onCancel, onNegativeApply};
        EventsShown.push_back(&event);
    }
    // Closes the dialog without calling any of its answers.
    void MoveStep() override { Event.reset(); }

    void SendNotify(std::string content, float, Sprite, bool) override { Notices.push_back(content); }
    void SendThematicNotity(std::string content, std::string_view, float, bool) override { Notices.push_back(content); }
    // The first offer stays: while one is held, value_or returns it and the newcomer is dropped.
    void SendOfferNotify(DiplomacyOffer offer) override { Offer = Offer.value_or(offer); }
    void WithdrawOfferOf(const Fraction& civilization) override
    {
        // Civilizations are compared by address, so an offer from another one stays open.
        if (Offer && Offer->Civilization == &civilization)
            Offer.reset();
    }

    void CreateCityWidget(CityModifier&) override {}
    void CreateUnitWidget(Unit&) override {}
    void UpdateUnitWidget(Unit&) override {}
    void SetUnitWidgetDimmed(Unit&, bool) override {}
    void SetUnitWidgetVisible(Unit&, bool, float) override {}

    void ShowCityPanel(CityModifier& city) override { CityPanel = &city; }
    void HideCityPanel() override { CityPanel = nullptr; }
    void ShowDockPanel(CityModifier& city) override { DockPanel = &city; }
    void HideDockPanel() override { DockPanel = nullptr; }
    void ShowUpgradablePanel(ImprovmentModifier& hex) override { UpgradablePanel = &hex; }
    void UpdateUpgradablePanel(ImprovmentModifier& hex) override { UpgradablePanel = &hex; }
    void HideUpgradablePanel() override { UpgradablePanel = nullptr; }
    void ShowUnitPanel(Unit& unit) override { UnitPanel = &unit; }
    void HideUnitPanel() override { UnitPanel = nullptr; }
    void SelectTechnology(TechnologyElement&, int, bool, bool) override {}

    void ReportFailedLoad() override { HasLoadFailed = true; }
    void InitializeControls() override {}
    void StartTutorial() override { IsTutorialStarted = true; }
    void SetTurnLabel(std::string text) override { TurnLabel = text; }
    void ShowMaintenanceWarning() override { ++MaintenanceWarnings; }
    void ShowLeaderboard(float) override { IsLeaderboardShown = true; }
    void HideGameplayInterface() override {}

    // Notices are keyed by ID, so sending the same ID twice leaves one entry with the later
    // content.
    void Send(const SideNotificationInfo& info) override { SideNotices.insert_or_assign(info.ID, info); }
    void Remove(const SideNotificationInfo& info) override { SideNotices.erase(info.ID); }

    void SetCurrency(CurrencyType, float) override {}
    void SetGoldIncome(float, float) override {}
    void AddCurrency(std::optional<Vec3> from, CurrencyType currency, float count, Credit credit) override
    {
        // A gain with no starting point, or a negative one, is neither credited nor recorded. A
        // count of zero goes through.
        if (!from || count < 0)
            return;
        // When coins are not held, the credit has already run by the time this call returns.
        if (HoldsCoinsInFlight)
            CoinsInFlight.push_back({currency, count, credit});
        else
            credit(currency, count);
    }
    float AmountInFlight(CurrencyType currency) const override
    {
        float amount = 0;
        // Gains in other currencies add 0. With gold gains of 5 and 3 held beside 2 of something
        // else, the answer for gold is 8.
        for (const Gain& gain : CoinsInFlight)
            amount += gain.Currency == currency ? gain.Count : 0;
        return amount;
    }
};
