#pragma once

#include "engine/core/Log.h"
#include "framework/ui/buttons/SimpleButton.h"

#include <deque>

/// The latest messages of the log, the newest at the top.
class LogViewer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(LogViewerBase)

public:
    void Show();
    bool IsShown() const { return isVisible(); }

private:
    TEMPLATE_PART(SimpleButton, closeButton)
    TEMPLATE_VALUE(QString, text, {})

    void Awake() override;
    void Add(LogLevel level, std::string_view message);
    void Draw();

    std::deque<std::string> _lines;
};

/// Opens the log viewer, and notes in the preferences that it has.
class LogViewerSwitcher : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* SHOW_KEY = "Reporter_show";

    void Activate();
    /// Every second call opens the viewer. Only its own button closes it.
    void Switch();
    bool IsShown() const { return _viewer->IsShown(); }

private:
    TEMPLATE_PART(LogViewer, viewer)

    void Awake() override;
};
