/*
 * Appends JSON to one string and works out commas and line breaks as it goes. Values, brackets and
 * field names pass through `BeginValue`, which decides from the depth and two flags what must come
 * before them. Nothing checks the order of calls: a field needs exactly one value after it, and an
 * opened bracket needs its matching close.
 */
#include "engine/records/JsonWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

template <class T>
void AppendNumber(std::string& text, T value)
{
    // Room enough: a 64-bit integer takes up to 20 characters and the shortest exact form of a
    // double up to 24.
    std::array<char, 32> digits;
    text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
}

// JSON has no NaN or infinity, so a NaN becomes 0 and an infinity the largest finite value of its
// sign.
template <class T>
T Finite(T value)
{
    using Limits = std::numeric_limits<T>;
    // Adding zero turns a negative zero, which would not be read back as one, into a plain zero.
    return std::isnan(value) ? 0 : std::clamp(value, Limits::lowest(), Limits::max()) + 0;
}

} // namespace

void JsonWriter::Field(std::string_view name)
{
    String(name);
    _text += _layout == JsonLayout::Pretty ? ": " : ":";
    // Set after the name is written, since writing it clears the flag.
    _isNamed = true;
}

void JsonWriter::Null()
{
    BeginValue();
    _text += "null";
}

void JsonWriter::Bool(bool value)
{
    BeginValue();
    _text += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value)
{
    BeginValue();
    AppendNumber(_text, value);
}

void JsonWriter::Number(float value)
{
    BeginValue();
    AppendNumber(_text, Finite(value));
}

void JsonWriter::Number(double value)
{
    BeginValue();
    AppendNumber(_text, Finite(value));
}

void JsonWriter::String(std::string_view value)
{
    BeginValue();
    _text += '"';
    // Without the cast, bytes of UTF-8 sequences could be negative where `char` is signed and pass
    // for control characters.
    const auto isPlain = [](char character) {
        return static_cast<unsigned char>(character) >= ' ' && character != '"' && character != '\\';
    };
    // Runs of plain characters, which are nearly all of them, are copied whole.
    for (auto next = value.begin(); next != value.end();) {
        const auto plainEnd = std::find_if_not(next, value.end(), isPlain);
        _text.append(next, plainEnd);
        if (plainEnd == value.end())
            break;
        if (static_cast<unsigned char>(*plainEnd) < ' ')
            _text += fmt::format("\\u{:04x}", static_cast<int>(*plainEnd));
        else
            _text += {'\\', *plainEnd};
        next = plainEnd + 1;
    }
    _text += '"';
}

void JsonWriter::Open(char bracket)
{
    BeginValue();
    _text += bracket;
    ++_depth;
    _isFirst = true;
}

void JsonWriter::Close(char bracket)
{
    // Lowered first, so that the bracket lines up with the line that opened it. An empty pair
    // stays together, as in `{}`.
    --_depth;
    if (!_isFirst)
        BreakLine();
    _text += bracket;
    // The closed group is itself an entry of the one around it, so whatever follows needs a comma.
    _isFirst = false;
}

void JsonWriter::BeginValue()
{
    // A named value follows its name directly, and the outermost one has nothing before it.
    if (!_isNamed && _depth > 0) {
        if (!_isFirst)
            _text += ',';
        BreakLine();
    }
    _isFirst = false;
    _isNamed = false;
}

void JsonWriter::BreakLine()
{
    if (_layout == JsonLayout::Compact)
        return;
    _text += '\n';
    _text.append(static_cast<size_t>(_depth) * 2, ' ');
}
