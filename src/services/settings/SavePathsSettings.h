#pragma once

#include "engine/records/SerializableDictionary.h"

#include <string>

struct SavePaths {
    SerializableDictionary<std::string, std::string> Paths; ///< From the editor's path to the build's.
};
BOOST_DESCRIBE_STRUCT(SavePaths, (), (Paths))

/// The registry of the files that the game writes.
class SavePathsSettings {
public:
    static constexpr const char* DefaultEditorPath = "_Workspace/Saves/";

    /// Reads the registry anew.
    static void Init();
    static void AddPath(const std::string& editorPath, const std::string& buildPath);
    static const SerializableDictionary<std::string, std::string>& GetEnumerator();

    static const char* GetSavePath() { return GetBuildPath(); }
    static const char* GetEditorPath() { return "_Workspace/Saves/Save System/Save Paths.json"; }
    static const char* GetBuildPath() { return "Save Paths.json"; }
};
