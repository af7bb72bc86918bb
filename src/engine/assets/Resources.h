#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The content's files, by their path inside the content folder. What the build compiles is found there too.
class Resources {
public:
    /// An empty path stands for the project's own content.
    static void SetContentFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& ContentFolder();

    static bool Exists(const std::string& path);
    static std::filesystem::path Locate(const std::string& path);
    static std::optional<std::string> Read(const std::string& path);

    /// Throws RecordError when the file is missing.
    static std::string Require(const std::string& path);

    /// The files below a folder that have the ending, named from that folder and without the ending, sorted.
    static std::vector<std::string> List(const std::string& folder, const std::string& ending);

    /// Lets a text stand in for a file.
    static void Provide(const std::string& path, std::string text);
};
