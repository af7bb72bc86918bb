#pragma once

#include "engine/core/Handle.h"

#include <string>
#include <vector>

/// Checks after every step what must always hold in a game, and that each save is written. Each breach is reported as a
/// fault.
class Referee final : public Mortal {
public:
    /// Follows the session that is running.
    Referee();

    static std::vector<std::string> FindBreaches();
    /// A fault when the last save could not be written.
    static void CheckSave();
};
