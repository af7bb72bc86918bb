/*
 * Starting notes the time and draws a new seed; stopping again keeps the first stop time.
 */
#include "engine/drawing/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void ParticleSystem::Play()
{
    _startTime = Time::Now();
    _stopTime.reset();
    _seed = Random::Looks().Next();
}

void ParticleSystem::Stop()
{
    if (IsPlaying())
        _stopTime = Time::Now();
}
