/*
 * Declares four statuses that change a fraction by overriding hooks and number queries of
 * FractionStatus. The queries, such as GetCityIncome, give a replacement number when asked, while
 * the hooks act on events. Numbers that tune a status are fields here, and the state of a running
 * one comes in as FractionStatusData.
 */
#pragma once

#include "civilisations/statuses/FractionStatus.h"

/// Brings gold from the capital at every step start.
struct GreatRulerStatus final : FractionStatus {
    // Both the reported extra income and the gold paid by OnStartStep come from this field, so one
    // edit keeps them equal.
    float ExtraIncome = 10;

    float GetFractionExtraIncome(const Fraction&) const override { return ExtraIncome; }
    void OnStartStep(Fraction& fraction, FractionStatusData& data) const override;
    void OnApply(Fraction& fraction, const FractionStatusData& data) const override;
    void OnRemove(Fraction& fraction, const FractionStatusData& data) const override;
};
// Boost.Describe sees only the members listed here, so a new field must be added to be visible to
// reflection.
BOOST_DESCRIBE_STRUCT(GreatRulerStatus, (FractionStatus), (ExtraIncome))

/// No city earns anything.
struct PlagueStatus final : FractionStatus {
    // The base income is ignored: a city that would earn 7 earns 0.
    float GetCityIncome(const CityModifier&, const FractionStatusData&, float) const override { return 0; }
    void OnApply(Fraction& fraction, const FractionStatusData& data) const override;
    void OnRemove(Fraction& fraction, const FractionStatusData& data) const override;
    void OnCityAdded(CityModifier& city, Fraction& fraction, const FractionStatusData& data) const override;
    void OnCityRemoved(CityModifier& city, Fraction& fraction, const FractionStatusData& data) const override;
};
BOOST_DESCRIBE_STRUCT(PlagueStatus, (FractionStatus), ())

/// Hurts every unit at every step start.
struct StarvationStatus final : FractionStatus {
    // Dealt anew at each step: three steps at 2 ask for 6 in all from a unit.
    int DamagePerTurn = 2;

    void OnStartStep(Fraction& fraction, FractionStatusData& data) const override;
};
BOOST_DESCRIBE_STRUCT(StarvationStatus, (FractionStatus), (DamagePerTurn))

/// The cities on the target hexes cannot build. It ends early when one of them is lost.
struct FireStatus final : FractionStatus {
    int GetCityBuildsCount(const CityModifier& city, const FractionStatusData& data, int baseCount) const override;
    void OnApply(Fraction& fraction, const FractionStatusData& data) const override;
    void OnRemove(Fraction& fraction, const FractionStatusData& data) const override;
    void OnCityRemoved(CityModifier& city, Fraction& fraction, const FractionStatusData& data) const override;
    void OnClick(const FractionStatusData& data) const override;
};
BOOST_DESCRIBE_STRUCT(FireStatus, (FractionStatus), ())
