/*
 * Plays real clips through MixerAudioDevice with SDL's disk driver, so that what would be heard
 * lands as raw samples in a temporary file. Open points SDL at that file and builds the device,
 * PlayToItsEnd waits for a voice to finish, and Peak measures what was written. Open has to come
 * before anything is played, because there is no device until then.
 */
#include "platform/audio/MixerAudioDevice.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace {

/// A mixer whose loudspeaker is a file.
class Mixer : public testing::Test {
protected:
    void Open(const char* driver = "disk")
    {
        // The variables are set before the device is built, so that SDL finds them when audio
        // starts. A second Open destroys the earlier device before it builds its own.
        qputenv("SDL_AUDIODRIVER", driver);
        qputenv("SDL_DISKAUDIOFILE", _mix.c_str());
        qputenv("SDL_DISKAUDIODELAY", "1");
        _device.emplace(Resources::ContentFolder());
    }

    /// The mixer runs on a thread and a clock of its own, which a test cannot step.
    static bool Eventually(const std::function<bool()>& condition)
    {
        const QDeadlineTimer deadline(std::chrono::seconds(20));
        while (!condition() && !deadline.hasExpired())
            std::this_thread::yield();
        return !deadline.hasExpired();
    }

    /// The loudest sample so far.
    int Peak() const
    {
        const std::string bytes = ReadFile(_mix).value_or("");
        int peak = 0;
        // Two bytes make one sample in the machine's own byte order; an odd byte at the end is
        // left out. No bytes at all give 0.
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            peak = std::max(peak, std::abs(std::bit_cast<std::int16_t>(std::array{bytes[i], bytes[i + 1]})));
        return peak;
    }

    void PlayToItsEnd(const char* clip, float volume)
    {
        const AudioDevice::Voice voice = _device->Play(clip, volume, false);
        EXPECT_TRUE(Eventually([&] { return !_device->IsPlaying(voice); }));
    }

    QTemporaryDir _folder;
    std::filesystem::path _mix = _folder.filePath("mix.raw").toStdString();
    Engine _engine{{.DataFolder = _mix.parent_path()}};
    std::optional<MixerAudioDevice> _device;
};

} // namespace

TEST_F(Mixer, AnEffectIsHeardAtItsVolume)
{
    const auto peakAt = [&](float volume) {
        Open();
        PlayToItsEnd("ButtonClick", volume);
        _device.reset();
        return Peak();
    };
    const int full = peakAt(1);
    EXPECT_GT(full, 1000);
    // The allowance is a fiftieth of the full peak: if that is 10000, the quarter must land
    // between 2300 and 2700. Samples left from the louder run would break this, so each run has to
    // start the file afresh.
    EXPECT_NEAR(peakAt(0.25), full / 4.0, full / 50.0);
}

TEST_F(Mixer, MutedMusicPlaysOnAndIsHeardOnceTurnedUp)
{
    Open();
    const AudioDevice::Voice music = _device->Play("MenuMusic", 0, true);
    PlayToItsEnd("Victory", 0);
    EXPECT_EQ(Peak(), 0);

    _device->SetVolume(music, 1);
    EXPECT_TRUE(Eventually([&] { return Peak() > 1000; }));
    _device->Stop(music);
    EXPECT_FALSE(_device->IsPlaying(music));
}

TEST_F(Mixer, ALoopOutlastsItsClipAndIgnoresTheVoiceThatHadItsChannel)
{
    Open();
    const AudioDevice::Voice earlier = _device->Play("ButtonClick", 1, true);
    _device->Stop(earlier);
    const AudioDevice::Voice loop = _device->Play("ButtonClick", 1, true);
    // Stopping the stale voice once more must do nothing, even if the loop now sits on the channel
    // that the voice used to have.
    _device->Stop(earlier);
    PlayToItsEnd("Victory", 1);
    EXPECT_TRUE(_device->IsPlaying(loop));
    EXPECT_FALSE(_device->IsPlaying(earlier));
}

TEST_F(Mixer, AMissingClipOrDeviceIsSilence)
{
    Open();
    EXPECT_FALSE(_device->IsPlaying(_device->Play("Ghost", 1, true)));

    Open("none");
    const AudioDevice::Voice voice = _device->Play("MenuMusic", 1, true);
    _device->SetVolume(voice, 0.5);
    EXPECT_FALSE(_device->IsPlaying(voice));
    _device->Stop(voice);
}

TEST_F(Mixer, AClipsLengthIsKnownBeforeItPlays)
{
    Open();
    const float click = _device->LengthOf("ButtonClick");
    EXPECT_GT(click, 0.01F);
    EXPECT_LT(click, 1);
    EXPECT_EQ(_device->LengthOf("Missing"), 0);
}
