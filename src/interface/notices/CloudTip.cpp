/*
 * Shows a single tip at its subject widget and fades it in and out. One optional record holds the
 * tip on screen or, during the fade-out, the tip to open next; the closing flag tells which. A
 * change of subject therefore runs through Hide, the fade and OnHidden, which calls Show for the
 * waiting tip.
 */
#include "interface/notices/CloudTip.h"

#include "framework/ui/panels/ShowHidePanel.h"

namespace {

constexpr float FADE_SECONDS = 0.15F;
// Indexed by CloudTipAnimationType, so the order must follow that enum: FromBottom is 2 and gives
// {0, 1}.
constexpr std::array<QPointF, 4> SLIDES{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

} // namespace

void CloudTip::MakeOf(CloudTipInfo cloudTipInfo)
{
    if (!isVisible()) {
        Show(std::move(cloudTipInfo));
    } else if (_currentInfo) {
        const bool isSameSubject = _currentInfo->Subject.Get() == cloudTipInfo.Subject.Get();
        Hide();
        // Stored only after Hide, which empties the record.
        if (!isSameSubject)
            _currentInfo = std::move(cloudTipInfo);
    }
}

void CloudTip::Hide()
{
    // Emptied even when the fade-out is already running, which drops a tip that was waiting to
    // open.
    _currentInfo.reset();
    if (isVisible() && !std::exchange(_isClosing, true))
        Fade(0).OnComplete([this] { OnHidden(); });
}

void CloudTip::Awake()
{
    Container::Bind<CloudTip>(*this);
    setVisible(false);
    EnableLateUpdate();
    ShowHidePanel::SomplePanelOpen().Subscribe(*this, &CloudTip::Hide);
    ShowHidePanel::SomplePanelClosed().Subscribe(*this, &CloudTip::Hide);
}

void CloudTip::LateUpdate()
{
    if (_isClosing)
        return;
    if (const Widget* subject = _currentInfo->Subject)
        setPosition(subject->mapToItem(parentItem(), {subject->width(), 0}));
    else
        Hide();
}

void CloudTip::Show(CloudTipInfo info)
{
    _slide = SLIDES.at(static_cast<size_t>(info.AnimationType));
    _topText = ToQt(info.TopContent.Text);
    _bottomText = ToQt(info.BottomContent.Text);
    _bottomRightText = ToQt(info.BottmRightContent.Text);
    _currentInfo = std::move(info);
    setVisible(true);
    Fade(1);
}

void CloudTip::OnHidden()
{
    _isClosing = false;
    setVisible(false);
    if (_currentInfo)
        Show(*std::exchange(_currentInfo, std::nullopt));
}

Tween CloudTip::Fade(qreal openness)
{
    // A fade can begin while the opposite one is still running; it then starts from the openness
    // reached so far.
    Tween::StopAll(*this);
    return Animate(*_openness, openness, FADE_SECONDS, [this](qreal now) { _openness = now; }).InRealTime();
}
