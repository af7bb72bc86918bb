/*
 * Command-line tool that compiles each drawing into two files in the output folder, a graph and a
 * map or session record, and stops at the first failure.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/records/Records.h"
#include "map-compiler/SessionCompiler.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace {

/// The map's text: a whole session when a plan lies beside the drawing.
std::string RecordOf(const CompiledMap& map, const fs::path& drawingFile)
{
    // Works on a copy, as replace_extension changes the path in place: "maps/isle.txt" looks for
    // "maps/isle.session.json".
    const fs::path planFile = fs::path(drawingFile).replace_extension(".session.json");
    const std::optional<std::string> plan = ReadFile(planFile);
    if (!plan)
        return ToJson(map.Map);
    return ToJson(CompileSession(map, ReadContent<SessionPlan>(*plan, planFile)), JsonLayout::Pretty);
}

void Compile(const fs::path& drawingFile, const fs::path& outputFolder)
{
    const std::optional<std::string> drawing = ReadFile(drawingFile);
    if (!drawing)
        throw MapError(drawingFile.string() + ": the file cannot be read");

    // Compiled before anything is written, so a drawing with a mistake leaves its earlier output
    // as it was.
    const CompiledMap map = CompileMap(*drawing, drawingFile.string());
    // The folder of the drawing is dropped, so drawings compiled into one output folder need
    // different names.
    const std::string name = drawingFile.stem();
    fs::create_directories(outputFolder);
    WriteFileAtomically(outputFolder / (name + ".graph.json"), ToJson(map.Graph));
    WriteFileAtomically(outputFolder / (name + ".json"), RecordOf(map, drawingFile));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        fmt::print(stderr, "usage: map-compiler OUTPUT_FOLDER DRAWING...\n");
        return 2;
    }
    try {
        // What was written for the drawings before a failing one stays. The exit code is then 1,
        // against 2 for wrong usage.
        for (int i = 2; i < argc; ++i)
            Compile(argv[i], argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
