/*
 * Describes a kind of timed status as shared, read-only data with hooks for its kinds to override.
 * What differs between civilisations lives in FractionStatusData, which GetNewData creates and
 * most hooks receive. The default hooks change nothing, except for OnStartStep, which counts the
 * turns down.
 */
#pragma once

#include "civilisations/statuses/FractionStatusData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "framework/text/LocaleKey.h"

class CityModifier;
class Fraction;

/// One kind of timed status: what it does to a civilisation while it lasts.
struct FractionStatus {
    FractionStatusType StatusType = FractionStatusType::GreatRuler;
    LocaleKey Name;
    LocaleKey Description;
    Sprite Icon;
    int Duration = 0; ///< In the civilisation's own steps.

    static AssetKinds<FractionStatus> Kinds();
    virtual ~FractionStatus() = default;

    std::string NameLocale() const { return Name.Text(); }
    std::string DescriptionLocale() const { return Description.Text(); }

    virtual FractionStatusData GetNewData(const Fraction& fraction) const;
    // Runs once the status is already among the civilisation's active ones; OnRemove runs once it
    // is no longer there.
    virtual void OnApply(Fraction&, const FractionStatusData&) const {}
    virtual void OnRemove(Fraction&, const FractionStatusData&) const {}

    // Statuses are chained: baseIncome is what the previous one returned, so an override that
    // ignores it discards the earlier effects.
    virtual float GetCityIncome(const CityModifier&, const FractionStatusData&, float baseIncome) const
    {
        return baseIncome;
    }
    virtual int GetCityBuildsCount(const CityModifier&, const FractionStatusData&, int baseCount) const
    {
        return baseCount;
    }
    // Summed over the active statuses, so 0 is the neutral value.
    virtual float GetFractionExtraIncome(const Fraction&) const { return 0; }

    virtual void OnCityAdded(CityModifier&, Fraction&, const FractionStatusData&) const {}
    virtual void OnCityRemoved(CityModifier&, Fraction&, const FractionStatusData&) const {}
    // An override has to count down as well, or the status will not run out.
    virtual void OnStartStep(Fraction&, FractionStatusData& data) const { --data.RemainingTurns; }
    /// The human has tapped its side notice.
    virtual void OnClick(const FractionStatusData&) const {}
};
BOOST_DESCRIBE_STRUCT(FractionStatus, (), (StatusType, Name, Description, Icon, Duration))

struct FractionStatusesContainer {
    SerializableDictionary<FractionStatusType, const FractionStatus*> Statuses;
};
BOOST_DESCRIBE_STRUCT(FractionStatusesContainer, (), (Statuses))

/// How much of a status is over.
class StatusUtility {
public:
    static float GetStatusProgress(const FractionStatusData& data, const FractionStatus& status);
    /// "1/4".
    static std::string GetStatusInfo(const FractionStatusData& data, const FractionStatus& status);
};
