#pragma once

#include <chrono>
#include <cstdint>

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The engine's clocks. Game time runs at the time scale; real time does not.
class Time {
public:
    static double Now();
    static double RealNow();
    static float Delta();
    static float RealDelta();
    static std::uint64_t Frame();

    static float Scale();
    static void SetScale(float scale);

    /// The date and time of day, in UTC.
    static WallTime Wall();

    /// From now on the wall clock starts from the given time and advances with the engine's real time.
    static void SetWall(WallTime time);

private:
    friend class Engine;
    static void Advance(float realSeconds);
};
