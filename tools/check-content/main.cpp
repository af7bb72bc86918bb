/*
 * Checks a content folder from the command line and answers by exit code: 0 when nothing is found,
 * 1 with the findings on stderr, 2 for wrong arguments.
 */
#include "check-content/Rules.h"
#include "engine/Engine.h"

#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc > 2 || (argc == 2 && !std::filesystem::is_directory(argv[1]))) {
        fmt::print(stderr, "usage: check-content [CONTENT_FOLDER]\n");
        return 2;
    }

    // Declared before the engine, so the folder is removed after the engine is gone.
    const QTemporaryDir dataFolder;
    const Engine engine({.DataFolder = dataFolder.path().toStdString(), .ContentFolder = argc == 2 ? argv[1] : ""});
    const Findings findings = CheckContent();
    for (const std::string& line : findings.Lines())
        fmt::print(stderr, "{}\n", line);
    if (!findings.Lines().empty())
        return 1;

    fmt::print("The content keeps every rule.\n");
    return 0;
}
