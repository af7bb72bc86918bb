/*
 * Runs the test player as a child process and compares its exit code with the last line it prints,
 * for a normal game, a refused save and a game with a fault. Each run has its own folder under one
 * temporary directory, so that no run finds another's save.
 */
#include "engine/core/Files.h"

#include <QTemporaryDir>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Finished {
    int ExitCode = -1;
    std::string LastLine;
};

/// The test player as a script runs it, on a data folder of its own.
Finished Autoplay(const std::filesystem::path& folder, const std::string& arguments)
{
    const std::string command = fmt::format("QT_QPA_PLATFORM=offscreen '{}' --data-dir '{}' --seed 7 --players 2 "
                                            "--difficulty Light {} 2>/dev/null",
                                            AUTOPLAY_PROGRAM, folder.string(), arguments);
    FILE* output = popen(command.c_str(), "r");
    std::string text;
    char buffer[4096];
    // Reading to the end before pclose keeps the child from writing into a closed pipe.
    for (size_t read = 0; (read = fread(buffer, 1, sizeof buffer, output)) > 0;)
        text.append(buffer, read);
    const int status = pclose(output);
    // Trailing newlines go first, or the last line would come out empty.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    // A process that a signal ended has no exit code and gives -1. If the text holds no newline,
    // rfind returns npos, and npos + 1 wraps to 0, so that the whole text counts as the last line.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.substr(text.rfind('\n') + 1)};
}

} // namespace

TEST(AutoplayProgram, ARefusedSaveAndAGameWithFaultsExitWithOneAndStillReport)
{
    const QTemporaryDir scratch;
    const std::filesystem::path folder = scratch.path().toStdString();

    const Finished played = Autoplay(folder / "played", "--turns 1");
    EXPECT_EQ(played.ExitCode, 0) << played.LastLine;
    EXPECT_THAT(played.LastLine, testing::HasSubstr(R"("faults":0)"));

    // The closing brace is left out, so the save is not valid JSON.
    WriteFileAtomically(folder / "refused" / "MapData.json", "{\"CurrentTurn\": 3");
    const Finished refused = Autoplay(folder / "refused", "--continue --turns 1");
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_THAT(refused.LastLine, testing::HasSubstr(R"("outcome":"refused")"));

    // A save that cannot be written is a fault of the game's, though the game goes on.
    std::filesystem::create_directories(folder / "unsaved" / "MapData.json" / "in the way");
    const Finished unsaved = Autoplay(folder / "unsaved", "--turns 1");
    EXPECT_EQ(unsaved.ExitCode, 1);
    // The game still reaches its turn limit. It is the fault counted below that turns the exit
    // code to 1.
    EXPECT_THAT(unsaved.LastLine, testing::HasSubstr(R"("outcome":"turn_limit")"));
    EXPECT_THAT(unsaved.LastLine, testing::HasSubstr(R"("faults":1)"));
}
