#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Container.h"
#include "engine/core/Handle.h"
#include "engine/maths/Color.h"
#include "engine/maths/Maths.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tween.h"

#include <functional>
#include <vector>

/// What world components and widgets share. Its routines, delayed calls, tweens and subscriptions end with it.
class Behaviour : public Mortal {
public:
    virtual ~Behaviour() = default;

    /// Runs the routine up to its first wait. It goes on while the behaviour is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls back after the given seconds of game time.
    RoutineHandle Invoke(float seconds, std::function<void()> callback);
    void CancelInvokes();

    /// A tween with this behaviour as its owner and its target; Tween::StopAll(*this) stops it.
    Tween Animate(float seconds, std::function<void(float)> apply);

    /// The same for a float, a vector or a colour.
    template <class T, class Setter>
    Tween Animate(T from, T to, float seconds, Setter set)
    {
        return Animate(seconds, [from, to, set](float progress) {
            if constexpr (std::is_same_v<T, Color>)
                set(Mix(from, to, progress));
            else
                set(glm::mix(from, to, progress));
        });
    }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Alive, enabled and on something that is switched on.
    bool IsActiveAndEnabled() const { return _isActiveAndEnabled; }

protected:
    /// As soon as it exists; a constructor only stores its arguments.
    virtual void Awake() {}
    /// At the start of the next frame, active or not.
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// While its handles still work. Nothing needs unsubscribing here.
    virtual void OnDestroy() {}

    /// Every frame while active and enabled, but only once EnableUpdate or EnableLateUpdate has been called.
    virtual void Update() {}
    virtual void LateUpdate() {}
    void EnableUpdate(bool isWanted = true);
    void EnableLateUpdate(bool isWanted = true);

    // For the two kinds of behaviour, which know when their host comes, changes and goes.
    virtual bool IsHostActive() const = 0;
    void BeginLife();
    void RefreshActivity();
    void EndLife();

private:
    friend class Engine;

    struct PerFrame {
        bool IsWanted = false;
        bool IsListed = false;
    };

    static void StartNewcomers();
    static void UpdateAll();
    static void LateUpdateAll();
    static void RunPerFrame(std::vector<Handle<Behaviour>>& listed, PerFrame Behaviour::*state,
                            void (Behaviour::*callback)());
    void SetPerFrame(std::vector<Handle<Behaviour>>& listed, PerFrame& state, bool isWanted);

    std::vector<RoutineHandle> _routines;
    std::vector<RoutineHandle> _invokes;
    PerFrame _update;
    PerFrame _lateUpdate;
    bool _isEnabled = true;
    bool _isActiveAndEnabled = false;
    bool _isLiving = false;
};
