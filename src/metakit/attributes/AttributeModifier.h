#pragma once

#include <boost/describe.hpp>

#include <span>

enum class EModifierType { NONE, ADD, MULTIPLY, SET };
BOOST_DESCRIBE_ENUM(EModifierType, NONE, ADD, MULTIPLY, SET)

/// Bits. Only CLAMP changes the arithmetic; the others are carried along for listeners.
enum class EPayloadFlags {
    NONE = 0,
    CLAMP = 1,
    CRIT = 2,
    FIRE = 4,
    ICE = 8,
    TBA = 16,
    TBA_2 = 32,
    TBA_3 = 64,
    TBA_4 = 128,
};
BOOST_DESCRIBE_ENUM(EPayloadFlags, NONE, CLAMP, CRIT, FIRE, ICE, TBA, TBA_2, TBA_3, TBA_4)

constexpr EPayloadFlags operator|(EPayloadFlags one, EPayloadFlags other)
{
    return static_cast<EPayloadFlags>(static_cast<int>(one) | static_cast<int>(other));
}

/// One change to one attribute. The default is the empty modifier, which changes nothing.
struct AttributeModifier {
    static constexpr int NO_ATTRIBUTE = -1;

    int attribute = 0;
    EModifierType type = EModifierType::NONE;
    float value = 0;
    EPayloadFlags flags = EPayloadFlags::NONE;

    bool operator==(const AttributeModifier&) const = default;
};

class AttributeModifiersStatics {
public:
    static bool IsValid(AttributeModifier modifier);
    static bool ClampAttribute(AttributeModifier modifier);
    static bool Crit(AttributeModifier modifier);

    /// Two additions are summed and anything else is multiplied. What does not combine gives the empty modifier.
    static AttributeModifier Combine(AttributeModifier one, AttributeModifier two);
    static AttributeModifier Combined(AttributeModifier modifier, std::span<const AttributeModifier> list);

    /// The modifier that undoes it. One that cannot be undone is logged and comes back as it is.
    static AttributeModifier Revert(AttributeModifier modifier);
};
