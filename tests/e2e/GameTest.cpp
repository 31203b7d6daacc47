/*
 * Runs the game inside the test process on temporary folders, and turns failed commands into test
 * failures. launch() must come before any call that reaches the game.
 */
#include "e2e/GameTest.h"

#include <gmock/gmock.h>
#include <sstream>

#include "desktop/ScriptedPeer.h"
#include "desktop/host/DesktopHost.h"
#include "engine/base/Report.h"
#include "support/OnScreen.h"

namespace orb {

GameTest::GameTest() {
    m_options.game.data = m_data.path();
    m_options.game.assets = m_assets.path();
    m_options.game.match = freeLoopbackAddress();
}

GameTest::~GameTest() {
    // The game is shut down first, so that bad assets reported until then are counted.
    m_game.reset();
    EXPECT_THAT(takeBadAssets(), testing::IsEmpty());
}

Driver& GameTest::launch() {
    // The old game is gone before the new one starts, so two never share the data folder.
    m_game.reset();
    m_game = Driver::launch(m_options);
    return *m_game;
}

std::string GameTest::run(const std::string& commands) {
    std::istringstream input(commands);
    std::ostringstream output;
    EXPECT_TRUE(m_game->run(input, output)) << commands;
    return output.str();
}

std::string GameTest::toastText() {
    return m_game->host().toasts().text();
}

void GameTest::tapOn(std::string_view pictureOrText, float wait) {
    m_game->tap(placeOf(pictureOrText));
    m_game->wait(wait);
}

std::string freeLoopbackAddress() {
    return loopbackAddress(freePort());
}

}  // namespace orb
