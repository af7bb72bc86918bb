/*
 * Records what a civilisation learns and turns each technology into unit levels, hex improvements,
 * points and a count against the turn limit. UnlockTechnology is the one way in: start
 * technologies, saved ones and those bought on the tree all pass through it. For the human,
 * Initialize also queues technologies in PlayerTechnologyTree, whose nodes call UnlockTechnology
 * when they unlock, so Initialize must run before the tree is built.
 */
#include "civilisations/technology/FractionProgress.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/technology/PlayerTechnologyTree.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "framework/utilities/ListSupport.h"
#include "session/setup/SessionInstall.h"
#include "world/units/UnitsProgression.h"

void FractionProgress::Initialize(Fraction& civilization, const std::vector<TechnologyType>& unlockedTechnologies)
{
    _civilization = &civilization;
    // Each real line gets an entry, so a later lookup finds LOCKED rather than nothing.
    // MeeleAttack alone starts at level 0 and is open before anything is learnt.
    for (const UnitProgressionType line : EnumValues<UnitProgressionType>()) {
        if (line != UnitProgressionType::None)
            _unitLevels.Add(line, line == UnitProgressionType::MeeleAttack ? 0 : LOCKED);
    }

    for (const TechnologyInfo* technology : civilization.Culture().StartTechnologies) {
        if (civilization.IsHuman())
            _playerTechnologyTree->AddStartTechnology(*technology);
        else
            UnlockTechnology(*technology);
    }
    // The human learns these at once too: its tree would learn them in its own order, and not in the saved one.
    for (const TechnologyType type : unlockedTechnologies) {
        const TechnologyInfo& technology = _globalSOContainer->TechnologiesContainer->GetTechnology(type);
        UnlockTechnology(technology);
        // The tree must know it too, to mark the node as learnt. When that node unlocks, HasLearnt
        // makes the second UnlockTechnology do nothing.
        if (civilization.IsHuman())
            _playerTechnologyTree->AddStartTechnology(technology);
    }
}

void FractionProgress::UnlockTechnology(const TechnologyInfo& technology)
{
    // A repeat leaves at once, so points and the limit count are not given twice.
    if (HasLearnt(technology.Type))
        return;

    _unloackedTechnologies.push_back(technology.Type);
    for (const UnitSettings* unit : technology.Units)
        _globalSOContainer->UnitsProgression->SetProgressionLevelOfUnit(*unit, _unitLevels);
    OpenImprovements(technology);

    // Setup must not use up the turn: with a limit of 1, a single counted technology would already
    // make OutOfLimits true (1 >= 1).
    if (SessionInstall::SessionIsInitialized()) {
        _civilization->AddCurrency(nullptr, CurrencyType::Point, static_cast<float>(technology.Points));
        ++_techLimitLeft;
        LimitsUpdated.Raise();
    }
    // Raised last, so listeners find the levels, improvements and counts already updated.
    TechUnlocked.Raise(technology);
}

void FractionProgress::OpenImprovements(const TechnologyInfo& technology)
{
    if (technology.CellImprovments.empty())
        return;
    for (const HexUpgrade* upgrade : technology.CellImprovments) {
        if (!CheckUpgradeAvalialbe(*upgrade))
            _hexUpgrades.push_back(upgrade);
    }
    // Runs after the whole list is in, so one pass over the cities covers all the new upgrades.
    for (CityModifier* city : _civilization->Cities())
        city->UpdateBuildHexes();
}

bool FractionProgress::HasLearnt(TechnologyType type) const
{
    return Contains(_unloackedTechnologies, type);
}

bool FractionProgress::CheckUpgradeAvalialbe(const HexUpgrade& upgrade) const
{
    return Contains(_hexUpgrades, &upgrade);
}

int FractionProgress::GetUnitProgression(UnitProgressionType line) const
{
    const int* level = _unitLevels.Find(line);
    return level ? *level : LOCKED;
}

std::vector<UnitProgressionType> FractionProgress::GetAvaialbleProgressions() const
{
    std::vector<UnitProgressionType> lines = _unitLevels.Keys();
    std::erase_if(lines, [this](UnitProgressionType line) { return _unitLevels[line] == LOCKED; });
    return lines;
}

void FractionProgress::SetAvailableProgressions(std::vector<UnitProgressionType>& lines, bool isWater) const
{
    for (const UnitProgressionType line : GetAvaialbleProgressions()) {
        // Compares two booleans: with isWater true only Ships passes, with false everything but
        // Ships.
        if ((line == UnitProgressionType::Ships) == isWater)
            lines.push_back(line);
    }
}

void FractionProgress::UpdateLimits()
{
    _techLimitPerTurn = _civilization->Feature().GetTechLimit(*_civilization);
    LimitsUpdated.Raise();
}

void FractionProgress::ResetLimits()
{
    _techLimitLeft = 0;
    LimitsUpdated.Raise();
}
