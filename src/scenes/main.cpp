/*
 * Describes the options, then hands Run a function that builds the application, the game and the
 * frame loop. Those are locals of that function, so they end in reverse order: the loop, the game,
 * then the application.
 */
#include "engine/assets/Resources.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/GameWindow.h"
#include "scenes/CommandLine.h"
#include "scenes/WindowedApplication.h"

#include <QIcon>

namespace {

constexpr QSize TREE_EDITOR_WINDOW{1440, 760};

} // namespace

int main(int argc, char** argv)
{
    CommandLine commandLine("Stonevale Crowns, a turn-based strategy game.");
    commandLine.addOptions({
        {"dev", "Turns on the cheats, the log and the frame rate."},
        {"tree-editor", "Opens the editor of the technology tree in place of the game."},
    });
    return commandLine.Run(argc, argv, [&] {
        // Run turns the exception into one line on the terminal and exit code 1.
        if (!commandLine.positionalArguments().isEmpty())
            throw std::invalid_argument("Unexpected argument. See --help.");
        GameOptions options = commandLine.Options();
        options.HasDeveloperTools = commandLine.isSet("dev");
        options.OpensTreeEditor = commandLine.isSet("tree-editor");
        // A size given by the user wins over the editor's wide window.
        if (options.OpensTreeEditor && !commandLine.isSet("size"))
            options.WindowSize = TREE_EDITOR_WINDOW;
        // Options are checked before this point, so a bad one is reported even without a display.
        const WindowedApplication application(argc, argv);

        Game game(options);
        GameWindow& window = game.Window();
        window.setTitle("Stonevale Crowns");
        window.setIcon(QIcon(Resources::Locate("icons/brand/Icon.svg").c_str()));

        FrameLoop loop(window, [&game](float realSeconds) { game.Step(realSeconds); });
        window.show();
        loop.Start();
        return QGuiApplication::exec();
    });
}
