#pragma once

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/records/Records.h"

#include <filesystem>
#include <optional>
#include <string>

/// Reads and writes one record as a JSON file in the data folder.
/// A record with `static constexpr bool IS_VALUE_RECORD = true` has all zeros as its empty form; others have no text.
template <class T>
class JsonSerrializer {
public:
    static std::filesystem::path GetPath(const std::filesystem::path& path)
    {
        return Application::Get().DataFolder / path;
    }

    /// A failure is logged and leaves the old file as it was.
    static bool SerializeClass(const T& record, const std::filesystem::path& path)
    {
        return Write(path, ToJson(record, JsonLayout::Pretty));
    }

    /// Parses a text. Throws RecordError.
    static T DeserializerClass(std::string_view json) { return FromJson<T>(json); }

    /// Reads a file. One that is missing or unreadable is replaced by the empty form, and an unreadable one logged and
    /// kept aside.
    static T DeserializerClass(const std::filesystem::path& path, bool& isLoaded)
    {
        std::optional<T> record = Read(path);
        isLoaded = record.has_value();
        if (!isLoaded)
            Write(
                path, requires { T::IS_VALUE_RECORD; } ? ToJson(T{}) : "");
        return isLoaded ? std::move(*record) : T{};
    }

private:
    /// A damaged file is logged with its reason and kept aside; a missing one is only missing.
    static std::optional<T> Read(const std::filesystem::path& path)
    {
        const std::filesystem::path file = GetPath(path);
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored))
            return std::nullopt;
        const std::optional<std::string> text = ReadFile(file);
        // What an earlier failed read of a record without an empty form left.
        if (text && text->empty())
            return std::nullopt;
        try {
            if (!text)
                throw RecordError(path.string() + ": the file cannot be read");
            return FromJson<T>(*text, path.string());
        } catch (const RecordError& error) {
            Log::Error("{} (kept as {}.corrupt)", error.what(), path.string());
        }
        KeepAsCorrupt(file);
        return std::nullopt;
    }

    static bool Write(const std::filesystem::path& path, const std::string& text)
    {
        try {
            WriteFileAtomically(GetPath(path), text);
            return true;
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
            return false;
        }
    }
};
