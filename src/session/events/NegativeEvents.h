/*
 * Declares the disasters that are not tied to a kind of terrain. Each one supplies its Strike, and
 * where needed its own Show or feasibility test, while payment, ads and the end of the event stay
 * in NegativeGameEvent. The described fields are settings; the private handles hold the target of
 * the current showing and are left out of the descriptions.
 */
#pragma once

#include "session/events/GameEvent.h"
#include "world/units/UnitProgressionType.h"

class Unit;
struct FireStatus;
struct PlagueStatus;
struct StarvationStatus;

/// Raiders appear around a city.
class BarbariansEvent final : public NegativeGameEvent {
public:
    // The most that can appear; too little free land gives fewer.
    int UnitsCount = 0;
    // Lines that the neutral civilisation has not opened are passed over.
    std::vector<UnitProgressionType> Progressions;

    void Show() override;

private:
    Routine Strike() override;

    // Set by Show, which must therefore come before Strike.
    Handle<CityModifier> _targetCity;
};
BOOST_DESCRIBE_STRUCT(BarbariansEvent, (NegativeGameEvent), (UnitsCount, Progressions))

/// Cuts the next income of every city.
class DarkAgeEvent final : public NegativeGameEvent {
public:
    // At 1 incomes stay as they are; 0.5 halves them.
    float IncomeMultiplier = 1;

    void Show() override { Threaten(Describe({Multiplier(IncomeMultiplier)})); }

private:
    Routine Strike() override;
};
BOOST_DESCRIBE_STRUCT(DarkAgeEvent, (NegativeGameEvent), (IncomeMultiplier))

/// One city pays nothing at the next income.
class RiotEvent final : public NegativeGameEvent {
public:
    void Show() override;

private:
    Routine Strike() override;

    Handle<CityModifier> _selectedCity;
};
BOOST_DESCRIBE_STRUCT(RiotEvent, (NegativeGameEvent), ())

class FireEvent final : public NegativeGameEvent {
public:
    // Must be set before Show, which reads its Duration for the text.
    const FireStatus* _fireStatus = nullptr;

    void Show() override;

private:
    Routine Strike() override;

    Handle<CityModifier> _targetCity;
};
BOOST_DESCRIBE_STRUCT(FireEvent, (NegativeGameEvent), (_fireStatus))

class PlagueEvent final : public NegativeGameEvent {
public:
    const PlagueStatus* _plagueStatus = nullptr;

    bool CheckFeasibility() const override;

private:
    Routine Strike() override;
};
BOOST_DESCRIBE_STRUCT(PlagueEvent, (NegativeGameEvent), (_plagueStatus))

class StarvationEvent final : public NegativeGameEvent {
public:
    const StarvationStatus* _hangerStatus = nullptr;

    bool CheckFeasibility() const override;

private:
    Routine Strike() override;
};
BOOST_DESCRIBE_STRUCT(StarvationEvent, (NegativeGameEvent), (_hangerStatus))

/// Something befalls one of the human's units.
class UnitMishapEvent : public NegativeGameEvent {
public:
    bool CheckFeasibility() const override;
    void Show() override;

private:
    // Gets the unit's current health at the moment of the strike and returns the loss as a
    // positive number.
    virtual int DamageAt(int health) const = 0;
    Routine Strike() override;

    Handle<Unit> _selectedUnit;
};
BOOST_DESCRIBE_STRUCT(UnitMishapEvent, (NegativeGameEvent), ())

class UnitDamageEvent final : public UnitMishapEvent {
    // Whole-number division rounds the loss down: 7 health loses 3 and keeps 4, and 1 health loses
    // nothing.
    int DamageAt(int health) const override { return health / 2; }
};
BOOST_DESCRIBE_STRUCT(UnitDamageEvent, (UnitMishapEvent), ())

/// A second life still saves the unit.
class UnitDieEvent final : public UnitMishapEvent {
    // Takes exactly what is left, so 7 health loses 7.
    int DamageAt(int health) const override { return health; }
};
BOOST_DESCRIBE_STRUCT(UnitDieEvent, (UnitMishapEvent), ())
