#include "check-content/Rules.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/ai/AISettings.h"
#include "civilisations/ai/AITechnologyOrder.h"
#include "civilisations/ai/BarbariansSettings.h"
#include "civilisations/cities/CitiesSettings.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/cultures/Fractions.h"
#include "civilisations/diplomacy/DiplomacySettings.h"
#include "civilisations/diplomacy/OfferSettings.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/statuses/FractionStatus.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "civilisations/technology/TechnologyTree.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "civilisations/wonders/MiracleSettings.h"
#include "engine/assets/Assets.h"
#include "framework/utilities/ListSupport.h"
#include "session/events/EventsSettings.h"
#include "session/setup/PlayersSettings.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/setup/SettingsHub.h"
#include "session/turns/FinalSettings.h"
#include "session/turns/MaintenanceRewardSettings.h"
#include "session/turns/TimeManager.h"
#include "session/tutorial/TutorialSettings.h"
#include "world/combat/SpySettings.h"
#include "world/map/MapsContainer.h"
#include "world/movement/UnitsSettings.h"
#include "world/units/UnitsContainer.h"
#include "world/units/UnitsProgression.h"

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
    {"prices", CheckPrices},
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

/// Names each fault of reading that is new. False once a try succeeds or meets a fault that it has met before.
template <class Work>
bool FailsAnew(Work work, std::vector<std::string>& faults, Findings& findings)
{
    try {
        work();
        return false;
    } catch (const std::exception& error) {
        if (Contains(faults, error.what()))
            return false;
        faults.emplace_back(error.what());
        // What is not JSON at all has been named with the files.
        const bool isNamed = Contains(findings.Lines(), fmt::format("files: {}", error.what()));
        if (!isNamed)
            findings.Add("settings", "{}", error.what());
        return true;
    }
}

/// Reads every asset that the settings hub and the components name. An asset is kept before it is read, so the next
/// try passes over one that failed, or whose field named a file that is not JSON, and meets the next broken file: a
/// content author learns of them all in one run.
bool LoadSettings(Findings& findings)
{
    std::vector<std::string> faults;
    records::ForEachField<GlobalSOContainer>([&](std::string_view name, auto field) {
        using Asset = std::remove_pointer_t<std::remove_cvref_t<decltype(GlobalSOContainer{}.*field)>>;
        while (FailsAnew([name] { Assets::Load<Asset>(std::string(name)); }, faults, findings)) {
        }
    });
    while (FailsAnew(TuningBase::LoadAll, faults, findings)) {
    }
    // The hub's own setting up needs whole assets.
    return faults.empty() && Attempt("settings", findings, LoadSettingsHub);
}

} // namespace

Findings CheckContent()
{
    Findings findings;
    CheckFiles(findings);
    if (!LoadSettings(findings)) {
        findings.Add("settings", "the rules are applied once every file can be read");
        return findings;
    }

    for (const Topic& topic : TOPICS)
        Attempt(topic.Name, findings, [&] { topic.Check(GlobalSOContainer::Instance(), findings); });
    return findings;
}
