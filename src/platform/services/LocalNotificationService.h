#pragma once

#include "engine/scene/Component.h"
#include "services/notifications/NotificationService.h"

#include <map>
#include <vector>

struct ScheduledNotification {
    GameNotification Notification;
    std::string DeliveryTime; ///< Local, in the ISO form, which sorts by time.
};
BOOST_DESCRIBE_STRUCT(ScheduledNotification, (), (Notification, DeliveryTime))

/// Keeps the schedule in the data folder and, while the game runs in the background, hands what falls due to the
/// desktop. Nothing is delivered once the game is closed.
class LocalNotificationService final : public Component, public NotificationService {
public:
    static constexpr const char* FILE_NAME = "Notifications.json";

    void OpenChannel(const NotificationChannel& channel) override { _channelName = channel.Name; }
    int Schedule(const GameNotification& notification, LocalTime deliveryTime) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void Dismiss(int id) override;
    void DismissAll() override;

    // A desktop asks for no permission, has no badges, and starts no program from a notification.
    Routine RequestPermission() override { co_return; }
    void ClearBadge() override {}
    std::optional<GameNotification> LastOpened() const override { return std::nullopt; }

private:
    void Awake() override;
    void Load();
    void Store() const;
    Routine DeliverWhenDue();
    void Deliver(const GameNotification& notification);

    std::string _channelName;
    std::vector<ScheduledNotification> _schedule;
    std::map<int, unsigned> _displayed; ///< Our identifiers with the desktop's.
};
