#pragma once

#include "services/ads/IntersCounter.h"

/// Keeps ad breaks out of the menu, the loading screen and the tutorial, and away from a question on screen.
class IntersCounter_Hex final : public IntersCounter {
    bool CustomShowInterCondition() const override;
};
