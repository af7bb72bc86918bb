#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The whole file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes aside, flushes and renames, so that the file is always either the old one or the new one. Throws on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file that cannot be used to "<name>.corrupt", so that replacing it loses nothing.
void KeepAsCorrupt(const std::filesystem::path& path);
