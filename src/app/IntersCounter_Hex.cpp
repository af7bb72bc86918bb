/*
 * Allows an ad break only if five conditions hold together; they are tested in order, up to the
 * first that fails.
 */
#include "app/IntersCounter_Hex.h"

#include "app/AwaitedAnswers.h"
#include "app/Constants.h"
#include "app/GameInstance.h"
#include "app/TutorialStatus.h"
#include "engine/scene/Scenes.h"

bool IntersCounter_Hex::CustomShowInterCondition() const
{
    return !GameInstance::IsLoading() && AdsManager::CanShowInterstitial() &&
           Scenes::ActiveName() == Tavrin::Constants::Scene::Gameplay && !TutorialStatus::InProcess() &&
           !AwaitedAnswers::Any();
}
