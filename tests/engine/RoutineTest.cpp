/*
 * Runs coroutines on a component and records in a diary which of them got how far, and in what
 * order. A routine runs inside StartRoutine up to its first real wait, and Step then resumes
 * whatever is due. The tests cover the two clocks, the order of work within a frame, and how a
 * routine ends: by itself, by an exception or with its owner.
 */
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Diary = std::vector<std::string>;

class Routines : public EngineTest {
protected:
    // Creates a new object on every call, so keep the reference where several routines should
    // share an owner.
    Component& Owner() { return SceneObject::Create("Owner").Add<Component>(); }

    // The parameters are values because the coroutine outlives the call; references to temporaries
    // would dangle after the first wait.
    template <class Wait>
    Routine Note(Wait wait, std::string entry)
    {
        co_await wait;
        diary.push_back(entry);
    }

    // After the interruption the body still runs on to its end, even if its owner is gone by then,
    // so it must not touch the owner here.
    Routine Interrupt(std::function<void()> interrupt)
    {
        interrupt();
        diary.emplace_back("ran on");
        co_return;
    }

    // The unused pointer lives in the coroutine's frame, so its use count shows whether that frame
    // has been freed.
    Routine Nest(Routine inner, std::shared_ptr<int> /*held*/ = {})
    {
        co_await std::move(inner);
        diary.emplace_back("outer");
    }

    Diary diary;
};

// The exception is thrown after a suspension and surfaces at the co_await of whoever waits for the
// result.
Task<int> HalfOf(int number)
{
    co_await NextFrame{};
    if (number % 2 != 0)
        throw std::invalid_argument("odd");
    co_return number / 2;
}

Routine SetAtEndOfFrame(bool& flag)
{
    co_await EndOfFrame{};
    flag = true;
}

// Has no exit of its own: 12 gives 6, 6 gives 3, and the exception for 3 ends the loop.
Routine HalveUntilOdd(int number, Diary* diary)
{
    for (;;) {
        number = co_await HalfOf(number);
        diary->push_back(std::to_string(number));
    }
}

} // namespace

TEST_F(Routines, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot)
{
    Time::SetScale(4);
    Owner().StartRoutine(Note(RealSeconds{1}, "real"));
    Owner().StartRoutine(Note(Seconds{1}, "game"));
    // With frames of 1/60 s and a scale of 4, the game second is full after 15 frames, so nothing
    // may happen after 14. The real second needs 60 frames: these 15 and the 45 at a scale of
    // zero.
    Step(14);
    EXPECT_THAT(diary, IsEmpty());
    Step();
    EXPECT_THAT(diary, ElementsAre("game"));

    Time::SetScale(0);
    Step(45);
    EXPECT_THAT(diary, ElementsAre("game", "real"));
}

TEST_F(Routines, AFrameRunsDueRoutinesThenTweensThenTheEndOfTheFrame)
{
    Component& owner = Owner();
    owner.StartRoutine(Note(EndOfFrame{}, "end"));
    owner.Animate(0, [this](float) { diary.emplace_back("tween"); });
    owner.StartRoutine(Note(NextFrame{}, "next"));
    // Started last but noted first: a condition that already holds does not wait for the frame.
    owner.StartRoutine(Note(Until{[] { return true; }}, "at once"));
    Step();
    EXPECT_THAT(diary, ElementsAre("at once", "next", "tween", "end"));
}

TEST_F(Routines, AConditionAtTheEndOfTheFrameSeesWhatTheEndOfThatFrameHasDone)
{
    Component& owner = Owner();
    bool isDone = false;
    // Waits from before the flag is set, yet must be resumed in the same step, so conditions are
    // checked once more after the end-of-frame routines.
    owner.StartRoutine(Note(Until{[&isDone] { return isDone; }}, "seen"));
    owner.StartRoutine(SetAtEndOfFrame(isDone));
    Step();
    EXPECT_THAT(diary, ElementsAre("seen"));
}

TEST_F(Routines, OneThatStopsItselfOrItsOwnerGoesNoFurtherAndIsFreed)
{
    const std::function<void(Component&)> ways[] = {
        [](Component& owner) { owner.StopAllRoutines(); },
        [](Component& owner) { owner.Object().DestroyImmediate(); },
    };
    for (const auto& stop : ways) {
        diary.clear();
        Component& owner = Owner();
        const auto held = std::make_shared<int>();
        // The interruption happens while StartRoutine is still running, so the handle it returns
        // is already finished. Nest must not reach its own entry, and its frame must let go of the
        // pointer.
        const RoutineHandle routine = owner.StartRoutine(Nest(Interrupt([&] { stop(owner); }), held));
        EXPECT_FALSE(routine.IsRunning());
        Step();
        EXPECT_THAT(diary, ElementsAre("ran on"));
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(Routines, EverythingThatAnOwnerStartedEndsWithIt)
{
    Component& owner = Owner();
    CallbackList<> bell;
    const auto note = [this] { diary.emplace_back("called"); };
    owner.StartRoutine(Nest(Note(Seconds{1}, "inner")));
    owner.Invoke(1, note);
    owner.Animate(1, [](float) {}).OnComplete(note);
    bell.Subscribe(owner, note);

    owner.Object().Destroy();
    // Twice as long as any of the timers, so one that survived its owner would have fired.
    Wait(2);
    bell.Raise();
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnRoutineAndCountsAsAFault)
{
    Component& owner = Owner();
    owner.StartRoutine(HalveUntilOdd(12, &diary));
    owner.StartRoutine(Note(Seconds{1}, "other"));
    Wait(1);
    EXPECT_THAT(diary, ElementsAre("6", "3", "other"));
    EXPECT_THAT(TakeFaults(), ElementsAre("odd"));
}
