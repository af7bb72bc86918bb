#pragma once

#include "engine/scene/Component.h"

/// Says whose side its object is on.
class TeamTag final : public Component {
public:
    int teamId = 0;
};

/// An object that is missing or has no tag is on no team, and joins none.
class TeamTagStatics {
public:
    static void SetTeamTag(const SceneObject* object, int teamId);
    static void SetTeamTag(const SceneObject* object, const SceneObject* instigator);

    static bool IsFriendlyTeam(const SceneObject* left, const SceneObject* right);
    static bool IsFriendlyTeam(const SceneObject* left, const TeamTag* rightTag);
};
