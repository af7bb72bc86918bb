/*
 * Opens the channel on construction, then forwards requests to the notification service and raises
 * NotificationReceived for whatever the service reports, until Dispose.
 */
#pragma once

#include "services/notifications/NotificationService.h"

/// The game's channel in the notification service.
class GameNotificationsPlatform : public Mortal {
public:
    GameNotificationsPlatform(NotificationService& service, const NotificationChannel& channel) : _service(service)
    {
        service.OpenChannel(channel);
        // The listener captures this object, so it has to stay where it was built while the
        // subscription lasts.
        _listening = service.Received.Subscribe(
            *this, [this](const GameNotification& notification) { NotificationReceived.Raise(notification); });
    }

    CallbackList<const GameNotification&> NotificationReceived;

    static GameNotification CreateNotification() { return {}; }

    void ScheduleNotification(GameNotification& gameNotification, LocalTime deliveryTime)
    {
        // The identifier goes back into the caller's notification, so that scheduling the same
        // object again replaces the first one, even if the service chose the number.
        gameNotification.Id = _service.Schedule(gameNotification, deliveryTime);
    }

    void CancelNotification(int notificationId) { _service.Cancel(notificationId); }
    void CancelAllScheduledNotifications() { _service.CancelAll(); }
    void DismissNotification(int notificationId) { _service.Dismiss(notificationId); }
    void DismissAllDisplayedNotifications() { _service.DismissAll(); }
    Routine RequestNotificationPermission() { return _service.RequestPermission(); }
    std::optional<GameNotification> GetLastNotification() const { return _service.LastOpened(); }
    void OnForeground() { _service.ClearBadge(); }
    void Dispose() { _listening.Cancel(); }

private:
    // Held by reference: the service must outlive this object.
    NotificationService& _service;
    Subscription _listening;
};
