#pragma once

#include "framework/audio/Audio.h"

/// Plays named sounds when its object is shown or hidden, and when its button is clicked.
class PlayAudio final : public Component {
public:
    struct Sounds {
        std::string onEnableSound;
        std::string onDisableSound;
        std::string onClickSound;
        ESFXType type = ESFXType::IN_GAME;
        bool onScreenOnly = false;
    };

    /// `clicked` is the button's callback list, if there is a button.
    explicit PlayAudio(Sounds sounds, CallbackList<>* clicked = nullptr);

private:
    void OnEnable() override { Play(_sounds.onEnableSound); }
    void OnDisable() override { Play(_sounds.onDisableSound); }
    void OnClick() const;
    void Play(const std::string& sound) const;

    Sounds _sounds;
};
