#pragma once

#include "engine/scene/Component.h"
#include "services/notifications/GameNotificationsPlatform.h"

#include <optional>
#include <string>
#include <vector>

/// The numbers are the notifications' identifiers.
enum class ENotificationType { DAY_NEXT = 1, DAY_2, DAY_3, DAY_7, HOURS, ALL };

struct PendingNotification {
    GameNotification Notification;
    LocalTime DeliveryTime;
    bool Scheduled = false;

    void Schedule() { Scheduled = true; }
};

/// Invites the player back: it schedules reminders when the app loses the focus and cancels them when it returns.
class GameNotificationsManager final : public Component {
public:
    /// The texts are a title and a body for each kind of reminder; without them, the localised ones are used.
    /// A kind without its two texts is not sent.
    void Initialize(const std::string& a_channelName, std::vector<std::string> a_notificationStrings = {});
    bool Initialized() const { return Platform.has_value(); }

    /// A further notification, scheduled whenever the app is left before its time.
    void CreateNotification(int a_id, const std::string& a_title, const std::string& a_body, LocalTime a_deliveryTime);
    void CancelAllNotifications();
    void ScheduleAllNotifications();

private:
    Routine AskPermission();
    bool RequireInitialized() const;
    void OnFocusChanged(bool hasFocus);
    void OnForegrounding();
    void OnBackgrounding();
    void ScheduleReminder(ENotificationType type, LocalTime deliveryTime);
    /// Its title and its body.
    bool HasTextsFor(ENotificationType type) const;

    std::optional<GameNotificationsPlatform> Platform;
    std::vector<PendingNotification> PendingNotifications;
    std::vector<std::string> m_notificationTexts;
};
