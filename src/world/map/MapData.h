#pragma once

#include "civilisations/improvements/InteractionActionType.h"
#include "engine/maths/Maths.h"
#include "engine/records/SerializableDictionary.h"
#include "world/hexes/CellType.h"
#include "world/hexes/ResourceType.h"

#include <string>

class CameraArea;
class HexDestination;

/// The height of every hex that is neither bouncing nor raised.
inline constexpr float HEX_RESTING_HEIGHT = 0.3F;
/// The distance between the centres of two neighbouring hexes, in a row and from row to row.
inline constexpr float HEX_SPACING = 1.7320508F;
/// How far apart rows of hexes lie. Every second row is shifted by half a hex.
inline constexpr float HEX_ROW_SPACING = 1.5F;

struct HexData {
    std::string ID;
    std::string BarbariansDock; ///< The ID of the hex where a camp launches its ships, or empty.
    bool IsCity = false;
    bool IsCapital = false;
    bool IsBarbarian = false;
    bool IsVisible = false;  ///< Computer players march on a neutral city only when it is visible.
    bool IsUnlocked = false; ///< The fog has been lifted.
    int BuildStady = 0;
    ::CellType CellType = ::CellType::None;
    ::ResourceType ResourceType = ::ResourceType::None;
    InteractionActionType BuildingType = InteractionActionType::None;
    Vec3 Position{0};

    static HexData Of(const HexDestination& hex);

    bool operator==(const HexData&) const = default;
};
BOOST_DESCRIBE_STRUCT(HexData, (),
                      (ID, BarbariansDock, IsCity, IsCapital, IsBarbarian, IsVisible, IsUnlocked, BuildStady, CellType,
                       ResourceType, BuildingType, Position))

/// The rectangle that the camera's focus stays in.
struct CameraAreaData {
    float XMin = 0;
    float XMax = 0;
    float ZMin = 0;
    float ZMax = 0;

    void SetOf(const CameraArea& area);

    bool operator==(const CameraAreaData&) const = default;
};
BOOST_DESCRIBE_STRUCT(CameraAreaData, (), (XMin, XMax, ZMin, ZMax))

/// A whole map: what a compiled map holds, and the first part of a saved session.
struct MapData {
    SerializableDictionary<std::string, HexData> HexesPairs; ///< By ID, in the order in which the hexes are made.
    ::CameraAreaData CameraAreaData;
    bool IsCreated = false;

    /// Fills the record from the map in the open scene.
    void SetMapData();
    void SetHexes();
    void SetCameraArea();

    bool operator==(const MapData&) const = default;
};
BOOST_DESCRIBE_STRUCT(MapData, (), (HexesPairs, CameraAreaData, IsCreated))
