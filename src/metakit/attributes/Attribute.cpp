/*
 * Applies a modifier to an attribute in steps: ApplyAttributeMF checks it, reads its clamp flag
 * and picks the arithmetic by type. Sums and products end in SetValue, which stores the result and
 * lets ClampValue reconcile it with the bounds. A refused modifier leaves the attribute as it was.
 */
#include "metakit/attributes/Attribute.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

bool RefuseModifier()
{
    Log::Error("ApplyAttributeMF -> Bad Parameters!");
    return false;
}

} // namespace

bool Attribute::ApplyAttributeMF(AttributeModifier modifier)
{
    if (!AttributeModifiersStatics::IsValid(modifier))
        return RefuseModifier();
    if (modifier.attribute != id) {
        Log::Error("Trying to apply wrong modifier to the attribute!  MF: {0}  ATTRIB: {1} ", modifier.attribute, id);
        return RefuseModifier();
    }

    const bool clamp = AttributeModifiersStatics::ClampAttribute(modifier);
    switch (modifier.type) {
    case EModifierType::ADD: AddValue(modifier.value, clamp); return true;
    case EModifierType::MULTIPLY: MultiplyValue(modifier.value, clamp); return true;
    case EModifierType::SET: SetValue(modifier.value, clamp); return true;
    // IsValid has already turned NONE away. This catches numbers outside the enum, which effect
    // texts can produce.
    default: return RefuseModifier();
    }
}

void Attribute::AddValue(float value, bool clamp)
{
    SetValue(currentValue + value, clamp);
}

void Attribute::MultiplyValue(float value, bool clamp)
{
    // A factor of 0 is logged and changes neither the value nor the bounds. Revert has no inverse
    // for it either.
    if (value == 0)
        Log::Error("Multiply attribute bu 0 is not allowed yet:)");
    else
        SetValue(currentValue * value, clamp);
}

void Attribute::SetValue(float value, bool clamp)
{
    currentValue = value;
    ClampValue(clamp);
}

void Attribute::ClampValue(bool clamp)
{
    // With bounds 0 and 100 and a value of 90, adding 30 clamped gives 100. Unclamped it gives
    // 120, and maxValue becomes 120 too.
    if (clamp) {
        currentValue = currentValue < minValue ? minValue : std::min(currentValue, maxValue);
    } else {
        minValue = std::min(minValue, currentValue);
        maxValue = std::max(maxValue, currentValue);
    }
}
