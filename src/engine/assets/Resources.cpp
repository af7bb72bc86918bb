/*
 * Finds and reads content by relative path from three sources. A provided text comes first, then
 * the authored folder, then the compiled one. SetContentFolder must run before files are looked
 * up, since it sets both folders.
 */
#include "engine/assets/Resources.h"

#include "engine/core/EngineStatic.h"
#include "engine/core/Files.h"
#include "engine/records/JsonView.h"

#include <algorithm>
#include <map>

namespace fs = std::filesystem;

namespace {

struct Sources {
    fs::path Authored;
    fs::path Compiled;
    std::map<std::string, std::string> Provided;
};

EngineStatic<Sources> sources;

} // namespace

void Resources::SetContentFolder(const fs::path& folder)
{
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    sources->Authored = folder.empty() ? (programFolder / CONTENT_FROM_PROGRAMS).lexically_normal() : folder;
    // A program in /build/bin gets /build/content, whatever folder was passed in.
    sources->Compiled = programFolder.parent_path() / "content";
}

const fs::path& Resources::ContentFolder()
{
    return sources->Authored;
}

bool Resources::Exists(const std::string& path)
{
    // The error code keeps fs::exists from throwing; a path that cannot be examined counts as
    // absent.
    std::error_code ignored;
    return sources->Provided.contains(path) || fs::exists(Locate(path), ignored);
}

fs::path Resources::Locate(const std::string& path)
{
    std::error_code ignored;
    // The compiled folder is used only when it alone has the file. A path found in neither
    // resolves to the authored folder, which is the one that Require then names in its error.
    const bool isCompiled =
        !fs::exists(sources->Authored / path, ignored) && fs::exists(sources->Compiled / path, ignored);
    return (isCompiled ? sources->Compiled : sources->Authored) / path;
}

std::optional<std::string> Resources::Read(const std::string& path)
{
    const auto provided = sources->Provided.find(path);
    return provided != sources->Provided.end() ? provided->second : ReadFile(Locate(path));
}

std::string Resources::Require(const std::string& path)
{
    if (std::optional<std::string> text = Read(path))
        return std::move(*text);
    throw RecordError(Locate(path).string() + ": the file is missing");
}

std::vector<std::string> Resources::List(const std::string& folder, const std::string& ending)
{
    // Only the authored folder is listed, so provided texts and compiled files do not appear.
    const fs::path root = sources->Authored / folder;
    std::vector<std::string> names;
    std::error_code ignored;
    // A missing folder gives an empty iterator instead of an exception, and so an empty list.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, ignored)) {
        // The ending includes its dot. With ".json", units/archer.json under the root becomes
        // units/archer.
        if (entry.path().extension() == ending)
            names.push_back(entry.path().lexically_relative(root).replace_extension().string());
    }
    // Directories are walked in no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void Resources::Provide(const std::string& path, std::string text)
{
    // Replaces an earlier text for the same path. It lives in static state, so it has to be
    // provided after the Engine is constructed.
    sources->Provided[path] = std::move(text);
}
