/*
 * Checks, merges and inverts modifiers without any state of its own. Modifiers are passed by
 * value, so the caller's stay unchanged. Combine answers a pair it refuses with the default
 * modifier, which IsValid rejects, so a refusal can be detected afterwards.
 */
#include "metakit/attributes/AttributeModifier.h"

#include "engine/core/Log.h"
#include "engine/records/Enums.h"

#include <numeric>

bool AttributeModifiersStatics::IsValid(AttributeModifier modifier)
{
    // A default modifier names attribute 0, not NO_ATTRIBUTE, and is rejected for its type NONE.
    return modifier.attribute != AttributeModifier::NO_ATTRIBUTE && modifier.type != EModifierType::NONE;
}

bool AttributeModifiersStatics::ClampAttribute(AttributeModifier modifier)
{
    // The bit is set if adding it changes nothing: flags 3 | 1 is still 3, but 2 | 1 becomes 3, so
    // 2 has no CLAMP.
    return (modifier.flags | EPayloadFlags::CLAMP) == modifier.flags;
}

bool AttributeModifiersStatics::Crit(AttributeModifier modifier)
{
    return (modifier.flags | EPayloadFlags::CRIT) == modifier.flags;
}

AttributeModifier AttributeModifiersStatics::Combine(AttributeModifier one, AttributeModifier two)
{
    if (!IsValid(one) || !IsValid(two) || one.attribute != two.attribute)
        return {};
    if (one.type == EModifierType::SET || two.type == EModifierType::SET) {
        Log::Error("Don't allow to combine SET type Attribute Modifiers!");
        return {};
    }
    const bool isSum = one.type == EModifierType::ADD && two.type == EModifierType::ADD;
    // The result keeps the type of the first modifier and the flags of both. ADD 10 with ADD 5
    // gives ADD 15, and ADD 10 with MULTIPLY 2 gives ADD 20.
    return {one.attribute, one.type, isSum ? one.value + two.value : one.value * two.value, one.flags | two.flags};
}

AttributeModifier AttributeModifiersStatics::Combined(AttributeModifier modifier,
                                                      std::span<const AttributeModifier> list)
{
    // Folds the list from left to right. One entry that does not combine makes the result empty,
    // and it stays empty, since an empty modifier combines with nothing. An empty list returns the
    // modifier itself.
    return IsValid(modifier) ? std::accumulate(list.begin(), list.end(), modifier, Combine) : modifier;
}

// Inverts just the value and keeps attribute, type and flags: ADD 5 becomes ADD -5, and MULTIPLY 4
// becomes MULTIPLY 0.25.
AttributeModifier AttributeModifiersStatics::Revert(AttributeModifier modifier)
{
    if (!IsValid(modifier))
        return modifier;
    if (modifier.type == EModifierType::ADD)
        modifier.value = -modifier.value;
    else if (modifier.type != EModifierType::MULTIPLY)
        Log::Error("Unable to generate Revert for AttributeModifier type: {0}", EnumName(modifier.type));
    else if (modifier.value == 0)
        Log::Error("Multiply value is 0!");
    else
        modifier.value = 1 / modifier.value;
    return modifier;
}
