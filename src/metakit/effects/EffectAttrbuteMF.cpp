/*
 * Reads modifiers from the payload texts of an effect and applies them to an attribute set.
 * Parsing happens once, in the constructor. OnAdd then applies the parsed list, and OnRemove
 * applies the revert of each entry.
 */
#include "metakit/effects/EffectAttrbuteMF.h"

#include "engine/records/Enums.h"
#include "framework/text/StringUtility.h"
#include "metakit/attributes/AttributeSet.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

std::string_view Trimmed(std::string_view text)
{
    // For a text of spaces alone the search gives npos, which min cuts to the full length. In the
    // next line npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trimmed(text);
    // from_chars does not accept a leading plus, so "+5" needs it removed.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "5x" is refused. from_chars also reads "inf" and "nan" as
    // floats, and isfinite turns those away.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template <class E>
std::optional<E> ParseNameOrNumber(std::string_view text)
{
    // A number is cast without a check against the declared names. For flags this lets "3" stand
    // for CLAMP and CRIT together, and for types it can give a value outside the enum.
    if (const std::optional<int> number = ParseNumber<int>(text))
        return static_cast<E>(*number);
    return ParseEnum<E>(Trimmed(text));
}

EPayloadFlags ParseFlags(std::string_view text)
{
    EPayloadFlags flags = EPayloadFlags::NONE;
    for (const std::string& name : Split(text, ',')) {
        const std::optional<EPayloadFlags> flag = ParseNameOrNumber<EPayloadFlags>(name);
        // One unreadable flag discards the others too, instead of keeping part of the list.
        if (!flag)
            return EPayloadFlags::NONE;
        flags = flags | *flag;
    }
    return flags;
}

} // namespace

EffectAttrbuteMF::EffectAttrbuteMF(EffectData data) : AEffect(std::move(data))
{
    for (const std::string& text : m_data.payload) {
        const AttributeModifier modifier = GetMFFromString(text);
        if (modifier.attribute != AttributeModifier::NO_ATTRIBUTE)
            m_mfs.push_back(modifier);
    }
}

AttributeModifier EffectAttrbuteMF::GetMFFromString(std::string_view text)
{
    const std::vector<std::string> fields = Split(text, '|');
    if (fields.size() < 3)
        return {};
    const auto attribute = ParseNumber<int>(fields[0]);
    const auto type = ParseNameOrNumber<EModifierType>(fields[1]);
    const auto value = ParseNumber<float>(fields[2]);
    if (!attribute || !type || !value)
        return {};
    // "5|ADD|10|CLAMP,CRIT" gives attribute 5, type ADD, value 10 and flags 1 | 2 = 3.
    return {*attribute, *type, *value, fields.size() == 4 ? ParseFlags(fields[3]) : EPayloadFlags::NONE};
}

void EffectAttrbuteMF::OnAdd(AttributeSet& set)
{
    // The base sets RemainedDuration to the full duration, so an override has to call it.
    AEffect::OnAdd(set);
    for (const AttributeModifier& modifier : m_mfs)
        set.ApplyAttributeModifier(modifier);
}

void EffectAttrbuteMF::OnRemove(AttributeSet& set)
{
    for (const AttributeModifier& modifier : m_mfs)
        set.ApplyAttributeModifier(AttributeModifiersStatics::Revert(modifier));
}
