#include "scenes/WindowedApplication.h"

#include <cstdio>
#include <cstdlib>

namespace {

/// Qt answers a missing display with a page of advice and an abort.
void ReportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fputs("There is no display to open a window on. Is DISPLAY set?\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

WindowedApplication::WindowedApplication(int& argc, char** argv)
{
    // The frame loop does the pacing; Qt would add 5 ms of its own between frames.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    const QtMessageHandler usualHandler = qInstallMessageHandler(ReportMissingDisplay);
    _application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(usualHandler);
}
