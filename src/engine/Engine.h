#pragma once

#include <cstdint>
#include <filesystem>

struct EngineOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path ContentFolder; ///< The project's own when empty.
    std::uint64_t Seed = 0;
};

/// Runs frames. There is one at a time, and all static state begins and ends with it.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame. This is the only source of time.
    void Step(float realSeconds);
};
