#pragma once

#include "engine/scene/Component.h"

#include <boost/describe.hpp>

class CityModifier;
class Fraction;
class UnitSpawner;

struct RebelSpawnerSettings {
    int RebelsCount = 0; ///< The most for one attack; 0 or less is no limit.
};
BOOST_DESCRIBE_STRUCT(RebelSpawnerSettings, (), (RebelsCount))

/// Raises rebels around a city that a spy has struck. The spy's civilisation pays for them.
class RebelSpawner final : public Component {
public:
    void SpawnRebels(const CityModifier& city, Fraction& civilization);

private:
    Inject<UnitSpawner> _unitSpawner;
};
