#pragma once

#include "engine/assets/Sprite.h"

#include <functional>
#include <string>

enum class FractionStatusType;
enum class InteractionActionType;

enum class SideNotificationType { Miracle };

/// One of the three texts of the tip that a side notice opens.
struct CloudTipContent {
    std::string Text;

    bool Exists() const { return !Text.empty(); }
};

/// A lasting notice at the side of the screen. Its sender keeps it, and sends it again after each change.
struct SideNotificationInfo {
    using ClickAction = std::function<void(const SideNotificationInfo&)>;

    SideNotificationInfo(Sprite icon, ClickAction onClick, int order, bool hasProgress, float progress);

    std::string ID;
    ClickAction OnClick;
    Sprite Icon;
    ::SideNotificationType SideNotificationType = ::SideNotificationType::Miracle;
    int Order = 0; ///< Lower comes first.
    bool HasProgressBar = false;
    float Progress = 0;
    CloudTipContent BottomRightConent;
    CloudTipContent TopContent;
    CloudTipContent BottomContent;

    /// What the notice is about; only its sender reads these.
    ::InteractionActionType InteractionActionType{};
    ::FractionStatusType FractionStatusType{};
};

/// The column of lasting notices: the human's statuses and unfinished wonders.
class SideNoticesPort {
public:
    virtual ~SideNoticesPort() = default;

    /// Shows a copy of the notice, in place of the one with the same ID if there is one.
    virtual void Send(const SideNotificationInfo& info) = 0;
    /// Does nothing for a notice that was never sent.
    virtual void Remove(const SideNotificationInfo& info) = 0;
};
