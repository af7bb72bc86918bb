/*
 * Looks texts up by the prefixed key, but stores and writes the key in the form it was given.
 */
#include "framework/text/LocaleKey.h"

#include "engine/assets/Mentions.h"
#include "engine/records/JsonWriter.h"
#include "framework/text/Locale.h"

std::string LocaleKey::Text() const
{
    return Locale::GetText(Sid());
}

std::string LocaleKey::Sid() const
{
    // An empty key stays empty instead of becoming a bare prefix, while "OK" gives "SID_OK".
    return Key.empty() || Key.starts_with(PREFIX) ? Key : PREFIX + Key;
}

void LocaleKey::ReadFrom(const JsonView& json)
{
    Key = json.IsNull() ? "" : json.AsString();
    if (!Key.empty())
        Mentions::AddText(Sid(), json);
}

void LocaleKey::WriteTo(JsonWriter& json) const
{
    json.String(Key);
}
