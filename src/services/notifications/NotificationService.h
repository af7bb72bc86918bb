#pragma once

#include "engine/core/CallbackList.h"
#include "engine/routines/Routine.h"
#include "framework/utilities/LocalTime.h"

#include <boost/describe.hpp>

#include <optional>
#include <string>

struct GameNotification {
    std::optional<int> Id;
    std::string Title;
    std::string Body;
    std::string Data;
    int BadgeNumber = 0;
};
BOOST_DESCRIBE_STRUCT(GameNotification, (), (Id, Title, Body, Data, BadgeNumber))

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(NotificationChannel, (), (Id, Name, Description))

/// The device's notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// One that fell due while the app runs.
    CallbackList<const GameNotification&> Received;

    virtual void OpenChannel(const NotificationChannel& channel) = 0;

    /// Ends when the player has answered.
    virtual Routine RequestPermission() = 0;

    /// Replaces a scheduled one of the same identifier. Returns the identifier, which it chooses if there is none.
    virtual int Schedule(const GameNotification& notification, LocalTime deliveryTime) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

    /// For those already on display.
    virtual void Dismiss(int id) = 0;
    virtual void DismissAll() = 0;
    virtual void ClearBadge() = 0;

    /// The notification through which the player opened the app.
    virtual std::optional<GameNotification> LastOpened() const = 0;
};
