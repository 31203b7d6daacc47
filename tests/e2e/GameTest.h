#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace orb {

/// The whole game in this process, on an empty data folder, with `m_assets` searched before the built assets. A bad
/// asset fails the test. See DriveProcess for a game in a process of its own.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// With `m_options`. A second call shuts the game down and launches it again on the same data folder.
    Driver& launch();
    Driver& game() { return *m_game; }
    /// Runs driver commands, one a line, and gives what they print. A failed command fails the test.
    std::string run(const std::string& commands);
    /// The host's toast; empty when none is showing.
    std::string toastText();
    /// Taps the picture or the text on the screen, and lets the game answer.
    void tapOn(std::string_view pictureOrText, float wait = 0.4f);
    /// A whole-number member of the drive's `state`.
    int state(const char* member) { return m_game->state()[member].asInt(); }

    TempFolder m_data;
    TempFolder m_assets;
    DriveOptions m_options;
    std::unique_ptr<Driver> m_game;
};

/// "127.0.0.1:PORT" of a port that was free a moment ago, for --match.
std::string freeLoopbackAddress();

}  // namespace orb
