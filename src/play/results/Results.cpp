/*
 * Ends a play: it stores the result, sends the reports, picks the panel and pays the gold.
 * finishStage handles a won or lost stage and finishArcade an arcade play; both ask for an effect
 * layer, and showResult fills the panel. Records are stored before reports and panels read them,
 * so that order has to stay. A chest on a cleared stage comes before the stage's result.
 */
#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "board/StageSolver.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"
#include "play/panels/Prompts.h"
#include "play/results/Reports.h"

namespace orb {
namespace {

constexpr int kStarGold = 1;
constexpr int kStagesBetweenChests = 3;
constexpr int kFirstReviewPlay = 10;

// A score of 199,999 pays 1 gold, 200,000 pays 3 and 500,000 pays 10.
int arcadeGold(std::int64_t score) {
    if (score < 200'000) return 1;
    return score < 500'000 ? 3 : 10;
}

// True at 10, 20, 40, 80, 120 plays and so on. The test for more than 0 is needed because 0 % 40
// is 0 as well.
bool isReviewDue(int plays) {
    return plays == kFirstReviewPlay || plays == 20 || (plays > 0 && plays % 40 == 0);
}

/// The chest of the treasure event that still lies on a stage.
std::optional<int> chestOnStage(int stage) {
    const SaveData& save = saveData();
    for (int chest = 0; save.getEventOn() && chest < SaveData::kEventChestCount; ++chest) {
        // With a start stage of 12, the chests lie on stages 12, 15 and 18, counted like
        // m_stageIdx. With the event off, the loop does not run.
        const bool here = stage - chest * kStagesBetweenChests == save.getEventStartStage();
        if (here && !save.getEventStageCleared(chest)) return chest;
    }
    return std::nullopt;
}

}  // namespace

void PlayScene::sendSingleAchievement() {
    reports::sendSingleAchievement();
}

void PlayScene::finishStage() {
    // Plays are counted only until the player has agreed to the review.
    if (!app().getReviewOk()) app().setReviewPlayCnt(app().getReviewPlayCnt() + 1);
    SaveData& save = saveData();
    // Counts failures in a row: a win sets the stored number to 0, and a loss adds 1 to it.
    const int failures = m_game.m_win ? 0 : save.getSingleStagePlayCnt(saveMode(), m_levelIdx, m_stageIdx) + 1;
    save.setSingleStagePlayCnt(saveMode(), m_levelIdx, m_stageIdx, failures);
    // Has to come before the save and the reports, which read the progress, stars and counters
    // from the save data.
    if (m_game.m_win) recordStageClear();
    app().saveSaveData();
    app().playSoundEffect(m_game.m_win ? kSuccessSound : kFailureSound);

    if (m_game.m_win) reports::sendLeaderBoardScore_SingleStar();
    reports::sendSingleAchievement();
    if (!m_game.m_win) reports::sendLeaderBoardScore_SingleStar();
    reports::sendLeaderBoardScore_SingleClear();
    reports::sendProgressAchievement();

    if (m_game.m_win) {
        showChestOrResult();
    } else {
        showEffectLayer(EFFECT_FAILRESULT, 0);
    }
    checkReviewPrompt();
}

void PlayScene::recordStageClear() {
    SaveData& save = saveData();
    const int mode = saveMode();
    const int next = m_stageIdx + 1;
    // The stored progress only grows. Clearing index 4 gives 5, which is written if the stored
    // value is below 5; replaying an early stage changes nothing.
    if (next <= app().m_openStageCount && save.getQuestIndex(mode, m_levelIdx) < next) {
        save.setQuestIndex(mode, m_levelIdx, next);
    }
    // As an index, next is the following stage. After the last open stage there is none to unlock.
    if (next < app().m_openStageCount) save.setSingleStageLocked(mode, m_levelIdx, next, 1);
    save.setSingleStageCleared(mode, m_levelIdx, m_stageIdx, 1);
    recordBestScore();
    const int stars = m_solver->notes().starsEarned;
    // A replay with fewer stars keeps the better result.
    if (stars > save.getSingleStageStarPoint(mode, m_levelIdx, m_stageIdx)) {
        save.setSingleStageStarPoint(mode, m_levelIdx, m_stageIdx, stars);
    }
}

void PlayScene::finishArcade() {
    app().playSoundEffect(kSuccessSound);
    recordBestScore();
    if (m_solver->notes().newBest) reports::sendLeaderBoardScore_ArcadeScore();
    showEffectLayer(EFFECT_RESULT, 0);
}

std::int64_t PlayScene::storedBestScore() const {
    return saveData().getSingleStageScore(saveMode(), m_levelIdx, m_stageIdx);
}

void PlayScene::recordBestScore() {
    const std::int64_t score = m_solver->getScore();
    // The flag is set before the score is stored, since afterwards the two would be equal.
    // Reaching the old best exactly is no new record.
    m_solver->notes().newBest = score > storedBestScore();
    if (m_solver->notes().newBest) saveData().setSingleStageScore(saveMode(), m_levelIdx, m_stageIdx, score);
}

void PlayScene::showChestOrResult() {
    const std::optional<int> chest = chestOnStage(m_stageIdx);
    if (!chest) return showEffectLayer(EFFECT_RESULT, 0);
    // Marked as cleared before it is shown, so a replay of this stage does not bring the same
    // chest again. The last chest also ends the event.
    saveData().setEventStageCleared(*chest, true);
    if (*chest == SaveData::kEventChestCount - 1) saveData().setEventOn(false);
    showEffectLayer(EFFECT_TREASURE, *chest);
    // finishStage has already saved by now, so the changes to the event need a save of their own.
    app().saveSaveData();
}

void PlayScene::showResult(bool cleared) {
    getRewardVideoState();
    ResultOverlay& result = m_ui->result;
    result.open(true);
    const PlayNotes& notes = m_solver->notes();
    // After a clear the new record is already stored, so best is at least score. A lost stage does
    // not record its score, so there best may be lower.
    const StageResultPanel::Scores scores{m_stageIdx + 1, m_solver->getScore(), storedBestScore()};
    int gold = 0;
    if (m_mode == GAMEMODE_ARCADE) {
        gold = arcadeGold(scores.score);
        result.arcade.show(scores.score, scores.best, notes.newBest, gold);
    } else if (cleared) {
        gold = notes.starsEarned > 0 ? kStarGold : 0;
        result.stage.showClear(scores, notes.starsEarned, gold, m_solver->getSpeedFactor());
    } else {
        result.stage.showFail(scores);
    }
    // A lost stage, or a clear without stars, pays nothing and needs no save.
    if (gold == 0) return;
    saveData().addGold(gold);
    app().saveSaveData();
}

void PlayScene::checkReviewPrompt() {
    const int plays = app().getReviewPlayCnt();
    const bool ask = !app().getReviewOk() && isReviewDue(plays);
    // The flag is set when the prompt is due, or once the player has agreed or reached 10 plays.
    // At play 10 the prompt sets it; at play 11 it is already set and nothing is saved.
    if (ask || (!saveData().getReviewClicked() && (app().getReviewOk() || plays >= kFirstReviewPlay))) {
        saveData().setReviewClicked(true);
        app().saveAndSync();
    }
    if (!ask) return;
    warn(makeQuestion("reviewpop", PromptPlace::Center, [] {
        // Stops both the counting of plays and later prompts.
        app().setReviewOk(true);
        gomyapp();
    }));
}

}  // namespace orb
