/*
 * Appends each reported event to a file in the data folder as one line of JSON, and sets the file
 * aside once it is full. One object is bound as both the analytics and the social service, so
 * activations go through the same Report as other events.
 */
#include "platform/services/LocalEventLog.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/records/Records.h"
#include "framework/utilities/LocalTime.h"

#include <fstream>

namespace {

struct LoggedEvent {
    std::string Time;
    std::string Event;
    EventParameters Parameters;
};
BOOST_DESCRIBE_STRUCT(LoggedEvent, (), (Time, Event, Parameters))

} // namespace

void LocalEventLog::Report(std::string_view eventName, const EventParameters& parameters)
{
    const std::filesystem::path& folder = Application::Get().DataFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error); // The first activation comes before any other file.
    // A missing file makes file_size return the largest possible number, which passes the size
    // test, so the error has to be checked too, and after the call. A failed rename is let pass,
    // and events go on being added to the full file.
    if (std::filesystem::file_size(folder / FILE_NAME, error) >= FULL_SIZE && !error)
        std::filesystem::rename(folder / FILE_NAME, folder / OLDER_FILE_NAME, error);

    const LoggedEvent event{FormatTime(LocalNow(), ISO_TIME_FORMAT), std::string(eventName), parameters};
    std::ofstream file(folder / FILE_NAME, std::ios::app);
    if (!(file << ToJson(event, JsonLayout::Compact, Dialect::Content) << '\n' << std::flush))
        Log::Error("Could not write to {}", FILE_NAME);
}

void LocalEventLog::Initialize(std::function<void()> onComplete)
{
    _isInitialized = true;
    onComplete();
}

void LocalEventLog::Awake()
{
    Container::Bind<AnalyticsService>(*this);
    Container::Bind<SocialService>(*this);
}
