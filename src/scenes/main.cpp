#include "engine/assets/Resources.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/GameWindow.h"
#include "scenes/CommandLine.h"
#include "scenes/WindowedApplication.h"

#include <QIcon>

int main(int argc, char** argv)
{
    CommandLine commandLine("Stonevale Crowns, a turn-based strategy game.");
    return commandLine.Run(argc, argv, [&] {
        if (!commandLine.positionalArguments().isEmpty())
            throw std::invalid_argument("Unexpected argument. See --help.");
        const GameOptions options = commandLine.Options();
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
