/*
 * Fills the small panel that tells what the building on a hex gives, and hides it for types that
 * are not improvements. An ordinary improvement shows income and population, a completed wonder
 * its effect, and an unfinished wonder only its name.
 */
#include "interface/improvement/BuildingStatsPanel.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/improvements/IsImprovmentChecker.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "civilisations/wonders/MiracleController.h"
#include "framework/text/StringUtility.h"

void BuildingStatsPanel::SetOf(const Fraction& owner, InteractionActionType buildingType)
{
    const bool isImprovement = IsImprovmentChecker::Check(buildingType);
    setVisible(isImprovement);
    if (!isImprovement)
        return;

    // All labels are emptied first, since each branch below fills only its own and the texts of
    // the last hex would stay.
    for (Label* label : {_incomne, _population, _miracleName, _miracleDescription})
        label->SetText("");

    const HexUpgrade& upgrade = *_globalSOContainer->CellImprovments->Upgrades[buildingType];
    if (!upgrade.IsMiracle()) {
        const FractionFeature& feature = owner.Feature();
        // The figures come from the owner's feature, so the same improvement can show other values
        // for another fraction.
        _incomne->SetText(StringUtility::GetShortenStringValue(feature.GetImprovmentIncome(upgrade, owner), true));
        _population->SetText(
            StringUtility::GetShortenStringValue(feature.GetImprovmentPopulation(upgrade, owner), true));
    } else if (MiracleUtility::IsCompleted(_miracleController->GetMiracleData(buildingType))) {
        _miracleDescription->SetText(upgrade.Feature->GetDescription());
    } else {
        _miracleName->SetText(upgrade.NameLocale());
    }
}
