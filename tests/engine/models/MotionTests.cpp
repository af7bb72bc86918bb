/*
 * Checks keyframed clips and particle emitters by asking for their state at chosen times and
 * comparing it with values worked out by hand. Lift builds a clip, HeightAt blends it into a fresh
 * pose, and the emitter tests query slots through ParticleAt. Nothing is stepped from frame to
 * frame, so the times can be asked for in any order.
 */
#include "engine/models/Clip.h"
#include "engine/models/Emitter.h"

#include <gtest/gtest.h>

namespace {

/// A clip of 4 seconds that lifts one part to the given heights at the given times.
Clip Lift(ClipRecord record, const std::vector<Vec2>& timesAndHeights)
{
    // With this length a looping clip shows at 5.5 what it shows at 1.5.
    record.Length = 4;
    Clip clip(record);
    std::vector<KeyRecord> keys;
    for (const Vec2 key : timesAndHeights)
        keys.push_back({.Time = key.x, .Move = {0, key.y, 0}});
    clip.AddTrack(0, keys);
    return clip;
}

// Leaves the blend weight at its default, which must replace the fresh pose outright for the exact
// heights below to match.
float HeightAt(const Clip& clip, float time)
{
    std::array<PartPose, 1> pose;
    clip.Blend(pose, time);
    return pose[0].Move.y;
}

} // namespace

TEST(Clip, SamplesBetweenBeforeAndAfterItsKeys)
{
    // With keys (1, 2) and (3, 6), time 1.5 is a quarter of the way: linear gives 2 + 0.25 * 4 =
    // 3, eased gives 2 + 4 * (3 * 0.25² - 2 * 0.25³) = 2.625. A looping clip joins the last key to
    // the first one a length later, at time 5, so 3.5 is a quarter of the way down from 6 to 2.
    const struct {
        ClipRecord record;
        float time, height;
    } cases[] = {
        {{.Linear = true}, 1.5, 3},
        {{}, 1.5, 2.625}, // eases out of the first key
        {{}, 0, 2},
        {{}, 9, 6},
        {{.Loop = true, .Linear = true}, 5.5, 3},
        {{.Loop = true, .Linear = true}, 3.5, 5}, // on its way back to the first key
        {{.Loop = true, .Linear = true}, 0.5, 3},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HeightAt(Lift(c.record, {{1, 2}, {3, 6}}), c.time), c.height) << "at " << c.time;
}

TEST(Clip, FlowsThroughAKeyWithoutOvershootingTheNext)
{
    const Clip clip = Lift({}, {{0, 0}, {1, 9}, {3, 10}, {4, 0}});
    // A curve that came to rest at the key would rise by only about 0.003 here, so this demands a
    // real slope through it.
    EXPECT_GT(HeightAt(clip, 1.01F) - HeightAt(clip, 0.99F), 0.01F);
    for (int tenth = 0; tenth <= 40; ++tenth)
        EXPECT_LE(HeightAt(clip, static_cast<float>(tenth) / 10), 10);
}

TEST(Clip, BlendsOnlyItsOwnPartsIntoAPose)
{
    // Weight 0.25 moves part 0 from 4 a quarter of the way to 8, giving 5. Part 1 has no track and
    // must keep its 4.
    std::array<PartPose, 2> pose{PartPose{.Move = {0, 4, 0}}, PartPose{.Move = {0, 4, 0}}};
    Lift({}, {{0, 8}}).Blend(pose, 1, 0.25);
    EXPECT_FLOAT_EQ(pose[0].Move.y, 5);
    EXPECT_FLOAT_EQ(pose[1].Move.y, 4);
}

TEST(Emitter, ABurstLeavesOnceAndAStreamFlowsUntilStopped)
{
    // A stream spreads 4 births over a life of 2, one each 0.5 seconds. Stopped at 10.1, it still
    // shows at 10.9 those born at 9, 9.5 and 10.
    const struct {
        bool burst;
        EmitterRun run;
        int alive;
    } cases[] = {
        {true, {.Time = 0}, 4},
        {true, {.Time = 2.1}, 0},
        {false, {.Time = 0.6}, 2},
        {false, {.Time = 100.1}, 4},
        {false, {.Time = 10.9, .StopTime = 10.1}, 3},
        {false, {.Time = 12.2, .StopTime = 10.1}, 0},
    };
    for (const auto& c : cases) {
        const Emitter emitter({.Count = 4, .Burst = c.burst, .Life = 2}, nullptr, {});
        int alive = 0;
        for (int slot = 0; slot < emitter.Count(); ++slot)
            alive += emitter.ParticleAt(slot, c.run).has_value();
        EXPECT_EQ(alive, c.alive) << "at " << c.run.Time;
    }
}

TEST(Emitter, AParticleKeepsItsOwnCourseFromFrameToFrame)
{
    // A burst gives both slots the same age, so a difference between them comes from the spread
    // alone. Height at time 2 is 3 * 2 - 2 * 2² / 2 = 2.
    const Emitter emitter({.Burst = true, .Life = 4, .Velocity = {0, 3, 0}, .Spread = {1, 0, 0}, .Gravity = 2}, nullptr,
                          {});
    const auto position = [&](int slot, float time, std::uint32_t seed) {
        return Vec3(emitter.ParticleAt(slot, {.Time = time, .Seed = seed}).value().Transform[3]);
    };
    EXPECT_FLOAT_EQ(position(0, 2, 7).x, 2 * position(0, 1, 7).x);
    EXPECT_FLOAT_EQ(position(0, 2, 7).y, 2);
    EXPECT_NE(position(0, 1, 7).x, position(1, 1, 7).x);
    EXPECT_NE(position(0, 1, 7).x, position(0, 1, 8).x);
}
