/*
 * Answers the application's requests to open a page or save a screenshot, and logs the ones that
 * fail.
 */
#include "platform/services/DesktopRequests.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/ui/base/QtConversions.h"
#include "framework/ui/base/UiRoot.h"

#include <QDesktopServices>
#include <QQuickWindow>

namespace {

void OpenPage(const std::string& address)
{
    // The check comes first, so a refused address never reaches the desktop; both failures end in
    // the same log line.
    if (!DesktopRequests::IsWebAddress(address) || !QDesktopServices::openUrl(QUrl(ToQt(address))))
        Log::Error("Could not open {}", address);
}

void SaveScreenshot(const std::filesystem::path& path)
{
    if (!UiRoot::Get().Screen().window()->grabWindow().save(ToQt(path.string())))
        Log::Error("Could not write {}", path.string());
}

} // namespace

bool DesktopRequests::IsWebAddress(const std::string& address)
{
    const QUrl url(ToQt(address), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

void DesktopRequests::Awake()
{
    Application::Get().UrlRequested.Subscribe(*this, OpenPage);
    Application::Get().ScreenshotRequested.Subscribe(*this, SaveScreenshot);
}
