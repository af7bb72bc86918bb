/*
 * Advance moves all the clocks on by one frame, and the getters read the result, so time stands
 * still within a frame. Wall follows the system's clock until SetWall ties it to real engine time.
 */
#include "engine/core/Time.h"

#include "engine/core/EngineStatic.h"

#include <algorithm>
#include <optional>

namespace {

struct Clocks {
    double Now = 0;
    double RealNow = 0;
    float Delta = 0;
    float RealDelta = 0;
    float Scale = 1;
    std::uint64_t Frame = 0;
    std::optional<WallTime> WallAtStart;
};

EngineStatic<Clocks> clocks;

std::chrono::milliseconds SinceStart()
{
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(clocks->RealNow));
}

} // namespace

double Time::Now()
{
    return clocks->Now;
}

double Time::RealNow()
{
    return clocks->RealNow;
}

float Time::Delta()
{
    return clocks->Delta;
}

float Time::RealDelta()
{
    return clocks->RealDelta;
}

std::uint64_t Time::Frame()
{
    return clocks->Frame;
}

float Time::Scale()
{
    return clocks->Scale;
}

void Time::SetScale(float scale)
{
    // A negative scale would run game time backwards; 0 stops it while real time goes on.
    clocks->Scale = std::max(scale, 0.0F);
}

WallTime Time::Wall()
{
    if (clocks->WallAtStart)
        return *clocks->WallAtStart + SinceStart();
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void Time::SetWall(WallTime time)
{
    // Stores what the wall clock would have shown at real time 0. Setting 12:00:00 at 5 seconds
    // stores 11:59:55, so at 8 seconds Wall gives 12:00:03.
    clocks->WallAtStart = time - SinceStart();
}

void Time::Advance(float realSeconds)
{
    clocks->RealDelta = realSeconds;
    clocks->Delta = realSeconds * clocks->Scale;
    clocks->RealNow += clocks->RealDelta;
    clocks->Now += clocks->Delta;
    ++clocks->Frame;
}
