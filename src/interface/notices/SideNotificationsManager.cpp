/*
 * Keeps one widget for each notice ID and prints the latest information on it. Send creates the
 * widget for a new ID, reuses it for a known one and then restacks them all; Remove destroys it. A
 * tap on a widget passes the contents of its notice to the shared tip.
 */
#include "interface/notices/SideNotificationsManager.h"

#include "framework/ui/base/UiRoot.h"
#include "interface/notices/CloudTip.h"

void SideNotification::Print(const SideNotificationInfo& info)
{
    _info = info;
    _button->SetSprite(info.Icon);
    _button->SetButton(info.TopContent.Text);
    _hasProgressBar = info.HasProgressBar;

    const qreal target = Clamp01(info.Progress);
    // The bar fills at a constant speed, so the time follows the distance: at speed 5, going from
    // 0.5 to 1 takes 0.1 seconds.
    const auto seconds = static_cast<float>(std::abs(target - _progress) / _progressBarFillSpeed);
    Tween::StopAll(*this);
    Animate(*_progress, target, seconds, [this](qreal now) { _progress = now; }).SetEase(Ease::Linear);
}

void SideNotification::OnClick()
{
    // The widget names itself as the subject, so a second tap closes the tip that the first one
    // opened.
    Container::Resolve<CloudTip>().MakeOf(
        {this, CloudTipAnimationType::FromLeft, _info->TopContent, _info->BottomContent, _info->BottomRightConent});
    if (_info->OnClick)
        _info->OnClick(*_info);
}

void SideNotification::Awake()
{
    _button->Clicked.Subscribe(*this, &SideNotification::OnClick);
}

void SideNotificationsManager::Send(const SideNotificationInfo& info)
{
    if (!_notifications.ContainsKey(info.ID))
        _notifications.Add(info.ID, &UiRoot::Create<SideNotification>("SideNotification", *_notifiactionsParent));
    // Printed before UpdateState, which sorts by the order held in the printed information.
    _notifications[info.ID]->Print(info);
    UpdateState();
}

void SideNotificationsManager::Remove(const SideNotificationInfo& info)
{
    if (SideNotification** widget = _notifications.Find(info.ID))
        (*widget)->Destroy();
    _notifications.RemoveAtKey(info.ID);
}

void SideNotificationsManager::UpdateState()
{
    std::vector<SideNotification*> widgets;
    for (const auto& [id, widget] : _notifications)
        widgets.push_back(widget);
    std::stable_sort(widgets.begin(), widgets.end(), [](auto* a, auto* b) { return a->Order() < b->Order(); });
    // Each widget goes right after the one before it, so the chain ends up in sorted order.
    for (size_t i = 1; i < widgets.size(); ++i)
        widgets[i]->stackAfter(widgets[i - 1]);
}

void SideNotificationsManager::Awake()
{
    Container::Bind<SideNotificationsManager>(*this);
    Container::Bind<SideNoticesPort>(*this);
}
