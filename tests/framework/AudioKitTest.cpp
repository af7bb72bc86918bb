/*
 * Exercises sound effects, music and click sounds against a fake speaker that records clip names
 * instead of playing them. Place binds the speaker, builds the audio objects and steps once, after
 * which the background music has already been played; that is why the expected lists begin with
 * "Calm". The tests then call the static Audio functions, let time pass and compare the recorded
 * names in order.
 */
#include "framework/audio/PlayAudio.h"
#include "framework/audio/SceneAudio.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

/// Notes what it plays. Every clip is said to last two seconds.
struct Speaker : AudioDevice {
    std::vector<std::string> Played;
    std::set<Voice> Stopped;

    Voice Play(const AudioClip& clip, float, bool) override
    {
        Played.push_back(clip.Name);
        // A voice is the number of clips played so far, so the first is 1 and no two clips share
        // one.
        return static_cast<Voice>(Played.size());
    }
    // A voice counts as playing until it is stopped, even after the two seconds of its clip have
    // passed.
    bool IsPlaying(Voice voice) const override { return !Stopped.contains(voice); }
    void SetVolume(Voice, float) override {}
    void Stop(Voice voice) override { Stopped.insert(voice); }
    float LengthOf(const AudioClip&) override { return 2; }
};

/// The speaker is a base so that it outlives the engine.
class AudioKit : protected Speaker, public EngineTest {
protected:
    void Place(float soundDelay = 0.1F)
    {
        Container::BindDevice<AudioDevice>(*this);
        SceneObject& object = SceneObject::Create("Audio");
        _music = &object.Add<AudioSource>();
        object.Add<Audio>(Audio::Setup{&object.Add<AudioSource>(), &object.Add<AudioSource>(), _music, soundDelay});
        // The clips and music are assigned after the component is added but before Step, which is
        // when they have to be in place.
        auto& scene = object.Add<SceneAudio>();
        scene.allClips = {"S_Hit_1", "Boom", "S_Hit_2", "ui/S_Open"};
        scene.bgMusic = "Calm";
        Step();
    }

    AudioSource* _music = nullptr;
};

} // namespace

TEST_F(AudioKit, SoundsAreFoundByNameAndThrottled)
{
    // Without an Audio object in the scene the call reports false instead of failing.
    EXPECT_FALSE(Audio::PlaySound("Hit", 0));
    Place();
    EXPECT_THAT(TakeErrors(), ElementsAre("SceneAudio has a null audio file!"));

    // Variants count from 0 among the clips that match the name, so 1 picks "S_Hit_2" and 2 does
    // not exist. The next "Hit" follows within the 0.1 delay and is refused although it asks for
    // another variant, whereas "Open" has a throttle of its own.
    EXPECT_FALSE(Audio::PlaySound("Hit", 2));
    EXPECT_TRUE(Audio::PlaySound("Hit", 1));
    EXPECT_FALSE(Audio::PlaySound("Hit", 0));
    EXPECT_TRUE(Audio::PlaySound("Open", Audio::ANY_VARIANT, ESFXType::UI));
    Audio::PlaySoundWithDelay("Hit", 0, 0.2F);
    Wait(0.2F);
    EXPECT_THAT(Played, ElementsAre("Calm", "S_Hit_2", "ui/S_Open", "S_Hit_1"));
}

TEST_F(AudioKit, WithoutADelayAClipBlocksItsNameForItsLength)
{
    // With delay 0 the two-second clip length takes over. The refused try at 1.9 must not restart
    // the block, or the one at 2.1 would fail too.
    Place(0);
    Audio::PlaySound("Hit", 0);
    Wait(1.9F);
    EXPECT_FALSE(Audio::PlaySound("Hit", 0));
    Wait(0.2F);
    EXPECT_TRUE(Audio::PlaySound("Hit", 0));
}

TEST_F(AudioKit, MutingRemembersTheVolumeEvenWhenRepeated)
{
    Place();
    Audio::SetSFXVolume(0.6F);
    Audio::ToggleSFXMute(true);
    // If the second mute stored the current volume again, it would remember 0 and the 0.6 would be
    // lost.
    Audio::ToggleSFXMute(true);
    EXPECT_FALSE(Audio::PlaySound("Hit", 0));
    Audio::ToggleSFXMute(false);
    EXPECT_FLOAT_EQ(Audio::SFXVolume(), 0.6F);
}

TEST_F(AudioKit, MusicRestartsWithItsVolumeAndFadesBackToIt)
{
    Place();
    Audio::PlayBGMusic(false);
    Audio::SetMusicVolume(0);
    // Asking for music at volume 0 must not leave it playing.
    Audio::PlayBGMusic(true);
    EXPECT_FALSE(_music->IsPlaying());
    Audio::SetMusicVolume(0.5F);

    // A switch lasting 0 has no effect, so this name must not show up in Played.
    Audio::SwitchBGMusic("Ignored", 0);
    Audio::SwitchBGMusic("Overtaken", 2);
    Wait(0.5F);
    // Half a second in, the old music is still fading out from 0.5. The next switch replaces this
    // one before "Overtaken" has begun, and the volume must return to 0.5, not to the half-faded
    // level at that moment.
    EXPECT_LT(_music->Volume(), 0.3F);
    Audio::SwitchBGMusic("Battle", 2);
    Wait(2.2F);
    EXPECT_THAT(Played, ElementsAre("Calm", "Calm", "Battle"));
    EXPECT_FLOAT_EQ(_music->Volume(), 0.5F);
}

TEST_F(AudioKit, AnObjectSoundsWhenShownAndClickedButNotWhileHidden)
{
    Place();
    CallbackList<> clicked;
    SceneObject& object = SceneObject::Create("Chest");
    object.Add<PlayAudio>(PlayAudio::Sounds{.onEnableSound = "Open", .onClickSound = "Hit"}, &clicked);
    clicked.Raise();
    object.SetActive(false);
    // Waiting past the 0.1 throttle ensures that the second click is silent because the object is
    // hidden.
    Wait(1);
    clicked.Raise();
    EXPECT_THAT(Played, ElementsAre("Calm", "ui/S_Open", testing::StartsWith("S_Hit")));
}
