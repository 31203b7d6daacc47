#pragma once

#include <gmock/gmock.h>

#include "board/MapData.h"
#include "board/StageSolver.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"
#include "support/AppTest.h"

namespace orb {

/// The real play scene on stages of the test's own, with an empty scene for the menu.
class PlayTest : public AppTest {
protected:
    static constexpr int kStageCount = 80;
    static constexpr int kOnlineStageCount = 3;
    static constexpr int kMoves = 20;

    static constexpr Vec2 kYes{523, 496}, kNo{197, 496};
    static constexpr Vec2 kLowYes{523, 176}, kLowNo{197, 176}, kLowOk{360, 176};
    static constexpr Vec2 kPauseButton{78, 70};
    static constexpr Vec2 kPauseRetry{360, 372}, kPauseExit{360, 252}, kPauseContinue{360, 132};

    PlayTest();

    /// Launches with every stage a copy of m_stage.
    void launchGame();
    /// Loads the scene as the menu would and waits for the end of the fade.
    void open(GameMode mode, int stageIndex);
    /// The same, and on until the first move.
    void start(GameMode mode, int stageIndex);
    /// Closes a tutorial on the way.
    void untilIdle();
    void untilState(PlayState wanted);
    bool reachesMenu();

    static void tap(Vec2 location);
    static void tap(const Node* node);
    static Vec2 onScreen(GridPos cell) { return kBoardOrigin + cell.center(); }
    /// Drags the first legal swap and waits until its turn is over.
    void playMove();
    /// Ends the play as the board would, and waits for the result.
    void finish(bool won, std::int64_t score);

    static PlayScene& scene();
    static const PlayScreen& ui() { return scene().getScreen(); }
    static StageSolver& solver() { return scene().getSolver(); }
    static PlayState state() { return scene().getGameData().m_playState; }
    /// The message of the topmost popup; empty if there is none.
    static std::string prompt();
    int callsOf(std::string_view method) const;

    /// A full board whose score mission is out of reach, with stars above 1620 (20 a jewel), 50,000 and 100,000.
    StageRecord m_stage;
};

}  // namespace orb
