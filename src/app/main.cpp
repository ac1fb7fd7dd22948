/*
 * Runs the client inside an error boundary and turns the outcome into the exit code.
 */
#include <cstdlib>

#include "app/Game.h"
#include "base/Guarded.h"
#include "platform/Desktop.h"

int main() {
    base::Log log;
    const bool ranToItsEnd = base::guarded(log, [&log] {
        // Declared before the game, which uses its platform and so has to be destroyed first.
        platform::Desktop desktop(log);
        app::Game game(
            log, desktop.platform(),
            {.sdkMode = ZARNO_SDK_MODE, .storeBuild = ZARNO_STORE_BUILD, .developerPanel = ZARNO_DEVELOPER_PANEL});
        game.context().engine.openWindow("Zarno");
        game.start();
        game.context().engine.run();
    });
    return ranToItsEnd ? EXIT_SUCCESS : EXIT_FAILURE;
}
