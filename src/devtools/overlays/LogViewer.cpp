/*
 * Collects log messages from waking on, even while hidden, and joins them into one text when the
 * viewer is visible; the switcher opens the viewer and records that in the preferences.
 */
#include "devtools/overlays/LogViewer.h"

#include "engine/core/Preferences.h"

namespace {

constexpr size_t LINES_KEPT = 200;

std::string_view PrefixOf(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "Warning: ";
    case LogLevel::Error: return "Error: ";
    default: return "Fault: ";
    }
}

} // namespace

void LogViewer::Awake()
{
    Log::Written().Subscribe(*this, &LogViewer::Add);
    _closeButton->Clicked.Subscribe(*this, [this] { setVisible(false); });
}

void LogViewer::Show()
{
    setVisible(true);
    Draw();
}

void LogViewer::Add(LogLevel level, std::string_view message)
{
    _lines.push_front(fmt::format("<b>{}</b>{}", PrefixOf(level), message));
    if (_lines.size() > LINES_KEPT)
        _lines.pop_back();
    // Joining up to 200 lines for each message is spared while hidden; Show draws what has
    // gathered.
    if (IsShown())
        Draw();
}

void LogViewer::Draw()
{
    _text = ToQt(fmt::to_string(fmt::join(_lines, "\n")));
}

void LogViewerSwitcher::Awake()
{
    // Clears a 1 left from an earlier run, so the first Switch opens the viewer.
    Preferences::SetInt(SHOW_KEY, 0);
}

void LogViewerSwitcher::Activate()
{
    Preferences::SetInt(SHOW_KEY, 1);
    _viewer->Show();
}

void LogViewerSwitcher::Switch()
{
    if (Preferences::GetInt(SHOW_KEY) == 1)
        Preferences::SetInt(SHOW_KEY, 0);
    else
        Activate();
}
