/*
 * Sets up the options and a data folder, then lets Driver::run work through standard input; the
 * exit status tells whether the launch and the run succeeded.
 */
#include <cstdlib>
#include <iostream>

#include "desktop/CommandLine.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace {

/// A data folder for one run, so that the player's own saves are never touched by accident.
struct ScratchFolder {
    ScratchFolder() {
        std::error_code error;
        // mkdtemp writes the chosen name over the six X, so it needs a buffer that can be changed
        // rather than a path.
        std::string pattern = std::filesystem::temp_directory_path(error) / "orbvale-XXXXXX";
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        // With an error_code a failed removal is passed over; an exception leaving a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace orb;
    DriveOptions options;
    CommandLine commandLine("Plays Orbvale without a display; on a new save unless --data is given", options.game);
    commandLine.addSeconds("--now", options.now, "The wall clock at launch, and so the random seed");
    commandLine.addFlag("--realtime", options.realtime, "Keep pace with the real clock, for a match");
    commandLine.addFlag("--check-redraws", options.checkRedraws,
                        "After every step, draw only what changed onto the frame before, as the window does, and end "
                        "with a message at the first frame that differs from the whole frame; state counts them");
    commandLine.setFooter(describeCommands());
    if (const auto status = commandLine.parse(argc, argv)) return *status;

    // Declared before the driver, so destroyed after it: the game shuts down while its folder is
    // still there.
    std::optional<ScratchFolder> scratch;
    if (options.game.data.empty()) options.game.data = scratch.emplace().path;
    const auto driver = Driver::launch(options);
    return driver && driver->run(std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
