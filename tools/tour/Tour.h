#pragma once

#include "harness/GameDriver.h"
#include "scenario/Scenario.h"

#include <functional>
#include <span>

class GameEvent;

/// Leads the real game to each of its screens, panels and dialogs, and stops at every one.
/// The gallery takes its pictures at the stops, and the layout test its measurements.
class Tour : private Scenario {
public:
    /// Is given the stop's name, such as "hire-Shooters". It must leave the game as it is.
    using Visitor = std::function<void(const QString&)>;

    struct Chapter {
        const char* Name;
        void (Tour::*Walk)();
    };

    /// For a game on an empty data folder that has not had its first step.
    Tour(GameDriver& driver, Visitor visitor);

    /// Any of them can be left out. Whatever keeps the tour from a stop, throws.
    static std::span<const Chapter> Chapters();
    void Walk(const Chapter& chapter) { (this->*chapter.Walk)(); }

private:
    void WalkFirstLaunch();
    void WalkMenu();
    void WalkRealm();
    void WalkCourt();
    void WalkEvents();

    void ShowCultures();
    void ShowWorldChoices();
    void ShowSheet(const QString& sheet, HexDestination& hex);
    void ShowBuildings();
    /// Opens the dialog behind each card of the sheet that has not been seen yet.
    void ShowOffers(const QString& kind);
    void ShowBattle();
    void ShowTechnologies();
    void ShowDiplomacy();
    void ShowAds();
    void ShowEvent(GameEvent& event);
    void ShowLastTurn(const QString& outcome);

    void OpenMenu();
    void OpenRealm(std::vector<TechnologyType> technologies);
    void SettleRealm();
    void ClearNotices();
    void MusterArmies();

    void StopAt(const QString& name);
    /// Makes sure that the item of that name has come up.
    void StopAt(const QString& name, const QString& item);
    void Press(const QString& name);
    /// Clicks a button wherever it has been scrolled to.
    void Activate(const QString& name);
    void LookAt(const HexDestination& hex);
    void Tap(const HexDestination& hex);
    void WaitUntil(const std::function<bool()>& condition);
    QStringList ButtonsNamed(const QString& prefix);

    GameDriver& _driver;
    Visitor _visitor;
    QStringList _seenOffers;
};
