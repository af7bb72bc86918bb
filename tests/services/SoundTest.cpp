/*
 * Runs SoundManager and HapticsManager against devices that only take notes, and checks which
 * clips and pulses reach them. Speaker numbers its voices in the order they start, so a clip's
 * place in Played leads to its voice and from there to its volume and whether it was stopped. The
 * fixture binds the speaker and fills in the settings before it creates the manager.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "services/settings/InGameSettings.h"
#include "services/sound/HapticsManager.h"
#include "services/sound/SoundManager.h"
#include "support/EngineTest.h"

#include <map>

using testing::ElementsAre;

namespace {

/// Notes every clip that it starts and the last volume of each voice.
struct Speaker : AudioDevice {
    std::vector<std::string> Played;
    std::set<Voice> Stopped;
    std::map<Voice, float> Volumes;

    Voice Play(const AudioClip& clip, float volume, bool) override
    {
        Played.push_back(clip.Name);
        // The first voice is 1, which leaves 0 free to mean that there is none.
        const auto voice = static_cast<Voice>(Played.size());
        Volumes[voice] = volume;
        return voice;
    }
    // A clip never ends by itself here; a voice plays until it is stopped.
    bool IsPlaying(Voice voice) const override { return !Stopped.contains(voice); }
    void SetVolume(Voice voice, float volume) override { Volumes[voice] = volume; }
    void Stop(Voice voice) override { Stopped.insert(voice); }
    float LengthOf(const AudioClip&) override { return 1; }
};

constexpr float MUSIC_VOLUME = 0.5F;

/// The speaker is a base so that it outlives the engine.
class Sounds : protected Speaker, public EngineTest {
protected:
    Sounds()
    {
        Container::BindDevice<AudioDevice>(*this);
        _clips.Sounds.Add(SoundType::HexClick, "Hex");
        _clips.Sounds.Add(SoundType::ButtonClick, "Click");
        // The asset is filled in place, so the manager created below finds these values under the
        // same name. It keeps a pointer to _clips, not a copy.
        Assets::Load<SoundManagerSettings>("scene/SoundManager") = {.MenuMusic = "Menu",
                                                                    .GameplayMusic = "Battle",
                                                                    .Clock = "Tick",
                                                                    .SoundsContainer = &_clips,
                                                                    .MaxVolumeMusic = MUSIC_VOLUME,
                                                                    .IgnoreForDeley = {SoundType::ButtonClick}};
        SceneObject& object = SceneObject::Create("Sound Manager");
        Manager = &object.Add<SoundManager>();
        // The source sits on the manager's own object, so it is looked up only after the manager
        // was added.
        Music = object.Get<AudioSource>();
    }

    /// The voice that started last with one of these clips.
    Voice LastVoiceOf(std::initializer_list<std::string_view> clips) const
    {
        const auto last = std::find_if(Played.rbegin(), Played.rend(), [clips](const std::string& clip) {
            return std::find(clips.begin(), clips.end(), clip) != clips.end();
        });
        // Counting from the far end turns the position into the voice number. With Menu and Hex
        // played, a search for Menu stops one step before the end and gives 1; no match gives 0.
        return static_cast<Voice>(Played.rend() - last);
    }

    Voice MusicVoice() const { return LastVoiceOf({"Menu", "Battle"}); }

    SoundManager* Manager = nullptr;
    AudioSource* Music = nullptr;

private:
    SoundsContainer _clips;
};

} // namespace

TEST_F(Sounds, AnEffectSoundsOncePerTenthOfARealSecondUnlessItIsExempt)
{
    // Game time runs four times as fast, so a limit measured in game time would end too early.
    // After 3 frames the second Hex is still refused, after 8 it is let through.
    Time::SetScale(4);
    SoundManager::PlaySound(SoundType::HexClick);
    Step(3);
    SoundManager::PlaySound(SoundType::HexClick);
    SoundManager::PlaySound(SoundType::ButtonClick);
    SoundManager::PlaySound(SoundType::ButtonClick);
    Step(5);
    SoundManager::PlaySound(SoundType::HexClick);
    EXPECT_THAT(Played, ElementsAre("Hex", "Click", "Click", "Hex"));

    // A request while the effects are off still counts.
    Wait(0.2F);
    Manager->DeactivateSound();
    // This request makes no sound but starts the tenth of a second, so the one after it is refused
    // and the count stays at 4.
    SoundManager::PlaySound(SoundType::HexClick);
    Manager->ActivateSound();
    SoundManager::PlaySound(SoundType::HexClick);
    EXPECT_EQ(Played.size(), 4U);
}

TEST_F(Sounds, TheMusicIsChosenOnceAndAQuickReturnCancelsItsFadeOut)
{
    Manager->SetMusic(true);
    Manager->ActivateMusic();
    Manager->SetMusic(true);
    Manager->ActivateMusic();
    Wait(0.5F);
    // Asking for the same music twice does not start it again.
    EXPECT_THAT(Played, ElementsAre("Menu"));
    EXPECT_FLOAT_EQ(Volumes[MusicVoice()], MUSIC_VOLUME);

    Manager->DeactivateMusic();
    Wait(0.2F);
    EXPECT_LT(Music->Volume(), MUSIC_VOLUME);
    // The fade-out is still under way here. If it were not cancelled, it would go on to silence
    // the music that was just asked for.
    Manager->ActivateMusic();
    Wait(0.5F);
    EXPECT_FALSE(Music->IsMuted());
    EXPECT_TRUE(Music->IsPlaying());
    EXPECT_FLOAT_EQ(Volumes[MusicVoice()], MUSIC_VOLUME);

    Manager->DeactivateMusic();
    Wait(0.5F);
    EXPECT_FALSE(Music->IsPlaying());
    Manager->SetMusic(false);
    Manager->ActivateMusic();
    EXPECT_EQ(Played.back(), "Battle");
}

TEST_F(Sounds, TheClockTicksUntilTheMenuOrTheSoundSwitchStopsIt)
{
    const std::function<void()> stops[] = {[this] { Manager->SetMusic(true); }, [this] { Manager->DeactivateSound(); },
                                           [] { SoundManager::SetClockState(false); }};
    for (const auto& stop : stops) {
        Manager->SetMusic(false);
        // Marks where this round begins, so that only its own clips are compared. The clock is
        // switched on twice and must start once.
        const size_t before = Played.size();
        SoundManager::SetClockState(true);
        SoundManager::SetClockState(true);
        EXPECT_THAT(std::vector(Played.begin() + static_cast<std::ptrdiff_t>(before), Played.end()),
                    ElementsAre("Tick"));
        stop();
        EXPECT_TRUE(Stopped.contains(LastVoiceOf({"Tick"})));
    }
}

namespace {

// Notes the pulses asked for, in order.
struct Motor : HapticsDevice {
    std::vector<HapticPreset> Played;
    void Play(HapticPreset preset) override { Played.push_back(preset); }
};

class Haptics : protected Motor, public EngineTest {};

} // namespace

TEST_F(Haptics, TheMotorRunsOnlyWhileItsSwitchIsOn)
{
    Container::BindDevice<HapticsDevice>(*this);
    InGameSettings::Initialize();
    const auto& haptics = SceneObject::Create("Haptics").Add<HapticsManager>();
    haptics.PlaySelection();
    InGameSettings::SetHaptic(false);
    haptics.PlayLight();
    InGameSettings::SetHaptic(true);
    haptics.PlayLight();
    // There is a single light pulse, so the one asked for while the switch was off is dropped and
    // not made up for later.
    EXPECT_THAT(Played, ElementsAre(HapticPreset::Selection, HapticPreset::LightImpact));
}
