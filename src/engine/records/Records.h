/*
 * Turns C++ values into JSON and back, choosing the form from the type at compile time. FromJson
 * parses the text and gives its root to ReadValue, which calls itself for the parts of containers
 * and records; ToJson takes the same path through WriteValue into one JsonWriter. The dialect
 * travels with the JsonView and the JsonWriter: content names its enums and writes vectors as
 * arrays, while stored text has enum numbers and vectors as objects. ReadValue and WriteValue list
 * their branches in the same order, and a change of form in one needs its counterpart in the
 * other.
 */
#pragma once

#include "engine/maths/Color.h"
#include "engine/maths/Maths.h"
#include "engine/records/Enums.h"
#include "engine/records/JsonView.h"
#include "engine/records/JsonWriter.h"
#include "engine/records/SerializableDictionary.h"

#include <charconv>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

// One reader and one writer for every record that is described with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS.
//
// In content every field is required, unless the record says otherwise with one of
//     static constexpr std::array OPTIONAL_FIELDS{"Tier", "Sound"};
//     static constexpr std::array REQUIRED_FIELDS{"Name"};
// and an empty REQUIRED_FIELDS lets every field be left out.
// In a stored file that is read whole every field is required, unless the record came to have it later:
//     static constexpr std::array LATER_FIELDS{"IncomeMultiplier"};
// so that a file written before it still reads, with the field's default.
// A type with a form of its own has the members ReadFrom(const JsonView&) and WriteTo(JsonWriter&) const.
// A pointer is a settings asset in content (see Assets.h). In a stored file it is written as null and read as nothing.

template <class T>
void ReadValue(const JsonView& json, T& value);
// Declared ahead of the helpers because they call each other: WriteDictionary writes its entries
// with WriteValue, which in turn calls WriteDictionary.
template <class T>
void WriteValue(JsonWriter& json, const T& value);

/// How a pointer is found from its name; defined in Assets.h.
template <class T>
struct AssetLink;

// This declaration is enough to name Handle in IS_A; the full type is needed where a handle is
// actually read.
template <class T>
class Handle;

namespace records {

// Tells whether T is an instance of Template: a std::vector of int picks the specialisation below,
// while a plain int stays false. Only templates whose parameters are all types can be asked for,
// which leaves out std::array.
template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IS_A<Template<Arguments...>, Template> = true;

template <class T>
concept Vector = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>;

// Indexed by the same axis number as the vector itself; a Vec2 uses just the first two.
inline constexpr std::array<std::string_view, 3> AXES{"x", "y", "z"};

// Takes in private, protected and inherited members, so a derived record is read and written
// together with the fields of its described bases.
template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

// Calls visit with the name and the member pointer of each described field. The comma fold keeps
// the order of the list, which is therefore the order of the fields in written text.
template <class T, class Visitor>
void ForEachField(Visitor visit)
{
    [&]<template <class...> class List, class... Field>(List<Field...>) {
        (visit(std::string_view(Field::name), Field::pointer), ...);
    }(FieldsOf<T>{});
}

bool Lists(std::span<const char* const> names, std::string_view name);
void RefuseUnknownFields(const JsonView& json, std::span<const char* const> known);
[[noreturn]] void FailChoice(const JsonView& json, std::span<const std::string_view> choices);
Color ReadColor(const JsonView& json);

// Tells whether the absence of a field is an error. Stored text may lack any field, StoredWhole
// only the LATER_FIELDS. In content REQUIRED_FIELDS wins if a record declares OPTIONAL_FIELDS as
// well. With only Tier and Sound optional, a missing Tier passes and a missing Name fails.
template <class T>
bool IsRequired(std::string_view name, Dialect dialect)
{
    if (dialect == Dialect::Stored)
        return false;
    if (dialect == Dialect::StoredWhole) {
        if constexpr (requires { T::LATER_FIELDS; })
            return !Lists(T::LATER_FIELDS, name);
        return true;
    }
    if constexpr (requires { T::REQUIRED_FIELDS; })
        return Lists(T::REQUIRED_FIELDS, name);
    else if constexpr (requires { T::OPTIONAL_FIELDS; })
        return !Lists(T::OPTIONAL_FIELDS, name);
    else
        return true;
}

// Fills the record in place, so a field that is absent and not required keeps the value that the
// record already held. Unknown fields are refused in content only; the stored dialects pass over
// them.
template <class T>
void ReadRecord(const JsonView& json, T& record)
{
    if (json.GetDialect() == Dialect::Content) {
        [&]<template <class...> class List, class... Field>(List<Field...>) {
            // The field that chose the class of a polymorphic asset is not one of its own.
            constexpr const char* KIND = requires { T::Kinds(); } ? "Kind" : "";
            RefuseUnknownFields(json, std::array<const char*, sizeof...(Field) + 1>{Field::name..., KIND});
        }(FieldsOf<T>{});
    }
    ForEachField<T>([&](std::string_view name, auto member) {
        if (const std::optional<JsonView> field = json.Find(name))
            ReadValue(*field, record.*member);
        else if (IsRequired<T>(name, json.GetDialect()))
            json.Fail(fmt::format("the field {} is missing", name));
    });
}

// Serves enum values and enum keys alike: name is the text to parse, and json is where a failure
// is reported.
template <DescribedEnum E>
E EnumNamed(const JsonView& json, std::string_view name)
{
    if (const std::optional<E> value = ParseEnum<E>(name))
        return *value;
    FailChoice(json, EnumNames<E>());
}

template <DescribedEnum E>
E ReadEnum(const JsonView& json)
{
    if (json.GetDialect() == Dialect::Content)
        return EnumNamed<E>(json, json.AsString());
    int number = 0;
    ReadValue(json, number);
    // The cast accepts numbers that no enumerator has, so a number without a name is refused
    // before the value is handed on.
    if (EnumName(static_cast<E>(number)).empty())
        json.Fail(fmt::format("{} is not a known value", number));
    return static_cast<E>(number);
}

template <Vector T>
void ReadVector(const JsonView& json, T& vector)
{
    const bool isArray = json.GetDialect() == Dialect::Content;
    // Checked before any component is read, so an array of two numbers for a Vec3 fails as a
    // whole.
    if (isArray && json.Length() != T::length())
        json.Fail(fmt::format("expected {} numbers", T::length()));
    for (int axis = 0; axis < T::length(); ++axis)
        ReadValue(isArray ? json.At(axis) : json.Field(AXES[axis]), vector[axis]);
}

// Turns the text of a key into a Key in the first way that fits its type. ReadValue also uses it
// for pointers in content, where the text is the value itself and not a field name.
template <class Key>
Key KeyNamed(const JsonView& json, std::string_view name)
{
    if constexpr (DescribedEnum<Key>) {
        return EnumNamed<Key>(json, name);
    } else if constexpr (std::is_pointer_v<Key>) {
        return AssetLink<std::remove_const_t<std::remove_pointer_t<Key>>>::Find(json, name);
    } else if constexpr (std::is_integral_v<Key>) {
        Key number = 0;
        // Parsing stops at the first character that does not fit, so the end is tested along with
        // the error: 12a gives 12 without an error but stops before the a. A number too large for
        // Key, such as 300 for an unsigned 8-bit one, sets the error.
        const auto [end, error] = std::from_chars(name.begin(), name.end(), number);
        if (error != std::errc{} || end != name.end())
            json.Fail("expected a whole number as the key");
        return number;
    } else if constexpr (std::is_constructible_v<Key, std::string>) {
        return Key(std::string(name));
    } else {
        json.Fail("this dictionary must be written as the arrays _keys and _values");
    }
}

// Replaces the whole contents. Content may be an object whose field names are the keys; any other
// input has two arrays, where the key at index i belongs to the value at index i. Content accepts
// the arrays too, because WriteDictionary writes them in every dialect.
template <class Key, class Value>
void ReadDictionary(const JsonView& json, SerializableDictionary<Key, Value>& dictionary)
{
    dictionary.Clear();
    if (json.GetDialect() == Dialect::Content && !json.Find("_keys")) {
        for (size_t i = 0; i < json.FieldCount(); ++i) {
            const JsonView field = json.FieldAt(i);
            // The entry is added with a default value and then read in place through the reference
            // from FastAdd. That reference holds only until the next add, which may move the
            // entries.
            ReadValue(field, dictionary.FastAdd(KeyNamed<Key>(field, json.FieldName(i)), Value{}));
        }
        return;
    }

    const JsonView keys = json.Field("_keys");
    const JsonView values = json.Field("_values");
    if (keys.Length() != values.Length())
        json.Fail("expected as many values as keys");

    // A map has hundreds of keys, which would be slow to search one by one.
    std::unordered_set<std::string> texts;
    // Must run before FastAdd, which looks for no repeats. For strings it also records the key, so
    // asking twice about the same key would report a repeat.
    const auto isRepeated = [&](const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>)
            return !texts.insert(key).second;
        else
            return dictionary.ContainsKey(key);
    };
    for (size_t i = 0; i < keys.Length(); ++i) {
        Key key{};
        ReadValue(keys.At(i), key);
        if (isRepeated(key))
            keys.At(i).Fail("the key is repeated");
        ReadValue(values.At(i), dictionary.FastAdd(std::move(key), Value{}));
    }
}

// The counterpart of ReadVector: a Vec2 of 1 and 2 becomes an array of 1 and 2 in content, and an
// object with x 1 and y 2 in stored text.
template <Vector T>
void WriteVector(JsonWriter& json, const T& vector)
{
    const bool isArray = json.GetDialect() == Dialect::Content;
    isArray ? json.BeginArray() : json.BeginObject();
    for (int axis = 0; axis < T::length(); ++axis) {
        if (!isArray)
            json.Field(AXES[axis]);
        json.Number(vector[axis]);
    }
    isArray ? json.EndArray() : json.EndObject();
}

template <class Key, class Value>
void WriteDictionary(JsonWriter& json, const SerializableDictionary<Key, Value>& dictionary)
{
    // Writes one half of every entry as an array. Both calls walk the entries in the same order,
    // which is what keeps keys and values paired by index.
    const auto column = [&](std::string_view name, auto member) {
        json.Field(name);
        json.BeginArray();
        for (const auto& entry : dictionary)
            WriteValue(json, entry.*member);
        json.EndArray();
    };
    json.BeginObject();
    column("_keys", &std::pair<Key, Value>::first);
    column("_values", &std::pair<Key, Value>::second);
    json.EndObject();
}

} // namespace records

// The order of the branches matters. ReadFrom comes first so that a type's own form wins, bool
// comes before the integers because it is an integral type too, and a type that matches nothing is
// taken for a described record.
template <class T>
void ReadValue(const JsonView& json, T& value)
{
    using namespace records;
    if constexpr (requires { value.ReadFrom(json); }) {
        value.ReadFrom(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        // The shortest text of the largest float reads as a slightly larger double.
        constexpr double LARGEST = std::numeric_limits<T>::max();
        // Clamped before the cast: 3.4028235e38, the shortest text of the largest float, is a
        // double just above that float and is brought back to it.
        value = static_cast<T>(std::clamp(json.AsNumber(LARGEST * 1.0000001), -LARGEST, LARGEST));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (DescribedEnum<T>) {
        value = ReadEnum<T>(json);
    } else if constexpr (Vector<T>) {
        ReadVector(json, value);
    } else if constexpr (std::is_same_v<T, Color>) {
        value = ReadColor(json);
    } else if constexpr (IS_A<T, Handle>) {
        value = {};
    } else if constexpr (std::is_pointer_v<T>) {
        // In content null means no asset, and anything else is a name to look up.
        const bool isNamed = json.GetDialect() == Dialect::Content && !json.IsNull();
        value = isNamed ? KeyNamed<T>(json, json.AsString()) : nullptr;
    } else if constexpr (IS_A<T, std::optional>) {
        // Null stands for an empty optional, so one that holds a null pointer is written as null
        // and comes back empty.
        value.reset();
        if (!json.IsNull())
            ReadValue(json, value.emplace());
    } else if constexpr (IS_A<T, std::vector>) {
        // Clearing first makes resize create new elements. Otherwise a stored element that lacks a
        // field would keep that field from the old element at the same index.
        value.clear();
        value.resize(json.Length());
        for (size_t i = 0; i < value.size(); ++i)
            ReadValue(json.At(i), value[i]);
    } else if constexpr (IS_A<T, SerializableDictionary>) {
        ReadDictionary(json, value);
    } else {
        ReadRecord(json, value);
    }
}

// Writes every described field of a record, including those that still have their defaults.
template <class T>
void WriteValue(JsonWriter& json, const T& value)
{
    using namespace records;
    const bool isContent = json.GetDialect() == Dialect::Content;
    if constexpr (requires { value.WriteTo(json); }) {
        value.WriteTo(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        json.Bool(value);
    } else if constexpr (std::is_integral_v<T>) {
        json.Integer(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        json.Number(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        json.String(value);
    } else if constexpr (DescribedEnum<T>) {
        // Stored files depend on the numbers of the enumerators and content on their names, so
        // changing either one breaks the texts of that dialect.
        isContent ? json.String(EnumName(value)) : json.Integer(static_cast<int>(value));
    } else if constexpr (Vector<T>) {
        WriteVector(json, value);
    } else if constexpr (std::is_same_v<T, Color>) {
        json.String("#" + value.Hex());
    } else if constexpr (IS_A<T, Handle>) {
        json.Null();
    } else if constexpr (std::is_pointer_v<T>) {
        using Asset = std::remove_const_t<std::remove_pointer_t<T>>;
        // The null test comes first because NameOf is given the dereferenced asset.
        value&& isContent ? json.String(AssetLink<Asset>::NameOf(*value)) : json.Null();
    } else if constexpr (IS_A<T, std::optional>) {
        value ? WriteValue(json, *value) : json.Null();
    } else if constexpr (IS_A<T, std::vector>) {
        json.BeginArray();
        for (const auto& element : value)
            WriteValue(json, element);
        json.EndArray();
    } else if constexpr (IS_A<T, SerializableDictionary>) {
        WriteDictionary(json, value);
    } else {
        json.BeginObject();
        ForEachField<T>([&](std::string_view name, auto member) {
            json.Field(name);
            WriteValue(json, value.*member);
        });
        json.EndObject();
    }
}

/// Throws RecordError.
template <class T>
T FromJson(std::string_view text, std::string fileName = "JSON", Dialect dialect = Dialect::Stored)
{
    const JsonDocument document(text, std::move(fileName), dialect);
    // Fields that the text may leave out keep the defaults set here.
    T value{};
    ReadValue(document.Root(), value);
    return value;
}

// Stricter than FromJson with its default dialect: unknown fields and missing required ones fail.
template <class T>
T ReadContent(std::string_view text, std::string fileName)
{
    return FromJson<T>(text, std::move(fileName), Dialect::Content);
}

// Read the text back in the same dialect: by default an enum is written as a number, which content
// would take for a name.
template <class T>
std::string ToJson(const T& value, JsonLayout layout = JsonLayout::Compact, Dialect dialect = Dialect::Stored)
{
    JsonWriter json(dialect, layout);
    WriteValue(json, value);
    return json.TakeText();
}
