#pragma once

#include <string>
#include <string_view>

/// Which clips a model plays, and since when. It does no work per frame: the renderer finds the pose from it.
/// A looping clip is the base; an action plays once over it; the overlay is blended over both by its weight.
class Animator {
public:
    struct Playback {
        std::string Clip;
        double StartTime = 0;
        float StartShare = 0; ///< How far into the clip it began, from 0 to 1.
    };

    static constexpr const char* IDLE = "Idle";

    /// Makes the clip the base.
    void Play(std::string_view clip, float normalisedTime = 0);

    /// While true, the clip of that name is the base in place of "Idle".
    void SetBool(std::string_view clip, bool value);

    /// Plays the clip of that name as the action.
    void SetTrigger(std::string_view clip);

    void SetOverlayTrigger(std::string_view clip);
    float OverlayWeight = 0;

    /// Back to "Idle" from its start, with nothing over it.
    void Rebind();
    void UseRealTime();

    /// The clock that the start times are on.
    double Now() const;
    /// Whether it has only ever idled by itself, as scenery does.
    bool IsUntouched() const { return _base.StartTime == 0 && _previousBase.Clip.empty(); }

    const Playback& Base() const { return _base; }
    const Playback& PreviousBase() const { return _previousBase; }
    const Playback& Action() const { return _action; }
    const Playback& Overlay() const { return _overlay; }

private:
    Playback _base{IDLE};
    Playback _previousBase;
    Playback _action;
    Playback _overlay;
    bool _isRealTime = false;
};
