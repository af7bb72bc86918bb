#pragma once

#include <ctime>

/// Milliseconds on one of the system's clocks.
class Stopwatch {
public:
    static Stopwatch Real() { return Stopwatch(CLOCK_MONOTONIC); }
    static Stopwatch ProcessCpu() { return Stopwatch(CLOCK_PROCESS_CPUTIME_ID); }
    static Stopwatch ThreadCpu() { return Stopwatch(CLOCK_THREAD_CPUTIME_ID); }

    /// The same in every process, so that one can time the start of another.
    static double RealNow() { return Read(CLOCK_MONOTONIC); }

    float Elapsed() const { return static_cast<float>(Read(_clock) - _start); }
    void Restart() { _start = Read(_clock); }

private:
    explicit Stopwatch(clockid_t clock) : _clock(clock), _start(Read(clock)) {}

    static double Read(clockid_t clock)
    {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    clockid_t _clock;
    double _start;
};
