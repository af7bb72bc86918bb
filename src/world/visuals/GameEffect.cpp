/*
 * Places the effect and calls OnEndPlay once its duration has passed.
 */
#include "world/visuals/GameEffect.h"

void GameEffect::Play(Vec3 position)
{
    Object().SetPosition(position);
    Invoke(_effectDuration, [this] { OnEndPlay(); });
}
