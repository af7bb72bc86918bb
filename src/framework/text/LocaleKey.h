#pragma once

#include <string>

class JsonView;
class JsonWriter;

/// A text's key as a settings asset gives it, with or without the "SID_" in front.
struct LocaleKey {
    std::string Key;

    LocaleKey() = default;
    LocaleKey(std::string key) : Key(std::move(key)) {}
    LocaleKey(const char* key) : Key(key) {}

    /// The localised text; empty for an empty key.
    std::string Text() const;
    std::string Sid() const;

    bool operator==(const LocaleKey&) const = default;
    void ReadFrom(const JsonView& json);
    void WriteTo(JsonWriter& json) const;

    static constexpr const char* PREFIX = "SID_";
};
