#pragma once

#include "engine/scene/Component.h"
#include "session/save/SessionData.h"

#include <string>

class NoticesPort;

/// Keeps the one saved session: writes it before each of the human's steps, reads it back, and deletes it at the end.
class SaveManager final : public Component {
public:
    static std::string GetSaveName() { return "MapData.json"; }
    static std::string GetRecommendedSavePath() { return GetSaveName(); }
    static std::string GetSavePath() { return "_Workspace/Saves/Session/"; }

    /// Raised after each save of the session, whether it was written or not.
    CallbackList<> SaveTried;

    /// A failure to write is logged with its reason and told to the player, and the game goes on with the old save as
    /// it was.
    Routine SaveSessionDataAsync();
    /// False from a save that could not be written until one is.
    bool IsLastSaveWritten() const { return _isLastSaveWritten; }
    /// False when there is no save that can be played. One that cannot is moved aside, so it is not offered again.
    bool TryLoadSessionData();
    static void RemoveLastSession();

    /// The session last written or read.
    const ::SessionData& SessionData() const { return _sessionData; }

    void SetCurrentMapData(MapType mapType, int mapIndex);
    MapType CurrentMapType() const { return _currentMapType; }
    int CurrentMapIndex() const { return _currentMapIndex; }

    // For making maps; paths are inside the data folder.
    void SaveMapData(const std::string& path);
    void RepairMapData(::MapData mapData, const std::string& path);
    bool TryLoadMapData();
    const ::MapData& MapData() const { return _mapData; }
    /// Throws when the file cannot be read.
    static std::string GetGraphData(const std::string& path);

private:
    ::SessionData _sessionData;
    ::MapData _mapData;
    MapType _currentMapType = MapType::None;
    int _currentMapIndex = 0;
    bool _isLastSaveWritten = true;

    Inject<NoticesPort> _notices;
};
