#pragma once

#include "civilisations/improvements/HexUpgrade.h"
#include "session/events/GameEvent.h"
#include "world/units/UnitProgressionType.h"

class HexNeighbor;
struct FractionInfo;
struct GreatRulerStatus;

class FreeImprovmentEvent final : public PositiveGameEvent {
public:
    std::vector<const FractionInfo*> _ignoreForFractions; ///< Cultures to which it would be no gift.

    bool CheckFeasibility() const override;

private:
    void Grant() override;
};
BOOST_DESCRIBE_STRUCT(FreeImprovmentEvent, (PositiveGameEvent), (_ignoreForFractions))

class FreeTechnologyEvent final : public PositiveGameEvent {
    void Grant() override;
};
BOOST_DESCRIBE_STRUCT(FreeTechnologyEvent, (PositiveGameEvent), ())

class FreeUnitEvent final : public PositiveGameEvent {
    void Grant() override;
};
BOOST_DESCRIBE_STRUCT(FreeUnitEvent, (PositiveGameEvent), ())

/// Multiplies the next income of every city.
class GoldenAgeEvent final : public PositiveGameEvent {
public:
    float IncomeMultiplier = 1;

    void Show() override { Offer(NameLocale(), Describe({Multiplier(IncomeMultiplier)})); }

private:
    void Grant() override { MultiplyIncomes(IncomeMultiplier); }
};
BOOST_DESCRIBE_STRUCT(GoldenAgeEvent, (PositiveGameEvent), (IncomeMultiplier))

/// Multiplies the next income of one city.
class CityDoubleIncomeEvent final : public PositiveGameEvent {
public:
    float IncomeMutiplier = 1;

    void Show() override;

private:
    void Grant() override;

    Handle<CityModifier> _selectedCity;
};
BOOST_DESCRIBE_STRUCT(CityDoubleIncomeEvent, (PositiveGameEvent), (IncomeMutiplier))

class ResourceGift final : public PositiveGameEvent {
public:
    float GiftPercent = 0; ///< Of the human's income.

    void Show() override;

private:
    void Grant() override { GiveGold(static_cast<float>(_currentGift)); }

    int _currentGift = 0;
};
BOOST_DESCRIBE_STRUCT(ResourceGift, (PositiveGameEvent), (GiftPercent))

/// Lifts the fog around the ruins that it was found in.
class MapOpen final : public PositiveGameEvent {
public:
    int UnlockRange = 0;

private:
    void Grant() override;
};
BOOST_DESCRIBE_STRUCT(MapOpen, (PositiveGameEvent), (UnlockRange))

/// Someone who offers the human their services, and names a rival to go to instead.
class GreatPersonEvent : public PositiveGameEvent {
public:
    std::vector<LocaleKey> Names;
    Sprite _rejectiongNotifyIcon;
    LocaleKey _rejectiongNotifyContent;
    Color _nameSelectionColor;

protected:
    void PickNameAndRival();
    /// The notice that they have gone to the rival, for the kind to add to and send.
    std::string RejectionText() const;
    void SendRejection(std::string text) const;

    std::string _currentName;
    Handle<Fraction> _rival;
};
BOOST_DESCRIBE_STRUCT(GreatPersonEvent, (PositiveGameEvent),
                      (Names, _rejectiongNotifyIcon, _rejectiongNotifyContent, _nameSelectionColor))

/// Brings gold for some turns. The rival gets nothing but the fame.
class GreatRulerEvent final : public GreatPersonEvent {
public:
    const GreatRulerStatus* _rulerStatus = nullptr;

    bool CheckFeasibility() const override;
    void Show() override;

private:
    void Grant() override;
    void OnDeclined() override { SendRejection(RejectionText()); }
};
BOOST_DESCRIBE_STRUCT(GreatRulerEvent, (GreatPersonEvent), (_rulerStatus))

/// Raises an army at a city of the human, or else at one of the rival.
class GreatCommanderEvent final : public GreatPersonEvent {
public:
    int UnitsCount = 0;
    std::vector<UnitProgressionType> Progressions;

    void Show() override;

private:
    void Grant() override { ApplyForCity(*_targetCity); }
    void OnDeclined() override;
    void ApplyForCity(const CityModifier& city) const;

    Handle<CityModifier> _targetCity;
    Handle<CityModifier> _targetEnemyCity;
};
BOOST_DESCRIBE_STRUCT(GreatCommanderEvent, (GreatPersonEvent), (UnitsCount, Progressions))

/// Completes a wonder for the human, or else for the first rival that has room for it.
class GreatScientistEvent final : public PositiveGameEvent {
public:
    using Places = SerializableDictionary<const HexUpgrade*, std::vector<HexNeighbor*>>;

    HexUpgrades _miracles;
    std::vector<LocaleKey> _names;

    bool CheckFeasibility() const override { return !GetAvailableMiracles(Human()).IsEmpty(); }
    void Show() override;

    /// The wonders that nobody has started, each with the bare hexes of the civilisation that it could stand on.
    Places GetAvailableMiracles(const Fraction& civilization) const;

private:
    void Grant() override { CompleteOn(*_targetHex); }
    void OnDeclined() override;
    void CompleteOn(const HexNeighbor& place) const;

    const HexUpgrade* _targetMiracle = nullptr;
    Handle<HexNeighbor> _targetHex;
};
BOOST_DESCRIBE_STRUCT(GreatScientistEvent, (PositiveGameEvent), (_miracles, _names))
