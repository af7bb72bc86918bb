/*
 * Numbers the game's sound effects, describes their names to Boost.Describe, and gives widgets an
 * abstract interface for playing one.
 */
#pragma once

#include <boost/describe.hpp>

/// The game's sound effects. Saved units hold these numbers.
enum class SoundType {
    // Values follow from position, starting at 0 here. An entry inserted in the middle would
    // renumber those after it and change what saved units mean, so new ones belong at the end.
    ButtonClick,
    HexClick,
    Production,
    NextTurn,
    TechScroll,
    PanelOpenClose,
    Notification,
    Build,
    UnitBuy,
    Plunder,
    TechBuy,
    CityGrow,
    Remove,
    CutForest,
    MeleeHit,
    ArrowHit,
    CatapultAttack,
    GroundUnitMove,
    HorseMove,
    CatapultMove,
    ShipMove,
    ManDie,
    HorseDie,
    ShipDie,
    CatapultDie,
    PositiveEvent,
    PositiveEventOn,
    NegativeEvent,
    NegativeEventOn,
    ClockWaiting,
    // This is 30, neither 0 nor the last value, so a zeroed SoundType means ButtonClick and not
    // silence.
    None,
    Victory,
    MoneyReceiving
};
// Boost.Describe knows just the names listed here, so an enumerator added above has to be added
// here too.
BOOST_DESCRIBE_ENUM(SoundType, ButtonClick, HexClick, Production, NextTurn, TechScroll, PanelOpenClose, Notification,
                    Build, UnitBuy, Plunder, TechBuy, CityGrow, Remove, CutForest, MeleeHit, ArrowHit, CatapultAttack,
                    GroundUnitMove, HorseMove, CatapultMove, ShipMove, ManDie, HorseDie, ShipDie, CatapultDie,
                    PositiveEvent, PositiveEventOn, NegativeEvent, NegativeEventOn, ClockWaiting, None, Victory,
                    MoneyReceiving)

/// How widgets, which lie below the sound manager, reach it.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(SoundType soundType) = 0;
};
