#include "check-content/Rules.h"

#include "app/GlobalSOContainer.h"
#include "engine/assets/Assets.h"
#include "session/setup/SettingsHub.h"

namespace {

struct Topic {
    const char* Name;
    void (*Check)(const GlobalSOContainer& settings, Findings& findings);
};

constexpr Topic TOPICS[] = {
    {"cultures", CheckCultures},
    {"statuses", CheckStatuses},
    {"improvements", CheckImprovements},
    {"units", CheckUnits},
    {"technologies", CheckTechnologies},
    {"computer players", CheckComputerPlayers},
    {"events", CheckEvents},
    {"epochs", CheckEpochs},
    {"maps", CheckMaps},
    {"the tutorial's session", CheckTutorialSession},
    // Last, since they see only what has been read by then.
    {"texts", CheckTexts},
    {"mentions", CheckMentions},
};

/// Content so broken that it throws ends its own topic only.
template <class Work>
bool Attempt(const char* topic, Findings& findings, Work work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        findings.Add(topic, "{}", error.what());
        return false;
    }
}

} // namespace

Findings CheckContent()
{
    Findings findings;
    if (!Attempt("settings", findings, LoadSettingsHub))
        return findings;

    for (const Topic& topic : TOPICS)
        Attempt(topic.Name, findings, [&] { topic.Check(GlobalSOContainer::Instance(), findings); });
    return findings;
}
