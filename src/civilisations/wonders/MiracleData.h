#pragma once

#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "engine/core/Handle.h"
#include "engine/records/SerializableDictionary.h"

#include <string>

class CityModifier;
class Fraction;
class HexDestination;

/// A wonder that has been started. Only its type and its hex's ID survive a save.
struct MiracleData {
    Handle<HexDestination> Hex;
    const ::HexUpgrade* HexUpgrade = nullptr;
    Handle<CityModifier> CityOwner;
    Handle<Fraction> Owner; ///< None while no territory covers the hex.
    InteractionActionType MiracleType = InteractionActionType::None;
    std::string HexID;

    /// The wonder on that hex, belonging to whoever holds the hex now.
    static MiracleData Of(const ::HexUpgrade& wonder, HexDestination& hex);

    const HexUpgradeFeature& Feature() const;
};
BOOST_DESCRIBE_STRUCT(MiracleData, (), (Hex, HexUpgrade, CityOwner, Owner, MiracleType, HexID))

struct SerializableMiracle {
    SerializableDictionary<InteractionActionType, MiracleData> Miracle;
};
BOOST_DESCRIBE_STRUCT(SerializableMiracle, (), (Miracle))

/// How far a wonder has come.
class MiracleUtility {
public:
    static float GetProgression(const MiracleData& miracle);
    static bool IsCompleted(const MiracleData& miracle);
    /// "3/5".
    static std::string GetProgressionInfo(const MiracleData& miracle);
};
