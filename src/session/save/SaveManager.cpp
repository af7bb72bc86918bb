/*
 * Writes the running session to its file, reads it back and removes it, and also stores and loads
 * map data. Loading goes through ReadSave, so a file that parses but breaks the rules is treated
 * like an unreadable one. The last session written or read stays in _sessionData.
 */
#include "session/save/SaveManager.h"

#include "app/GlobalSOContainer.h"
#include "engine/assets/Assets.h"
#include "framework/storage/JsonSerrializer.h"
#include "framework/text/Locale.h"
#include "ports/NoticesPort.h"
#include "session/save/SaveCheck.h"

namespace {

std::filesystem::path PathOf(const std::string& name)
{
    return JsonSerrializer<SessionData>::GetPath(name);
}

} // namespace

Routine SaveManager::SaveSessionDataAsync()
{
    // The frame that ended the last step has had work enough.
    co_await NextFrame{};
    // The snapshot is taken after the wait, so it holds the state of the resumed frame, not of the
    // call.
    _sessionData = ::SessionData::OfSession();
    _isLastSaveWritten = JsonSerrializer<::SessionData>::SerializeClass(_sessionData, GetSaveName());
    if (!_isLastSaveWritten)
        _notices->SendNotify(Locale::GetText("SID_SAVE_FAILED"), NOTICE_SECONDS, {});
    SaveTried.Raise();
}

bool SaveManager::TryLoadSessionData()
{
    const std::filesystem::path path = PathOf(GetSaveName());
    try {
        const std::optional<std::string> text = ReadFile(path);
        // Thrown as a RecordError so that a missing file takes the same path as a damaged one:
        // logged, passed to KeepAsCorrupt and answered with false.
        if (!text)
            throw RecordError(GetSaveName() + ": the file cannot be read");
        // If ReadSave throws, the assignment does not happen and the former session stays.
        _sessionData = ReadSave(*text, GetSaveName(), GlobalSOContainer::Instance());
        return true;
    } catch (const RecordError& error) {
        Log::Error("{}", error.what());
        KeepAsCorrupt(path);
        return false;
    }
}

void SaveManager::RemoveLastSession()
{
    const std::filesystem::path path = PathOf(GetSaveName());
    Log::Info("{}", path.string());

    std::error_code error;
    // With an error_code, exists does not throw, and a failed query counts as no file.
    if (!std::filesystem::exists(path, error)) {
        Log::Info("File Not Exists");
        return;
    }
    Log::Info("File Exists");
    if (std::filesystem::remove(path, error))
        Log::Info("File Removed");
    else
        Log::Error("{}: {}", path.string(), error.message());
}

void SaveManager::SetCurrentMapData(MapType mapType, int mapIndex)
{
    _currentMapType = mapType;
    _currentMapIndex = mapIndex;
}

void SaveManager::SaveMapData(const std::string& path)
{
    ::MapData mapData;
    mapData.SetMapData();
    RepairMapData(std::move(mapData), path);
}

void SaveManager::RepairMapData(::MapData mapData, const std::string& path)
{
    _mapData = std::move(mapData);
    JsonSerrializer<::MapData>::SerializeClass(_mapData, path);
}

bool SaveManager::TryLoadMapData()
{
    bool isLoaded = false;
    // _mapData is replaced even when loading fails, so look at the result before using it.
    _mapData = JsonSerrializer<::MapData>::DeserializerClass(GetSaveName(), isLoaded);
    return isLoaded;
}

std::string SaveManager::GetGraphData(const std::string& path)
{
    if (std::optional<std::string> bytes = ReadFile(PathOf(path)))
        return std::move(*bytes);
    throw std::runtime_error(path + ": the file cannot be read");
}
