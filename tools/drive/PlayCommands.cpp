/*
 * Follows a play, hands it to auto play and describes it as JSON. startAutoPlay just marks the
 * wish; Driver::step calls attendAutoPlay after each step of a game that is not paused, and there
 * the wish takes effect once the play state is Playing. The waiting methods run those same steps,
 * so auto play goes on while they wait.
 */
#include "board/MapData.h"
#include "board/StageSolver.h"
#include "drive/Driver.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"

namespace orb {
namespace {

/// Null unless the play scene has arrived and is not on its way out.
PlayScene* settledPlay() {
    return director().isSwitching() ? nullptr : Driver::screen<PlayScene>();
}

bool awaitsAnswer(const PlayScene& play) {
    return play.getScreen().tutorial.layer->isVisible() || play.getScreen().continueOffer.layer->isVisible();
}

Json::Value describeBlock(const BlockData* block) {
    Json::Value pair;
    if (block) {
        pair.append(block->color);
        pair.append(static_cast<int>(block->special));
    }
    return pair;
}

}  // namespace

bool Driver::untilIdle() {
    return until([this] {
        const PlayScene* play = settledPlay();
        if (!play) return false;
        const StageSolver& solver = play->getSolver();
        // With auto play wanted or running, a tutorial or an offer to continue does not end the
        // wait, since attendAutoPlay is there to answer it.
        return solver.canUserInput() || solver.isEnded() || (m_autoPlay == AutoPlay::Off && awaitsAnswer(*play));
    });
}

bool Driver::untilResult() {
    return until([] {
        const PlayScene* play = settledPlay();
        return play && play->getGameData().m_playState == PlayState::Result;
    });
}

bool Driver::startAutoPlay() {
    if (!screen<PlayScene>()) return false;
    m_autoPlay = AutoPlay::Wanted;
    return true;
}

void Driver::attendAutoPlay() {
    PlayScene* play = screen<PlayScene>();
    const PlayState state = play ? play->getGameData().m_playState : PlayState::Result;
    const bool playGone = state == PlayState::Result || state < PlayState::Playing;
    // Wanted outlasts the states before Playing, so auto play may be asked for while the play is
    // still starting; Running ends there, and both end when the play's screen is gone.
    if (!play || (m_autoPlay == AutoPlay::Running && playGone)) m_autoPlay = AutoPlay::Off;
    if (m_autoPlay == AutoPlay::Off || state != PlayState::Playing) return;

    // exchange returns the former value, so setAiOn is called once for each wish and not at every
    // step.
    if (std::exchange(m_autoPlay, AutoPlay::Running) == AutoPlay::Wanted) play->setAiOn();
    if (play->getScreen().tutorial.layer->isVisible()) play->getSolver().setTutorEnd();
    if (play->getScreen().continueOffer.layer->isVisible()) play->getSolver().declineContinue();
}

void Driver::describePlay(Json::Value& state) {
    const PlayScene* play = screen<PlayScene>();
    if (!play) return;
    const StageSolver& solver = play->getSolver();
    state["mode"] = static_cast<int>(PlayScene::m_gamemode);
    state["stage"] = PlayScene::m_stageIdx + 1;
    state["playState"] = static_cast<int>(play->getGameData().m_playState);
    state["score"] = Json::Int64{solver.getScore()};
    state["opponentScore"] = Json::Int64{solver.notes().opponentScore};
    state["movesUsed"] = solver.getMovesUsed();
    state["won"] = play->getGameData().m_win;

    const MapData* map = solver.getCurrentMap();
    if (!map) return;
    state["turnState"] = static_cast<int>(map->getTurnState());
    for (const GridPos pos : kRowsUpward) {
        // Both lists get an entry for every cell, null or 0 where there is nothing, so that the
        // same index means the same cell in both.
        const TileData* tile = map->getTileData(pos);
        state["blocks"].append(describeBlock(map->getBlockData(pos)));
        state["tiles"].append(tile ? tile->kinds : 0);
    }
}

}  // namespace orb
