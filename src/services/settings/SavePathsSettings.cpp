/*
 * Holds the registry in memory and writes it whole when a path is added. Init replaces the memory
 * with the file's content, so it belongs before the first AddPath.
 */
#include "services/settings/SavePathsSettings.h"

#include "engine/core/EngineStatic.h"
#include "framework/storage/JsonSerrializer.h"

namespace {

EngineStatic<SavePaths> paths;

} // namespace

void SavePathsSettings::Init()
{
    bool isLoaded = false;
    *paths = JsonSerrializer<SavePaths>::DeserializerClass(GetBuildPath(), isLoaded);
}

void SavePathsSettings::AddPath(const std::string& editorPath, const std::string& buildPath)
{
    // The first entry for an editor path stays.
    if (paths->Paths.ContainsKey(editorPath))
        return;
    paths->Paths.Add(editorPath, buildPath);
    JsonSerrializer<SavePaths>::SerializeClass(*paths, GetBuildPath());
}

const SerializableDictionary<std::string, std::string>& SavePathsSettings::GetEnumerator()
{
    return paths->Paths;
}
