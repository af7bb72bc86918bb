#pragma once

#include "engine/core/Handle.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// What a routine can co_await, besides another routine. Each but Until lasts at least until the next such point.

struct Seconds {
    float Value;
};
struct RealSeconds {
    float Value;
};
struct NextFrame {};
struct EndOfFrame {};

/// Tested at once, and then at the end of every frame.
struct Until {
    std::function<bool()> Condition;
};

/// A started routine, with all the routines that it is waiting for.
struct RunningRoutine {
    enum class Wait { GameTime, RealTime, EndOfFrame };

    Life Owner;
    std::coroutine_handle<> Outermost;
    std::coroutine_handle<> Innermost;
    Wait Waits = Wait::GameTime;
    double WakeTime = 0;
    std::uint64_t WakeFrame = 0;
    std::function<bool()> Condition;
    bool IsOver = false;

    bool IsRunning() const { return !IsOver && Owner; }

    void WaitFor(Seconds wait);
    void WaitFor(RealSeconds wait);
    void WaitFor(NextFrame wait);
    void WaitFor(EndOfFrame wait);
    void WaitFor(Until wait);
    void Finish(const std::exception_ptr& error);

    /// Where to go next: to the given coroutine, or back to the scheduler once this routine has been stopped.
    std::coroutine_handle<> ContinueWith(std::coroutine_handle<> next) const
    {
        return IsRunning() ? next : std::noop_coroutine();
    }
};

/// Refers to a started routine or a delayed call. Dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;

    std::weak_ptr<RunningRoutine> _routine;
};

template <class Result>
class Task;

namespace routines {

struct PromiseBase {
    RunningRoutine* Running = nullptr;
    std::coroutine_handle<> Caller;
    std::exception_ptr Error;

    template <class Wait>
    struct WaitAwaiter {
        RunningRoutine& Running;
        Wait What;

        bool await_ready() const
        {
            if constexpr (std::is_same_v<Wait, Until>)
                return Running.IsRunning() && What.Condition();
            return false;
        }
        void await_suspend(std::coroutine_handle<> waiting)
        {
            Running.Innermost = waiting;
            Running.WaitFor(std::move(What));
        }
        void await_resume() const {}
    };

    struct FinalAwaiter {
        PromiseBase& Promise;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept
        {
            if (!Promise.Caller || !Promise.Running->IsRunning())
                Promise.Running->Finish(Promise.Error);
            return Promise.Running->ContinueWith(Promise.Caller);
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { Error = std::current_exception(); }

    template <class Wait>
        requires requires(RunningRoutine running, Wait wait) { running.WaitFor(wait); }
    WaitAwaiter<Wait> await_transform(Wait wait)
    {
        return {*Running, std::move(wait)};
    }

    template <class Result>
    typename Task<Result>::Awaiter await_transform(Task<Result> task)
    {
        return {*Running, std::move(task)};
    }
};

template <class Result>
struct Promise : PromiseBase {
    std::optional<Result> Value;
    void return_value(Result value) { Value = std::move(value); }
    Result TakeResult() { return std::move(*Value); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
    void TakeResult() const {}
};

} // namespace routines

/// A coroutine that runs on the engine's clock. It does nothing until it is started or awaited.
/// Pass its parameters by value, and never write one as a capturing lambda.
template <class Result>
class [[nodiscard]] Task {
public:
    struct promise_type : routines::Promise<Result> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    struct Awaiter;

    Task(Task&& other) noexcept : _coroutine(other.Release()) {}
    ~Task()
    {
        if (_coroutine)
            _coroutine.destroy();
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(_coroutine, nullptr); }

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

template <class Result>
struct Task<Result>::Awaiter {
    RunningRoutine& Running;
    Task Awaited;

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const
    {
        Awaited._coroutine.promise().Running = &Running;
        Awaited._coroutine.promise().Caller = caller;
        return Running.ContinueWith(Awaited._coroutine);
    }
    Result await_resume() const
    {
        promise_type& promise = Awaited._coroutine.promise();
        if (promise.Error)
            std::rethrow_exception(promise.Error);
        return promise.TakeResult();
    }
};

using Routine = Task<void>;
