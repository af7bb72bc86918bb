#pragma once

#include <cstdint>
#include <stdexcept>

/// A generator that gives the same numbers for a seed on every machine.
class RandomStream {
public:
    RandomStream() = default;
    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();

    /// From min up to but not including max; min when the range is empty.
    int Range(int min, int max);

    /// From min to max, both possible.
    float Range(float min, float max);

    /// A uniformly drawn element. Throws for an empty list.
    template <class List>
    auto Pick(const List& list)
    {
        if (list.empty())
            throw std::out_of_range("Nothing to draw from");
        return list[Range(0, static_cast<int>(list.size()))];
    }

private:
    std::uint64_t _state = 0;
};

/// The game's randomness, all of which follows from the engine's seed.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static int Range(int min, int max) { return Rules().Range(min, max); }
    static float Range(float min, float max) { return Rules().Range(min, max); }

    template <class List>
    static auto Pick(const List& list)
    {
        return Rules().Pick(list);
    }

    static RandomStream& Rules();
    static RandomStream& Shuffles();

    /// For what is only seen or heard, so that changing the look never changes a seeded game.
    static RandomStream& Looks();
};
