/*
 * Checks how the player's switches and two other settings files are read, written and recovered
 * when missing or damaged. Switches gives the values in memory and Stored those in the file, so a
 * test can tell whether the two agree. A run reads the switches once, which is why tests call
 * Restart before they expect a file to be read again.
 */
#include "engine/core/Files.h"
#include "engine/records/Records.h"
#include "services/settings/InGameSettings.h"
#include "services/settings/SavePathsSettings.h"
#include "session/tutorial/TutorialData.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PlayerSwitches : public EngineTest {
protected:
    static std::array<bool, 3> Switches()
    {
        return {InGameSettings::MusicActive(), InGameSettings::SoundActive(), InGameSettings::HapticActive()};
    }

    std::array<bool, 3> Stored() const
    {
        // Throws if the file does not exist, so a caller also proves that it was written.
        const auto data = FromJson<SettingsData>(ReadFile(DataFolder() / InGameSettings::GetSaveName()).value());
        return {data.MusicActive, data.SoundActive, data.HapticActive};
    }
};

} // namespace

TEST_F(PlayerSwitches, AMissingOrDamagedFileTurnsEverythingOnAndSaysSo)
{
    const std::optional<std::string> files[] = {std::nullopt, R"({"Music)"};
    for (const auto& file : files) {
        Restart();
        std::filesystem::remove(DataFolder() / InGameSettings::GetSaveName());
        if (file)
            WriteFileAtomically(DataFolder() / InGameSettings::GetSaveName(), *file);
        InGameSettings::Initialize();
        EXPECT_THAT(Switches(), ElementsAre(true, true, true));
        // The file has been written anew with the defaults, not just worked around in memory.
        EXPECT_THAT(Stored(), ElementsAre(true, true, true));
        // A missing file is only missing: nothing is wrong with it.
        EXPECT_THAT(TakeErrors(), testing::SizeIs(file ? 1 : 0));
    }
    EXPECT_THAT(ReadFile(DataFolder() / SavePathsSettings::GetBuildPath()).value(),
                HasSubstr(InGameSettings::GetSavePath()));
}

TEST_F(PlayerSwitches, AChangeIsKeptAtOnceAndTheFileIsReadOnceARun)
{
    InGameSettings::Initialize();
    InGameSettings::SetMusic(false);
    // Nothing was saved explicitly, so the value can survive the restart only if SetMusic wrote
    // it.
    Restart();
    InGameSettings::Initialize();
    EXPECT_THAT(Switches(), ElementsAre(false, true, true));

    WriteFileAtomically(DataFolder() / InGameSettings::GetSaveName(), ToJson(SettingsData{}));
    // A second Initialize in the same run must not pick up the file that was just replaced.
    InGameSettings::Initialize();
    EXPECT_THAT(Switches(), ElementsAre(false, true, true));
}

TEST_F(PlayerSwitches, EachDamagedSettingsFileIsKeptAsideWithALineThatNamesItAndWhy)
{
    struct Case {
        std::string File;
        std::function<void()> Read;
    };
    const Case cases[] = {
        {InGameSettings::GetSaveName(), [] { InGameSettings::Initialize(); }},
        {TutorialData::GetRecommenedSavePath(), [] { TutorialData::LoadData(); }},
        {SavePathsSettings::GetBuildPath(), [] { SavePathsSettings::Init(); }},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = DataFolder() / c.File;
        // The switches are read once a run.
        Restart();
        WriteFileAtomically(path, R"({"Paths": {)");
        c.Read();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(c.File), HasSubstr("not JSON"))));
        // The damaged text is kept word for word beside the original path.
        EXPECT_EQ(ReadFile(path.string() + ".corrupt"), R"({"Paths": {)");

        // A folder in the way cannot be read at all.
        std::filesystem::remove_all(path.string() + ".corrupt");
        // Whatever the read left at this path has to go first, because a folder cannot be created
        // where a file stands.
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        Restart();
        c.Read();
        EXPECT_THAT(TakeErrors(), testing::Contains(AllOf(HasSubstr(c.File), HasSubstr("cannot be read"))));
        // The folder itself is moved aside, so it no longer blocks the path.
        EXPECT_TRUE(std::filesystem::is_directory(path.string() + ".corrupt"));
    }
}
