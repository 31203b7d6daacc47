/*
 * Starts the desktop game: options, folders, window, sound, launch, then the loop until it ends. A
 * failure in folders, window or launch ends the program with a failure status.
 */
#include <cstdlib>

#include "desktop/CommandLine.h"
#include "desktop/DesktopGame.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/image/Image.h"
#include "engine/platform/Window.h"

int main(int argc, char** argv) {
    using namespace orb;
    GameOptions options = userOptions();
    if (const auto status = CommandLine("Orbvale, a match-3 game", options).parse(argc, argv)) return *status;
    if (!setUpFolders(options)) return EXIT_FAILURE;

    // Declared first, because the game gives back its textures as it shuts down.
    std::unique_ptr<Window> window;
    DesktopGame game(options);
    // Opened only now, because the game supplies the context attributes.
    window = Window::open(kGameTitle, game.glContextAttributes());
    if (!window) return EXIT_FAILURE;
    // A missing or undecodable icon is simply skipped.
    if (const auto icon = decodeImage(files().read("icon.png").value_or(Bytes{}))) window->setIcon(*icon);
    audio().open();

    if (!game.applicationDidFinishLaunching()) return EXIT_FAILURE;
    window->run(game);
    return EXIT_SUCCESS;
}
