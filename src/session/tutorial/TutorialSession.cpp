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

/// Each of the first stages is played in a turn of its own, from the save of that turn's start. The later ones need
/// nothing of the session.
constexpr int SCRIPTED_STAGES = 3;

using SaveFile = JsonSerrializer<SessionData>;

std::optional<SessionData> ReadPlayableSave()
{
    const std::filesystem::path path = SaveFile::GetPath(SaveManager::GetSaveName());
    const std::optional<std::string> text = ReadFile(path);
    if (!text)
        return std::nullopt;
    try {
        return ReadSave(*text, SaveManager::GetSaveName(), GlobalSOContainer::Instance());
    } catch (const RecordError& error) {
        Log::Error("{}", error.what());
        KeepAsCorrupt(path);
        return std::nullopt;
    }
}

bool CanServe(const SessionData& save, int stage)
{
    return save.MapType == MapType::Tutorial && (stage >= SCRIPTED_STAGES || save.CurrentTurn == stage);
}

/// The furthest stage, up to the one reached, that can be played on the save. It falls short of the one reached only
/// after a quit between the end of a scripted turn and the save of the next: that turn is lost, and its stage with it.
std::optional<int> StageOn(const SessionData& save, int reached)
{
    for (int stage = reached; stage >= 0; --stage) {
        if (CanServe(save, stage))
            return stage;
    }
    return std::nullopt;
}

int StageReached(const TutorialData& progress)
{
    const int stage = progress.StagesCompleted;
    return progress.GameIsInitialized && stage >= 0 && stage < TutorialSession::STAGES_COUNT ? stage : 0;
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

bool TutorialSession::Prepare()
{
    TutorialData progress = TutorialData::LoadData();
    const std::optional<SessionData> save = ReadPlayableSave();
    if (save && save->MapType != MapType::Tutorial) {
        // A game of another map while the progress says that the tutorial is to be played: the progress was lost, or
        // the tutorial switched off for a while, and the player has played before. That game is theirs to continue.
        progress.GameIsInitialized = true;
        progress.IsCompleted = true;
        progress.StagesCompleted = STAGES_COUNT;
        progress.Save();
        return false;
    }

    const int reached = StageReached(progress);
    std::optional<int> stage;
    if (progress.GameIsInitialized && save)
        stage = StageOn(*save, reached);
    if (!stage) {
        const MapText& readyMade = GlobalSOContainer::Instance().MapsContainer->TutorialMap.Self;
        const SessionData session = SaveFile::DeserializerClass(Resources::Require(readyMade.File()));
        SaveFile::SerializeClass(session, SaveManager::GetSaveName());
        stage = StageOn(session, reached).value_or(0);
    }
    if (progress.GameIsInitialized && progress.StagesCompleted == *stage)
        return true;
    progress.GameIsInitialized = true;
    progress.StagesCompleted = *stage;
    progress.Save();
    return true;
}
