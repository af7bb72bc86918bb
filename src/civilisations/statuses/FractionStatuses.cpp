/*
 * Keeps a civilisation's active statuses and passes its turn, city and income events on to their
 * shared assets. AddStatus stores the data, OnStartStep ages it, and RemoveStatus drops it
 * together with its notice. For the human, adding and ageing also send the side notice, which
 * GetNotification builds on first use and then updates.
 */
#include "civilisations/statuses/FractionStatuses.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/statuses/FractionStatus.h"

namespace {

/// Statuses stand above wonders in the column of side notices.
constexpr int NOTIFICATION_ORDER = 0;

} // namespace

/// Any status may be removed along the way.
template <class Visit>
void FractionStatuses::ForEachActive(Visit visit)
{
    for (const FractionStatusType type : _statuses.Keys()) {
        // Looks each type up again, because an earlier visit may have removed it.
        if (FractionStatusData* data = _statuses.Find(type))
            visit(GetStatus(type), *data);
    }
}

const FractionStatus& FractionStatuses::GetStatus(FractionStatusType statusType) const
{
    return *_globalSOContainer->FractionStatusesContainer->Statuses[statusType];
}

void FractionStatuses::AddStatus(FractionStatusData statusData)
{
    // The old status goes through OnRemove before the new one's OnApply, so renewing one with 2
    // turns left restarts it instead of adding to it.
    RemoveStatus(statusData.Type);
    _statuses.Add(statusData.Type, statusData);
    ShowNotification(statusData);
    GetStatus(statusData.Type).OnApply(_fraction, statusData);
}

void FractionStatuses::RemoveStatus(FractionStatusType statusType)
{
    if (!HasStatus(statusType))
        return;

    // Copied out because the entry is gone by the time OnRemove needs it.
    const FractionStatusData removed = _statuses[statusType];
    _statuses.RemoveAtKey(statusType);
    if (const SideNotificationInfo* notification = _notifications.Find(statusType)) {
        _sideNotices->Remove(*notification);
        _notifications.RemoveAtKey(statusType);
    }
    // Comes last, so that a city income worked out inside the hook no longer includes this status.
    GetStatus(statusType).OnRemove(_fraction, removed);
}

void FractionStatuses::OnStartStep()
{
    ForEachActive([this](const FractionStatus& status, FractionStatusData& data) {
        status.OnStartStep(_fraction, data);
        // With the default countdown, a status added with 4 turns is kept at 3, 2 and 1, and the
        // fourth call removes it.
        if (data.RemainingTurns > 0)
            ShowNotification(data);
        else
            RemoveStatus(data.Type);
    });
}

void FractionStatuses::OnCityAdded(CityModifier& city)
{
    ForEachActive([&](const FractionStatus& status, const auto& data) { status.OnCityAdded(city, _fraction, data); });
}

void FractionStatuses::OnCityRemoved(CityModifier& city)
{
    ForEachActive([&](const FractionStatus& status, const auto& data) { status.OnCityRemoved(city, _fraction, data); });
}

int FractionStatuses::GetBuildsCount(const CityModifier& city, int baseCount) const
{
    // Each status works on the result of the one before, so the dictionary's order can matter.
    for (const auto& [type, data] : _statuses)
        baseCount = GetStatus(type).GetCityBuildsCount(city, data, baseCount);
    return baseCount;
}

float FractionStatuses::GetCityIncome(const CityModifier& city, float baseIncome) const
{
    for (const auto& [type, data] : _statuses)
        baseIncome = GetStatus(type).GetCityIncome(city, data, baseIncome);
    return baseIncome;
}

float FractionStatuses::GetExtraIncome() const
{
    float income = 0;
    for (const auto& [type, data] : _statuses)
        income += GetStatus(type).GetFractionExtraIncome(_fraction);
    return income;
}

const SideNotificationInfo& FractionStatuses::GetNotification(const FractionStatusData& data)
{
    const FractionStatus& status = GetStatus(data.Type);
    // The fixed parts are set once; RemoveStatus drops the entry, so a renewed status gets its new
    // name.
    if (!_notifications.ContainsKey(data.Type)) {
        SideNotificationInfo fresh(status.Icon, std::bind_front(&FractionStatuses::OnClick, this), NOTIFICATION_ORDER,
                                   true, 0);
        fresh.TopContent.Text = data.Name;
        fresh.BottomContent.Text = status.DescriptionLocale();
        fresh.FractionStatusType = data.Type;
        _notifications.Add(data.Type, std::move(fresh));
    }

    SideNotificationInfo& notification = _notifications[data.Type];
    // Duration 4 with 3 turns left gives a progress of 0.25 and the text "1/4".
    notification.Progress = StatusUtility::GetStatusProgress(data, status);
    notification.BottomRightConent.Text = StatusUtility::GetStatusInfo(data, status);
    return notification;
}

void FractionStatuses::ShowNotification(const FractionStatusData& data)
{
    if (_fraction.IsHuman())
        _sideNotices->Send(GetNotification(data));
}

void FractionStatuses::OnClick(const SideNotificationInfo& notification)
{
    // A click that arrives after the status has ended finds no entry and does nothing.
    if (const FractionStatusData* data = _statuses.Find(notification.FractionStatusType))
        GetStatus(data->Type).OnClick(*data);
}
