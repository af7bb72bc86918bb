#pragma once

#include <vector>

class HexDestination;

/// The empty land around a hex, nearest first. The search widens ring by ring until it has found as many hexes as
/// are wanted, but never beyond three rings.
std::vector<HexDestination*> FindFreeLand(const HexDestination& centre, int wanted);
