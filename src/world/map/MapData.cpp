/*
 * Captures the map in the open scene as plain records that can be saved and built again.
 * SetMapData gathers the hexes from MapCreator and the limits from CameraArea, both resolved from
 * the container, so both must exist by then. SetHexes also works alone, as when MapCreator cuts a
 * map to size.
 */
#include "world/map/MapData.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "world/camera/CameraArea.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/MapCreator.h"

HexData HexData::Of(const HexDestination& hex)
{
    const HexCreator& creator = hex.HexCreator();
    HexData data{
        .ID = creator.ID(),
        .IsUnlocked = hex.HexNeighbor().IsUnlocked(),
        .BuildStady = hex.ModifiableHex().ImprovmentModifier().BuildStady(),
        .CellType = creator.CellType(),
        .ResourceType = creator.Resource(),
        .BuildingType = creator.BuildingType(),
        // A hex saved in mid-bounce would come back in the air, out of its neighbours' reach.
        .Position = hex.RestingPosition(),
    };
    // A hex without a city keeps the defaults: all city flags false and no dock.
    if (const CityModifier* city = hex.ModifiableHex().AttachedCity()) {
        data.IsCity = true;
        data.IsCapital = city->IsCapital();
        data.IsBarbarian = city->IsBarbarians();
        data.IsVisible = city->IsVisialbe();
        // The dock is stored by ID, since a pointer would mean nothing after a reload.
        if (const HexDestination* dock = city->BarbariansDock())
            data.BarbariansDock = dock->HexCreator().ID();
    }
    return data;
}

void CameraAreaData::SetOf(const CameraArea& area)
{
    *this = {.XMin = area.ClampXMin, .XMax = area.ClampXMax, .ZMin = area.ClampZMin, .ZMax = area.ClampZMax};
}

void MapData::SetMapData()
{
    SetHexes();
    SetCameraArea();
    IsCreated = true;
}

void MapData::SetHexes()
{
    HexesPairs.Clear();
    // Follows the order of Hexes(), so a map rebuilt from this record makes its hexes in the same
    // order.
    for (const HexNeighbor* hex : Container::Resolve<MapCreator>().Hexes())
        HexesPairs.FastAdd(hex->ModifiableHex().HexCreator().ID(), HexData::Of(hex->HexDestination()));
}

void MapData::SetCameraArea()
{
    CameraAreaData.SetOf(Container::Resolve<CameraArea>());
}
