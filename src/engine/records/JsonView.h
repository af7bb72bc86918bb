#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace boost::json {
class value;
}

/// The two ways in which a record is put into JSON.
enum class Dialect {
    /// What the game writes for itself: enumerations as numbers, dictionaries as two arrays, vectors as objects.
    /// Reading keeps the default of a missing field and passes over an unknown one.
    Stored,
    /// The stored form of a file that the game always writes whole, such as a saved session. Reading refuses a missing
    /// field, but for one that its record lists among its LATER_FIELDS, and passes over an unknown one.
    StoredWhole,
    /// What people write: names for enumerations and assets, objects for dictionaries, arrays for vectors.
    /// Reading refuses a missing or unknown field.
    Content,
};

/// JSON that is malformed or does not fit its record. The text names the file and the place inside it.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a document, which knows its own place. It must not outlive the view that it came from.
class JsonView {
public:
    Dialect GetDialect() const { return _dialect; }

    bool IsNull() const;
    bool IsString() const;
    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    double AsNumber(double largest) const;
    std::string_view AsString() const;

    size_t Length() const;
    JsonView At(size_t index) const;

    size_t FieldCount() const;
    std::string_view FieldName(size_t index) const;
    JsonView FieldAt(size_t index) const;
    std::optional<JsonView> Find(std::string_view name) const;
    JsonView Field(std::string_view name) const;

    /// The file and the path to this value, as in "units/Spy.json: Info.Health".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class JsonDocument;
    JsonView(const boost::json::value& value, Dialect dialect, const JsonView* parent, std::string_view name,
             size_t index = 0);

    const boost::json::value* _value;
    Dialect _dialect;
    const JsonView* _parent;
    std::string_view _name; ///< The field's name, the file's for the root, empty inside an array.
    size_t _index;
};

/// A parsed JSON text. The constructor throws RecordError.
class JsonDocument {
public:
    JsonDocument(std::string_view text, std::string fileName, Dialect dialect);
    ~JsonDocument();

    JsonView Root() const;

private:
    std::unique_ptr<boost::json::value> _value;
    std::string _fileName;
    Dialect _dialect;
};
