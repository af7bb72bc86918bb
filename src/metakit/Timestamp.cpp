/*
 * Turns a timestamp into text or JSON and back. ZERO_DATE stands for "not set" throughout and is
 * written as an empty string.
 */
#include "metakit/Timestamp.h"

#include "engine/records/JsonView.h"
#include "engine/records/JsonWriter.h"
#include "framework/text/StringUtility.h"

#include <stdexcept>

Timestamp Timestamp::Parse(std::string_view text)
{
    try {
        // Just invalid_argument becomes the zero date; other exceptions reach the caller.
        return {StringUtility::DeserializeTime(text)};
    } catch (const std::invalid_argument&) {
        return {};
    }
}

std::string Timestamp::ToString() const
{
    return IsSet() ? StringUtility::SerializeTime(Value) : "";
}

void Timestamp::ReadFrom(const JsonView& json)
{
    *this = Parse(json.AsString());
    // Parse does not tell why a date is unset, so the raw text decides whether this is an error.
    if (!IsSet() && !json.AsString().empty())
        json.Fail("expected a date");
}

void Timestamp::WriteTo(JsonWriter& json) const
{
    json.String(ToString());
}
