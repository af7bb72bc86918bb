/*
 * Holds the nodes of the human's tree and starts them off. Technologies queued by
 * AddStartTechnology wait until Initialize receives the nodes and unlocks them together with the
 * roots, so the queue must be filled first. After a technology is taken, UpdateTree refreshes the
 * prices and the header.
 */
#include "civilisations/technology/PlayerTechnologyTree.h"

#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/technology/TechnologyElement.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "civilisations/technology/TreeElement.h"
#include "engine/assets/Assets.h"
#include "framework/text/Locale.h"
#include "framework/text/StringUtility.h"
#include "framework/utilities/ListSupport.h"
#include "session/turns/PlayersManager.h"

namespace {

const Tuning<PlayerTechnologyTreeSettings> SETTINGS("scene/PlayerTechnologyTree");

} // namespace

void PlayerTechnologyTree::AddStartTechnology(const TechnologyInfo& technology)
{
    if (!Contains(_startTechnologies, &technology))
        _startTechnologies.push_back(&technology);
}

void PlayerTechnologyTree::Initialize(std::vector<TechnologyElement*> elements)
{
    _technologyElements = std::move(elements);
    for (TechnologyElement* element : _technologyElements) {
        // A node without inputs has nothing to wait for. One that is both a root and a start
        // technology is still learnt once.
        if (element->TreeElement().InputsCount() == 0 || Contains(_startTechnologies, element->TechnologyInfo()))
            element->Unlock();
    }
    Built.Raise();
}

TechnologyElement& PlayerTechnologyTree::GetElementByType(TechnologyType type) const
{
    for (TechnologyElement* element : _technologyElements) {
        if (element->TechnologyInfo()->Type == type)
            return *element;
    }
    throw std::out_of_range(fmt::format("The tree has no node for {}", EnumName(type)));
}

void PlayerTechnologyTree::UpdateTree()
{
    // A partial update is enough here, since Unlock has already passed availability on to the
    // outputs.
    for (TechnologyElement* element : _technologyElements)
        element->UpdateState(false);
    Updated.Raise();
}

std::string PlayerTechnologyTree::Header() const
{
    const FractionProgress& progress = _playersManager->Player().Fraction().Progress();
    // With a limit of 1, the number has the default colour at 0 and the other at 1.
    const Color color = progress.OutOfLimits() ? SETTINGS->_outOfLimitsColor : SETTINGS->_defaultColor;
    return fmt::format("{} {}/{}", Locale::GetText("SID_TECHNOLOGIES"),
                       StringUtility::GetColoredString(std::to_string(progress.TechLimitLeft()), color),
                       progress.TechLimitPerTurn());
}
