#pragma once

#include "metakit/attributes/AttributeModifier.h"

/// A figure between two bounds. A clamped change stops at a bound; any other pushes the bound along.
struct Attribute {
    int id = 0; ///< 0 is no attribute.
    float minValue = 0;
    float maxValue = 0;
    float currentValue = 0;

    bool IsValid() const { return id != 0; }

    /// False, with an error in the log, for a modifier that is not valid or is meant for another attribute.
    bool ApplyAttributeMF(AttributeModifier modifier);

    void AddValue(float value, bool clamp);
    void MultiplyValue(float value, bool clamp);
    void SetValue(float value, bool clamp);
    void ClampValue(bool clamp);

    bool operator==(const Attribute&) const = default;
};
BOOST_DESCRIBE_STRUCT(Attribute, (), (id, minValue, maxValue, currentValue))
