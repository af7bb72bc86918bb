#pragma once

#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/ShowHidePanel.h"

class SelectionInputs;
struct Standing;

/// One civilisation's line of the leaderboard.
class LeaderboardRaw : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(LeaderboardRawBase)

public:
    /// The row grows in after `delay` real seconds.
    void Set(const Standing& standing, int place, float delay);

private:
    TEMPLATE_VALUE(QString, place, {})
    TEMPLATE_VALUE(QString, playerName, {})
    TEMPLATE_VALUE(QString, civilizationName, {})
    TEMPLATE_VALUE(QString, points, {})
    TEMPLATE_VALUE(QString, icon, {})
    TEMPLATE_VALUE(bool, isHuman, false)
};

/// The end of the game: everyone by rank, and the way back to the menu.
class FinalLeaderboard : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(FinalLeaderboardBase)

public:
    /// Locks the game at once, and opens after `delay` seconds.
    void Show(float delay);
    void Continue();

private:
    TEMPLATE_PART(ShowHidePanel, showHidePanel)
    TEMPLATE_PART(QQuickItem, grid)
    TEMPLATE_PART(SimpleButton, continueButton)
    TEMPLATE_VALUE(qreal, rawsDelay, 0.25)
    TEMPLATE_VALUE(bool, hasWon, false)

    void Awake() override;
    void Open();

    Inject<SelectionInputs> _selectionInputs;
};
