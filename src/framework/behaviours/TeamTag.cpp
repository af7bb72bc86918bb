/*
 * Reads, copies and compares team numbers through one lookup that yields null both for a missing
 * object and for a missing tag.
 */
#include "framework/behaviours/TeamTag.h"

namespace {

TeamTag* TagOf(const SceneObject* object)
{
    return object ? object->Get<TeamTag>() : nullptr;
}

} // namespace

void TeamTagStatics::SetTeamTag(const SceneObject* object, int teamId)
{
    if (TeamTag* tag = TagOf(object))
        tag->teamId = teamId;
}

void TeamTagStatics::SetTeamTag(const SceneObject* object, const SceneObject* instigator)
{
    // An instigator without a tag leaves the object's team as it was.
    if (const TeamTag* tag = TagOf(instigator))
        SetTeamTag(object, tag->teamId);
}

bool TeamTagStatics::IsFriendlyTeam(const SceneObject* left, const SceneObject* right)
{
    return IsFriendlyTeam(left, TagOf(right));
}

bool TeamTagStatics::IsFriendlyTeam(const SceneObject* left, const TeamTag* rightTag)
{
    const TeamTag* leftTag = TagOf(left);
    // Both tags must exist, so two untagged objects are not friends.
    return leftTag && rightTag && leftTag->teamId == rightTag->teamId;
}
