/*
 * Animates the error notice and keeps counts of log messages. An error shows the pulsing notice
 * and a single burst over it, unless the viewer is already open; pressing the button opens the
 * viewer and hides the notice.
 */
#include "devtools/overlays/LogViewerTool.h"

#include "framework/ui/base/UiRoot.h"

void IdleNotify::OnEnable()
{
    const auto swing = [this](float progress) {
        // Goes out and back in one cycle: progress 0, 0.5 and 1 give 0, 1 and 0. At 0.25 the eased
        // value is 0.5, so scales 1 and 1.4 give 1.2. The tween itself is linear because the
        // easing happens here.
        const qreal outwards = Eased(Ease::InOutSine, 1 - std::abs(1 - 2 * progress));
        setScale(std::lerp(*_defaultScale, *_animationScale, outwards));
    };
    swing(0);
    Animate(2 * _animationDuration, swing).SetEase(Ease::Linear).InRealTime().Looped();
}

void OneShotNotify::Create(Vec2 position, QQuickItem& parent)
{
    auto& burst = UiRoot::Create<OneShotNotify>("OneShotNotify", parent);
    PlaceCentre(burst, position);
    burst.setScale(0);
    burst.TweenOpacity(burst, 0, burst._duration);
    // Create hands out no reference to the burst, so it destroys itself once it has grown; the
    // fade takes the same time.
    burst.TweenScale(burst, burst._animationScale, burst._duration).OnComplete([&burst] { burst.Destroy(); });
}

void LogViewerTool::Awake()
{
    Log::Written().Subscribe(*this, &LogViewerTool::OnMessage);
    _button->Clicked.Subscribe(*this, &LogViewerTool::ShowLog);
}

void LogViewerTool::OnMessage(LogLevel level, std::string_view)
{
    if (level == LogLevel::Info) {
        _logs = _logs + 1;
    } else if (level == LogLevel::Warning) {
        _warnings = _warnings + 1;
    } else {
        // Every level other than Info and Warning is counted here.
        _exceptions = _exceptions + 1;
        // Not at once: the error may come from a template that is still being made.
        Invoke(0, [this] { CallAttention(); });
    }
}

void LogViewerTool::CallAttention()
{
    if (_logViewerSwitcher->IsShown())
        return;
    _idleNotify->setVisible(true);
    OneShotNotify::Create(CentreOf(*_idleNotify), *this);
}

void LogViewerTool::ShowLog()
{
    _logViewerSwitcher->Activate();
    _idleNotify->setVisible(false);
}
