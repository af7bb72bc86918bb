#pragma once

#include "framework/ui/buttons/SimpleButton.h"

/// One choice of the new game, turned with two arrows. It wraps round at either end.
class NewGameSelector : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(NewGameSelectorBase)

public:
    /// Raised with the position that an arrow has turned to.
    CallbackList<int> Turned;

    /// The positions that the arrows pass through, in order.
    void SetPositions(std::vector<int> positions) { _positions = std::move(positions); }

    /// Shows a position without raising Turned.
    void Set(const Sprite& sprite, int position, std::string_view text);
    void Next() { Turn(1); }
    void Past() { Turn(-1); }

private:
    TEMPLATE_PART(SimpleButton, pastButton)
    TEMPLATE_PART(SimpleButton, nextButton)
    TEMPLATE_VALUE(QString, icon, {})
    TEMPLATE_VALUE(QString, text, {})

    void Awake() override;
    void Turn(int direction);

    std::vector<int> _positions;
    int _currentIndex = 0;
};
