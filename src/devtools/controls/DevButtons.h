#pragma once

#include "framework/ui/base/UiRoot.h"
#include "framework/ui/buttons/SimpleButton.h"

/// Adds a button to a row or a list that lays its children out.
inline SimpleButton& AddDevButton(QQuickItem& parent, std::string_view name, std::string_view caption,
                                  std::function<void()> action)
{
    auto& button = UiRoot::Create<SimpleButton>("DevButton", parent);
    button.setObjectName(ToQt(name));
    button.SetButton(caption, std::move(action));
    return button;
}
