/*
 * Holds the waiting notifications in memory and writes the list to a file after each change, so
 * that the schedule outlives a restart. A routine started in Awake looks at the list every second
 * and hands what is due to Deliver. Deliver raises Received, and without focus it first calls the
 * desktop over D-Bus, keeping the identifier it answers with so that Dismiss can close the
 * notification later.
 */
#include "platform/services/LocalNotificationService.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/records/Records.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

constexpr float SECONDS_BETWEEN_CHECKS = 1;
// The bus call blocks its thread, so this is the longest that a desktop which does not answer can
// hold up a frame.
constexpr int DESKTOP_PATIENCE_MS = 500;
constexpr int USUAL_DISPLAY_TIME = -1;

std::filesystem::path SchedulePath()
{
    return Application::Get().DataFolder / LocalNotificationService::FILE_NAME;
}

QDBusMessage CallDesktop(const QString& method, const QVariantList& arguments)
{
    const QString service = "org.freedesktop.Notifications";
    QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, DESKTOP_PATIENCE_MS);
}

} // namespace

int LocalNotificationService::Schedule(const GameNotification& notification, LocalTime deliveryTime)
{
    // One above the highest identifier still waiting, and at least 1: with 3 and 7 in the schedule
    // the next is 8, with an empty one it is 1.
    int unusedId = 1;
    for (const ScheduledNotification& entry : _schedule)
        unusedId = std::max(unusedId, entry.Notification.Id.value_or(0) + 1);
    const int id = notification.Id.value_or(unusedId);

    // Scheduling under an identifier that is already waiting replaces the earlier entry. Without
    // this both would be delivered.
    Cancel(id);
    _schedule.push_back({notification, FormatTime(deliveryTime, ISO_TIME_FORMAT)});
    _schedule.back().Notification.Id = id;
    Store();
    return id;
}

void LocalNotificationService::Cancel(int id)
{
    if (std::erase_if(_schedule, [id](const ScheduledNotification& entry) { return entry.Notification.Id == id; }) > 0)
        Store();
}

void LocalNotificationService::CancelAll()
{
    if (!std::exchange(_schedule, {}).empty())
        Store();
}

void LocalNotificationService::Dismiss(int id)
{
    // Extracting forgets the entry whether or not the desktop answers. DismissAll relies on that:
    // its loop ends because each call makes the map smaller.
    if (const auto displayed = _displayed.extract(id))
        CallDesktop("CloseNotification", {displayed.mapped()});
}

void LocalNotificationService::DismissAll()
{
    while (!_displayed.empty())
        Dismiss(_displayed.begin()->first);
}

void LocalNotificationService::Awake()
{
    Container::Bind<NotificationService>(*this);
    Load();
    StartRoutine(DeliverWhenDue());
}

void LocalNotificationService::Load()
{
    try {
        if (const std::optional<std::string> text = ReadFile(SchedulePath()))
            _schedule = FromJson<std::vector<ScheduledNotification>>(*text, FILE_NAME);
    } catch (const RecordError& error) {
        // The schedule is assigned only after the whole text has been read, so a broken file
        // leaves it empty and the game still starts.
        Log::Error("{}", error.what());
        KeepAsCorrupt(SchedulePath());
    }
}

void LocalNotificationService::Store() const
{
    try {
        WriteFileAtomically(SchedulePath(), ToJson(_schedule));
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
}

Routine LocalNotificationService::DeliverWhenDue()
{
    while (true) {
        co_await RealSeconds{SECONDS_BETWEEN_CHECKS};
        // Takes one notification a check, the earliest first, so three that fell due while the
        // game was closed go out over about three seconds.
        const auto first = std::ranges::min_element(_schedule, {}, &ScheduledNotification::DeliveryTime);
        if (first == _schedule.end() || first->DeliveryTime > FormatTime(LocalNow(), ISO_TIME_FORMAT))
            continue;
        // A copy, since erasing destroys the entry. Removing and storing come before delivery, so
        // listeners to Received may change the schedule, and a restart does not deliver the same
        // notification again.
        const GameNotification notification = first->Notification;
        _schedule.erase(first);
        Store();
        Deliver(notification);
    }
}

void LocalNotificationService::Deliver(const GameNotification& notification)
{
    if (!Application::Get().HasFocus) {
        // The desktop expects these arguments in this order and of these types; 0U, the identifier
        // of a notification to replace, asks for a new one.
        const QDBusReply<unsigned> reply = CallDesktop(
            "Notify", {QString::fromStdString(_channelName), 0U, QString(), QString::fromStdString(notification.Title),
                       QString::fromStdString(notification.Body), QStringList(), QVariantMap(), USUAL_DISPLAY_TIME});
        if (reply.isValid() && notification.Id)
            _displayed[*notification.Id] = reply.value();
    }
    Received.Raise(notification);
}
