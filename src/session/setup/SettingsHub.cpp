/*
 * Loads each described field of the static hub from the asset that bears the field's own name,
 * then resets the session choices, binds the hub in the container and loads the tuning values. The
 * order matters: the reset goes through a pointer that the loop has only just filled.
 */
#include "session/setup/SettingsHub.h"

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
#include "session/events/EventsSettings.h"
#include "session/setup/PlayersSettings.h"
#include "session/setup/SessionSettingsContainer.h"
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

EngineStatic<GlobalSOContainer> hub;

template <class T>
void LoadField(T*& field, std::string_view name)
{
    // The asset type follows from the field's pointer type, so a new described pointer field needs
    // an asset of the same name and no further code here. The hub keeps only the address of what
    // Assets returns.
    field = &Assets::Load<T>(std::string(name));
}

} // namespace

void LoadSettingsHub()
{
    records::ForEachField<GlobalSOContainer>([](std::string_view name, auto field) { LoadField(*hub.*field, name); });
    hub->CurrentSessionSettings->Reset();
    Container::BindDevice(*hub);
    TuningBase::LoadAll();
}
