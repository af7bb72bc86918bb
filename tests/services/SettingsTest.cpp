#include "engine/core/Files.h"
#include "engine/records/Records.h"
#include "services/settings/InGameSettings.h"
#include "services/settings/SavePathsSettings.h"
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
        EXPECT_THAT(Stored(), ElementsAre(true, true, true));
    }
    EXPECT_THAT(ReadFile(DataFolder() / SavePathsSettings::GetBuildPath()).value(),
                HasSubstr(InGameSettings::GetSavePath()));
}

TEST_F(PlayerSwitches, AChangeIsKeptAtOnceAndTheFileIsReadOnceARun)
{
    InGameSettings::Initialize();
    InGameSettings::SetMusic(false);
    Restart();
    InGameSettings::Initialize();
    EXPECT_THAT(Switches(), ElementsAre(false, true, true));

    WriteFileAtomically(DataFolder() / InGameSettings::GetSaveName(), ToJson(SettingsData{}));
    InGameSettings::Initialize();
    EXPECT_THAT(Switches(), ElementsAre(false, true, true));
}
