#pragma once

#include "devtools/overlays/LogViewer.h"

/// Pulses for as long as it is shown.
class IdleNotify : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    TEMPLATE_VALUE(qreal, defaultScale, 1)
    TEMPLATE_VALUE(qreal, animationScale, 1.4)
    TEMPLATE_VALUE(float, animationDuration, 0.5F)

    void OnEnable() override;
    void OnDisable() override { Tween::StopAll(*this); }
};

/// A ring that bursts once, and is then gone.
class OneShotNotify : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(OneShotNotifyBase)

public:
    static void Create(Vec2 position, QQuickItem& parent);

private:
    TEMPLATE_VALUE(float, animationScale, 3)
    TEMPLATE_VALUE(float, duration, 0.5F)
};

/// Counts the log's messages by kind, draws attention to errors, and opens the viewer.
class LogViewerTool : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(LogViewerToolBase)

public:
    void ShowLog();

private:
    TEMPLATE_PART(LogViewerSwitcher, logViewerSwitcher)
    TEMPLATE_PART(SimpleButton, button)
    TEMPLATE_PART(IdleNotify, idleNotify)
    TEMPLATE_VALUE(int, logs, 0)
    TEMPLATE_VALUE(int, warnings, 0)
    TEMPLATE_VALUE(int, exceptions, 0)

    void Awake() override;
    void OnMessage(LogLevel level, std::string_view message);
    void CallAttention();
};
