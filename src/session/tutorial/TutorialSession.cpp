#include "session/tutorial/TutorialSession.h"

#include "app/GlobalSOContainer.h"
#include "engine/assets/Assets.h"
#include "framework/storage/JsonSerrializer.h"
#include "session/save/SaveCheck.h"
#include "session/save/SaveManager.h"
#include "session/tutorial/TutorialData.h"
#include "session/tutorial/TutorialSettings.h"
#include "world/map/MapsContainer.h"

namespace {

/// Each of the first stages is one turn, which the save must be at the start of. The later ones need no special state.
constexpr int SCRIPTED_TURNS = 3;

using SaveFile = JsonSerrializer<SessionData>;

std::optional<SessionData> ReadPlayableSave()
{
    const std::filesystem::path path = SaveFile::GetPath(SaveManager::GetSaveName());
    const std::optional<std::string> text = ReadFile(path);
    if (!text)
        return std::nullopt;
    try {
        SessionData save = SaveFile::DeserializerClass(*text);
        CheckSave(save, GlobalSOContainer::Instance());
        return save;
    } catch (const RecordError& error) {
        Log::Error("{}", error.what());
        KeepAsCorrupt(path);
        return std::nullopt;
    }
}

bool CanResume(const TutorialData& progress)
{
    const int stage = progress.StagesCompleted;
    if (!progress.GameIsInitialized || stage < 0 || stage >= TutorialSession::STAGES_COUNT)
        return false;
    const std::optional<SessionData> save = ReadPlayableSave();
    return save && save->MapType == MapType::Tutorial &&
           std::min(save->CurrentTurn, SCRIPTED_TURNS) == std::min(stage, SCRIPTED_TURNS);
}

bool IsSkipped()
{
    return GlobalSOContainer::Instance().TutorialSettings->SkipTutorial;
}

} // namespace

bool TutorialSession::IsDue()
{
    return !IsSkipped() && !TutorialData::LoadData().IsCompleted;
}

bool TutorialSession::WasPlayed()
{
    return !IsSkipped() && TutorialData::LoadData().IsCompleted;
}

void TutorialSession::Prepare()
{
    if (CanResume(TutorialData::LoadData()))
        return;
    const MapText& readyMade = GlobalSOContainer::Instance().MapsContainer->TutorialMap.Self;
    SaveFile::SerializeClass(SaveFile::DeserializerClass(Resources::Require(readyMade.File())),
                             SaveManager::GetSaveName());
    TutorialData{.GameIsInitialized = true}.Save();
}
