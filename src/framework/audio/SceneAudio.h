#pragma once

#include "framework/audio/Audio.h"

/// A scene's clips and music, which it hands to Audio when it starts.
class SceneAudio final : public Component {
public:
    std::vector<AudioClip> allClips; ///< Named "S_Name" or "S_Name_anything".
    AudioClip bgMusic;
    bool setBGMusicOnStart = true;

private:
    void Start() override { Audio::InitSoundTableForScene(this); }
};
