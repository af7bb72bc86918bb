#include "app/GlobalSOContainer.h"
#include "engine/Engine.h"
#include "engine/records/Records.h"
#include "session/save/SaveCheck.h"
#include "session/save/SessionData.h"
#include "session/setup/SettingsHub.h"

#include <cstdlib>

namespace {

void StartEngineOnce()
{
    // Never destroyed: the engine's statics are gone before a static engine would be.
    static const Engine* engine = nullptr;
    if (!engine) {
        engine = new Engine({});
        LoadSettingsHub();
    }
}

} // namespace

/// Any bytes are either refused with a RecordError, or are a session that is still one when it is saved again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    StartEngineOnce();
    SessionData session;
    try {
        session = ReadSave(std::string(data, data + size), "JSON", GlobalSOContainer::Instance());
    } catch (const RecordError&) {
        return 0;
    }

    const std::string saved = ToJson(session);
    const SessionData again = ReadSave(saved, "JSON", GlobalSOContainer::Instance());
    if (ToJson(again) != saved)
        std::abort();
    return 0;
}
