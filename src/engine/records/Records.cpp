/*
 * Holds the plain functions behind the record templates: field name lookup, refusal of unknown
 * fields, and colour parsing.
 */
#include "engine/records/Records.h"

namespace records {

bool Lists(std::span<const char* const> names, std::string_view name)
{
    // The string_view makes this compare characters; two const char* would be compared by address.
    return std::find(names.begin(), names.end(), name) != names.end();
}

void RefuseUnknownFields(const JsonView& json, std::span<const char* const> known)
{
    for (size_t i = 0; i < json.FieldCount(); ++i) {
        if (!Lists(known, json.FieldName(i)))
            json.FieldAt(i).Fail("there is no such field");
    }
}

void FailChoice(const JsonView& json, std::span<const std::string_view> choices)
{
    json.Fail(fmt::format("expected one of {}", fmt::join(choices, ", ")));
}

Color ReadColor(const JsonView& json)
{
    if (const std::optional<Color> color = Color::Parse(json.AsString()))
        return *color;
    json.Fail("expected a colour as #RRGGBB or #RRGGBBAA");
}

} // namespace records
