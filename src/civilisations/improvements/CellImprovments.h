#pragma once

#include "civilisations/improvements/HexUpgrade.h"
#include "engine/records/SerializableDictionary.h"

/// The improvements table. A hex offers its builds in this order.
struct CellImprovments {
    SerializableDictionary<InteractionActionType, const HexUpgrade*> Upgrades;
};
BOOST_DESCRIBE_STRUCT(CellImprovments, (), (Upgrades))
