/*
 * Schedules reminders each time the app loses the focus and withdraws them when it gets it back.
 * Initialize fills the texts and creates the platform before it subscribes to focus changes,
 * because the handlers use both. Every return records the hour of the visit, and every departure
 * times the daily reminders by the most visited hour. Notifications from CreateNotification wait
 * in a list of their own and are handed over again at each departure until they are due.
 */
#include "services/notifications/GameNotificationsManager.h"

#include "engine/core/Application.h"
#include "framework/storage/Persistence.h"
#include "framework/text/Locale.h"
#include "framework/text/LocaleKey.h"

using namespace std::chrono;

namespace {

constexpr const char* APP_IDENTIFIER = "games.stonevale.crowns";
constexpr int REMINDER_BADGE = 2;
constexpr hours SAME_DAY_DELAY{8};

// Title and body alternate, in the order of ENotificationType, because TitleIndex works out the
// position from the type's number. A new kind needs its pair at the matching place.
constexpr std::array TEXT_KEYS{"SID_NOTIF_DAY1_T",   "SID_NOTIF_DAY1_D",  "SID_NOTIF_DAY2_T", "SID_NOTIF_DAY2_D",
                               "SID_NOTIF_DAY3_T",   "SID_NOTIF_DAY3_D",  "SID_NOTIF_DAY7_T", "SID_NOTIF_DAY7_D",
                               "SID_NOTIF_8HOURS_T", "SID_NOTIF_8HOURS_D"};

constexpr std::pair<ENotificationType, days> DAILY_REMINDERS[]{{ENotificationType::DAY_NEXT, days{1}},
                                                               {ENotificationType::DAY_2, days{2}},
                                                               {ENotificationType::DAY_3, days{3}},
                                                               {ENotificationType::DAY_7, days{7}}};

// Types count from 1 and texts from 0: DAY_3 is 3, so its title is at 4 and its body at 5.
size_t TitleIndex(ENotificationType type)
{
    return 2 * (static_cast<size_t>(type) - 1);
}

/// Translators write a line break as \n.
std::string Unescaped(std::string_view text)
{
    // The two strings are read in step: the letter at one position stands for the character at the
    // same position in the other.
    constexpr std::string_view LETTERS = "nrt";
    constexpr std::string_view MEANINGS = "\n\r\t";
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        // Moves past the backslash, so the escaped letter is not read twice. An unknown letter
        // stands for itself, which turns a doubled backslash into a single one.
        const size_t known = LETTERS.find(text[++i]);
        plain += known == std::string_view::npos ? text[i] : MEANINGS[known];
    }
    return plain;
}

} // namespace

void GameNotificationsManager::Initialize(const std::string& a_channelName,
                                          std::vector<std::string> a_notificationStrings)
{
    if (Initialized()) {
        Log::Error("NotificationsManager already initialized.");
        return;
    }
    m_notificationTexts = std::move(a_notificationStrings);
    // The localised texts are copied here, so a later change of language does not reach them.
    if (m_notificationTexts.empty()) {
        for (const char* key : TEXT_KEYS)
            m_notificationTexts.push_back(Locale::GetText(key));
    }

    const std::string channelId = a_channelName.empty() ? APP_IDENTIFIER : a_channelName;
    Platform.emplace(Container::Resolve<NotificationService>(),
                     NotificationChannel{channelId, "QuillNotifications", "Game notifications"});
    Application::Get().FocusChanged.Subscribe(*this, &GameNotificationsManager::OnFocusChanged);
    StartRoutine(AskPermission());
}

void GameNotificationsManager::CreateNotification(int a_id, const std::string& a_title, const std::string& a_body,
                                                  LocalTime a_deliveryTime)
{
    // Only queued here; the platform gets it from ScheduleAllNotifications.
    if (RequireInitialized())
        PendingNotifications.push_back({{.Id = a_id, .Title = a_title, .Body = Unescaped(a_body)}, a_deliveryTime});
}

void GameNotificationsManager::CancelAllNotifications()
{
    if (!RequireInitialized())
        return;
    Platform->CancelAllScheduledNotifications();
    // The platform has dropped these too, so the marks are cleared to let the next
    // ScheduleAllNotifications hand them over again.
    for (PendingNotification& pending : PendingNotifications)
        pending.Scheduled = false;
}

void GameNotificationsManager::ScheduleAllNotifications()
{
    for (PendingNotification& pending : PendingNotifications) {
        // An entry whose time has come stays in the list and is passed over.
        if (pending.Scheduled || pending.DeliveryTime <= LocalNow())
            continue;
        Platform->ScheduleNotification(pending.Notification, pending.DeliveryTime);
        pending.Schedule();
    }
}

Routine GameNotificationsManager::AskPermission()
{
    co_await Platform->RequestNotificationPermission();
    // The start counts as a visit as well, once the player has answered.
    OnForegrounding();
}

bool GameNotificationsManager::RequireInitialized() const
{
    if (!Initialized())
        Log::Error("Must call Initialize() first.");
    return Initialized();
}

void GameNotificationsManager::OnFocusChanged(bool hasFocus)
{
    hasFocus ? OnForegrounding() : OnBackgrounding();
}

void GameNotificationsManager::OnForegrounding()
{
    Platform->OnForeground();
    CancelAllNotifications();
    Persistence::AddVisitedTime(LocalNow());
}

void GameNotificationsManager::OnBackgrounding()
{
    const LocalTime now = LocalNow();
    // With 19 as the most visited hour, leaving on Tuesday at 22:10 gives Tuesday 19:00, so the
    // next day's reminder falls on Wednesday at 19:00.
    const LocalTime usualTimeToday = floor<days>(now) + hours{Persistence::GetMostVisitedTime()};
    for (const auto& [type, delay] : DAILY_REMINDERS) {
        if (HasTextsFor(type))
            ScheduleReminder(type, usualTimeToday + delay);
    }
    // The same day's reminder only where the language has a text of its own for it.
    const size_t sameDayTitle = TitleIndex(ENotificationType::HOURS);
    // HasTextsFor must come first, because the index after it is unchecked.
    if (HasTextsFor(ENotificationType::HOURS) && !m_notificationTexts[sameDayTitle].starts_with(LocaleKey::PREFIX))
        ScheduleReminder(ENotificationType::HOURS, now + SAME_DAY_DELAY);
    ScheduleAllNotifications();
}

void GameNotificationsManager::ScheduleReminder(ENotificationType type, LocalTime deliveryTime)
{
    // The type's number is the identifier, so a new reminder replaces the earlier one of its kind.
    // Identifiers 1 to 5 are therefore taken.
    GameNotification reminder{.Id = static_cast<int>(type),
                              .Title = m_notificationTexts.at(TitleIndex(type)),
                              .Body = Unescaped(m_notificationTexts.at(TitleIndex(type) + 1)),
                              .BadgeNumber = REMINDER_BADGE};
    Platform->ScheduleNotification(reminder, deliveryTime);
}

bool GameNotificationsManager::HasTextsFor(ENotificationType type) const
{
    // Tests the body, the later of the two: with eight texts DAY_7 needs index 7 and passes, while
    // HOURS needs 9 and does not.
    return TitleIndex(type) + 1 < m_notificationTexts.size();
}
