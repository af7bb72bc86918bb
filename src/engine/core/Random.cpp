/*
 * Derives three separate streams from one seed, so that drawing from one never shifts the numbers
 * of another. Until Seed is called, all three start from state 0 and give the same sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/EngineStatic.h"

#include <cmath>

namespace {

struct Streams {
    RandomStream Rules;
    RandomStream Shuffles;
    RandomStream Looks;
};

EngineStatic<Streams> streams;

} // namespace

std::uint64_t RandomStream::Next()
{
    // SplitMix64: a counter, scrambled.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, as the span can exceed an int. Range(3, 7) has a count of 4, so a remainder
    // of 2 gives 5.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max)
{
    // A float holds 24-bit integers exactly, so 0 gives min and STEPS gives max.
    constexpr std::uint64_t STEPS = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() & STEPS) / STEPS);
}

void Random::Seed(std::uint64_t seed)
{
    // Braces evaluate from left to right, which fixes the seed that each stream gets.
    RandomStream seeds(seed);
    *streams = {RandomStream(seeds.Next()), RandomStream(seeds.Next()), RandomStream(seeds.Next())};
}

RandomStream& Random::Rules()
{
    return streams->Rules;
}

RandomStream& Random::Shuffles()
{
    return streams->Shuffles;
}

RandomStream& Random::Looks()
{
    return streams->Looks;
}
