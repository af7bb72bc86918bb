#pragma once

#include "civilisations/statuses/FractionStatusData.h"
#include "engine/core/Container.h"
#include "ports/SideNoticesPort.h"

class CityModifier;
class Fraction;
struct FractionStatus;
struct GlobalSOContainer;

/// The statuses that a civilisation is under. The human sees each as a side notice.
class FractionStatuses {
public:
    explicit FractionStatuses(Fraction& fraction) : _fraction(fraction) {}

    const SerializableDictionary<FractionStatusType, FractionStatusData>& Statuses() const { return _statuses; }
    bool HasStatus(FractionStatusType statusType) const { return _statuses.ContainsKey(statusType); }
    /// The asset of that kind, active or not.
    const FractionStatus& GetStatus(FractionStatusType statusType) const;

    /// Takes the place of an active status of the same kind, which is removed first.
    void AddStatus(FractionStatusData statusData);
    void RemoveStatus(FractionStatusType statusType);

    /// Ticks every status, and removes those that have run out.
    void OnStartStep();
    void OnCityAdded(CityModifier& city);
    void OnCityRemoved(CityModifier& city);

    int GetBuildsCount(const CityModifier& city, int baseCount) const;
    float GetCityIncome(const CityModifier& city, float baseIncome) const;
    float GetExtraIncome() const;

    /// The status's side notice, brought up to date.
    const SideNotificationInfo& GetNotification(const FractionStatusData& data);
    void OnClick(const SideNotificationInfo& notification);

private:
    template <class Visit>
    void ForEachActive(Visit visit);
    void ShowNotification(const FractionStatusData& data);

    Fraction& _fraction;
    SerializableDictionary<FractionStatusType, FractionStatusData> _statuses;
    SerializableDictionary<FractionStatusType, SideNotificationInfo> _notifications;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<SideNoticesPort> _sideNotices;
};
