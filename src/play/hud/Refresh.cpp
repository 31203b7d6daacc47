/*
 * Copies the solver's state into the display of the current mode, so the solver stays the one
 * source of what the screen shows. The stage branch refreshes the display first and then looks for
 * newly earned stars, whose count is kept in the solver's notes. Mission goals are refreshed
 * separately, since they may have to wait for a delay.
 */
#include "app/AppManager.h"
#include "board/StageSolver.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"

namespace orb {

void PlayScene::refresh_game_info(bool withMissions, float delay) {
    switch (m_mode) {
        case GAMEMODE_STAGE:
            m_ui->stageHud->refresh(*m_solver);
            checkStars();
            break;
        case GAMEMODE_ARCADE: m_ui->arcadeHud->refresh(*m_solver, storedBestScore()); break;
        case GAMEMODE_MULTI:
            setScore(m_ui->matchHud->myScore, m_solver->getScore());
            setScore(m_ui->matchHud->opponentScore, m_solver->notes().opponentScore);
            break;
    }
    ItemButtons& items = m_ui->items;
    for (std::size_t i = 0; i < items.nextColors.size(); ++i) {
        items.nextColors[i]->setTileIndex(m_solver->getNextColors()[i]);
    }
    items.refreshCounts();
    // The delay shrinks with the speed of play: 0.6 at a factor of 2 waits 0.3 seconds.
    if (withMissions) scheduleOnce(&PlayScene::refresh_mission_info, delay / m_solver->getSpeedFactor());
}

void PlayScene::refresh_mission_info() {
    // The scheduled call comes in each mode, but goals exist only with a stage display.
    if (m_ui->stageHud) m_ui->stageHud->goals.refresh(*m_solver);
}

void PlayScene::checkStars() {
    const std::array<int, 3> starScores = m_solver->getStarScores();
    // A score must exceed a threshold, not just reach it: with 100, 200 and 300, a score of 200
    // passes one.
    int passed = 0;
    while (passed < std::ssize(starScores) && m_solver->getScore() > starScores[passed]) ++passed;
    if (passed == std::ssize(starScores)) saveData().raiseCounter(AchievementCounter::ThreeStars);

    int& stars = m_solver->notes().starsEarned;
    // The noted count only rises, so a later refresh with the same score doesn't replay the award.
    if (passed <= stars) return;
    stars = passed;
    m_ui->stageHud->awardStar(stars, m_solver->getSpeedFactor());
}

void PlayScene::checkStageMoveCnt() {
    constexpr int kFewMoves = 5;
    if (m_ui->stageHud && m_solver->getMovesLeft() <= kFewMoves) m_ui->stageHud->flashMoves();
}

void PlayScene::checkTimer() {
    // An ended play has wound the clock back.
    const float seconds = m_game.m_over ? 0 : m_game.m_me.getRemainTime(m_game.m_me.m_seat);
    setNumber(m_ui->matchHud->timeLeft, static_cast<int>(seconds));
}

}  // namespace orb
