#pragma once

#include "framework/ui/base/Widget.h"

#include <optional>

/// Sends a reward to its counter as a handful of icons, and goes when the last has arrived.
class UIResVFXBunchAsync : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Takes the amount of the item, if there is one. Ends when every icon is on its way.
    Routine Init(std::optional<int> amount, std::string iconPath, Handle<Widget> destination, Vec2 startPos,
                 float scale);

private:
    TEMPLATE_VALUE(QString, resVFXAsyncAddressablePath, "UIResVFXAsync")
};
