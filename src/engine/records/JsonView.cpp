/*
 * Reads a parsed JSON tree through small views whose typed accessors check the value and throw a
 * `RecordError` on a mismatch. The document owns the tree, its root view is the way in, and
 * further views are made by stepping down to entries and fields. A view made that way points back
 * to the one it came from, and the path for an error message is put together from those links only
 * when asked for.
 */
#include "engine/records/JsonView.h"

#include <boost/json/src.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace json = boost::json;

JsonView::JsonView(const json::value& value, Dialect dialect, const JsonView* parent, std::string_view name,
                   size_t index)
    : _value(&value), _dialect(dialect), _parent(parent), _name(name), _index(index)
{}

bool JsonView::IsNull() const
{
    return _value->is_null();
}

bool JsonView::IsString() const
{
    return _value->is_string();
}

bool JsonView::AsBool() const
{
    if (!_value->is_bool())
        Fail("expected true or false");
    return _value->get_bool();
}

std::int64_t JsonView::AsInteger(std::int64_t min, std::int64_t max) const
{
    // The parser stores 3.0 as a floating-point number and integers beyond the signed 64-bit range
    // as unsigned, so both are refused here.
    if (!_value->is_int64())
        Fail("expected a whole number");
    const std::int64_t number = _value->get_int64();
    if (number < min || number > max)
        Fail(fmt::format("expected a whole number from {} to {}", min, max));
    return number;
}

double JsonView::AsNumber(double largest) const
{
    if (!_value->is_number())
        Fail("expected a number");
    const auto number = _value->to_number<double>();
    // Put as a negation so that a NaN, which fails every comparison, is refused as well.
    if (!(std::abs(number) <= largest))
        Fail("the number is too large");
    return number;
}

std::string_view JsonView::AsString() const
{
    if (!_value->is_string())
        Fail("expected a text");
    return _value->get_string();
}

size_t JsonView::Length() const
{
    if (!_value->is_array())
        Fail("expected an array");
    return _value->get_array().size();
}

JsonView JsonView::At(size_t index) const
{
    if (index >= Length())
        Fail(fmt::format("expected at least {} entries", index + 1));
    // The new view keeps the address of this one. In a chain such as `root.Field("a").At(0)` the
    // middle view is gone after the statement, so give it a name if the result is to be kept.
    return {_value->get_array()[index], _dialect, this, {}, index};
}

size_t JsonView::FieldCount() const
{
    if (!_value->is_object())
        Fail("expected an object");
    return _value->get_object().size();
}

std::string_view JsonView::FieldName(size_t index) const
{
    // The index is not checked against the count; callers must keep it below `FieldCount()`.
    return _value->as_object().begin()[index].key();
}

JsonView JsonView::FieldAt(size_t index) const
{
    return {_value->as_object().begin()[index].value(), _dialect, this, FieldName(index)};
}

std::optional<JsonView> JsonView::Find(std::string_view name) const
{
    // Counting also refuses a value that is no object, which the unchecked `get_object` below
    // depends on.
    if (FieldCount() == 0)
        return std::nullopt;
    const json::object& object = _value->get_object();
    const auto* field = object.find(name);
    if (field == object.end())
        return std::nullopt;
    // The key stored in the document is used, not the argument, whose text may not live as long as
    // the view.
    return JsonView{field->value(), _dialect, this, field->key()};
}

JsonView JsonView::Field(std::string_view name) const
{
    if (const std::optional<JsonView> field = Find(name))
        return *field;
    Fail(fmt::format("the field {} is missing", name));
}

std::string JsonView::Place() const
{
    if (!_parent)
        return std::string(_name);
    if (_name.empty())
        return fmt::format("{}[{}]", _parent->Place(), _index);
    // The file's name is set off by a colon and deeper names by dots. Entry 2 of `Health` in
    // `Info` of a.json reads "a.json: Info.Health[2]".
    return fmt::format("{}{}{}", _parent->Place(), _parent->_parent ? "." : ": ", _name);
}

void JsonView::Fail(std::string_view problem) const
{
    throw RecordError(fmt::format("{}: {}", Place(), problem));
}

JsonDocument::JsonDocument(std::string_view text, std::string fileName, Dialect dialect)
    : _fileName(std::move(fileName)), _dialect(dialect)
{
    json::error_code error;
    json::parser parser;
    parser.reset(json::make_shared_resource<json::monotonic_resource>(text.size()));
    const size_t parsed = parser.write(text.data(), text.size(), error);
    if (error) {
        const auto line = 1 + std::count(text.begin(), text.begin() + parsed, '\n');
        throw RecordError(fmt::format("{}: line {}: not JSON ({})", _fileName, line, error.message()));
    }
    _value = std::make_unique<json::value>(parser.release());
}

// Defined here because deleting the tree needs the complete type, which the header only declares.
JsonDocument::~JsonDocument() = default;

JsonView JsonDocument::Root() const
{
    return {*_value, _dialect, nullptr, _fileName};
}
