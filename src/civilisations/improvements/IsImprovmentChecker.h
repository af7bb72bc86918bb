#pragma once

#include "civilisations/improvements/InteractionActionType.h"

class HexCreator;

/// Tells a working building from an action, ruins or a wreck.
class IsImprovmentChecker {
public:
    static bool Check(InteractionActionType type);
    static bool Check(const HexCreator& hex);
};
