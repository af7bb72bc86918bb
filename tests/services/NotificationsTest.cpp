/*
 * Checks which reminders GameNotificationsManager schedules when the player leaves the app, for
 * what time, and that they go when the player returns. Tray stands in for the system's
 * notification service and keeps them by identifier. Leave runs a whole session from a restart to
 * the loss of focus, after which a test reads the tray.
 */
#include "engine/core/Application.h"
#include "framework/storage/Persistence.h"
#include "services/notifications/GameNotificationsManager.h"
#include "support/EngineTest.h"

#include <map>

using namespace std::chrono;
using testing::IsEmpty;

namespace {

/// Keeps what is scheduled, by identifier.
struct Tray : NotificationService {
    std::map<int, std::pair<GameNotification, LocalTime>> Scheduled;
    int BadgeClears = 0;

    void OpenChannel(const NotificationChannel&) override {}
    Routine RequestPermission() override { co_await NextFrame{}; }
    int Schedule(const GameNotification& notification, LocalTime deliveryTime) override
    {
        // A notification without an identifier throws here, and one with an identifier already in
        // use replaces the earlier.
        const int id = notification.Id.value();
        Scheduled[id] = {notification, deliveryTime};
        return id;
    }
    void Cancel(int id) override { Scheduled.erase(id); }
    void CancelAll() override { Scheduled.clear(); }
    void Dismiss(int) override {}
    void DismissAll() override {}
    void ClearBadge() override { ++BadgeClears; }
    std::optional<GameNotification> LastOpened() const override { return std::nullopt; }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& [id, scheduled] : Scheduled)
            ids.push_back(id);
        return ids;
    }
};

/// The tray is a base so that it outlives the engine.
class Reminders : protected Tray, public EngineTest {
protected:
    void Leave(std::vector<std::string> texts)
    {
        Restart();
        Time::SetWall(sys_days{2030y / January / 10} + 15h + 40min); // Held still.
        // The tray outlives the restart, so what the last case left in it is dropped before the
        // new manager starts.
        Scheduled.clear();
        BadgeClears = 0;
        Container::BindDevice<NotificationService>(*this);
        SceneObject::Create("Reminders").Add<GameNotificationsManager>().Initialize("channel", std::move(texts));
        Step(2);
        Application::Get().SetFocus(false);
    }
};

} // namespace

TEST_F(Reminders, EachKindNeedsItsTextsAndTheSameDayOneATranslatedTitle)
{
    // The texts come in pairs of title and body, one pair for each kind. Five texts make two whole
    // pairs and so two reminders, eight make four. With no texts at all the first four still go
    // out, but the fifth, for the same day, does not.
    const std::vector<std::string> all{"Day", R"(Come\nback)", "2", "2", "3", "3", "7", "7", "Soon", "Soon"};
    const struct {
        std::vector<std::string> texts;
        std::vector<int> ids;
    } cases[] = {
        {all, {1, 2, 3, 4, 5}},
        {{}, {1, 2, 3, 4}},
        {{all.begin(), all.begin() + 5}, {1, 2}},
        {{all.begin(), all.begin() + 8}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        Leave(c.texts);
        EXPECT_EQ(Ids(), c.ids);
    }

    Leave(all);
    const LocalTime usualTime = floor<days>(LocalNow()) + hours{Persistence::GetMostVisitedTime()};
    // The raw string holds a backslash and an n, which must arrive as a real line break.
    EXPECT_EQ(Scheduled[1].first.Body, "Come\nback");
    EXPECT_EQ(Scheduled[1].first.BadgeNumber, 2);
    EXPECT_EQ(Scheduled[1].second, usualTime + days{1});
    EXPECT_EQ(Scheduled[4].second, usualTime + days{7});
    // The clock stands at 15:40, so this one is due at 23:40, whatever the usual hour is.
    EXPECT_EQ(Scheduled[5].second, LocalNow() + hours{8});

    Application::Get().SetFocus(true);
    EXPECT_THAT(Scheduled, IsEmpty());
    // Leave set the count to 0 before the manager was created, so both clears fall between its
    // start and the return of focus.
    EXPECT_EQ(BadgeClears, 2);
}
