#pragma once

#include "engine/records/JsonView.h"

#include <cstdint>
#include <string>
#include <string_view>

enum class JsonLayout { Compact, Pretty };

/// Writes JSON text value by value.
class JsonWriter {
public:
    JsonWriter(Dialect dialect, JsonLayout layout) : _dialect(dialect), _layout(layout) {}

    Dialect GetDialect() const { return _dialect; }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    /// Names the value that follows.
    void Field(std::string_view name);

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    /// JSON has no infinities: they become the largest finite values, and not-a-number becomes 0.
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);

    std::string TakeText() { return std::move(_text); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeginValue();
    void BreakLine();

    Dialect _dialect;
    JsonLayout _layout;
    std::string _text;
    int _depth = 0;
    bool _isFirst = true;
    bool _isNamed = false;
};
