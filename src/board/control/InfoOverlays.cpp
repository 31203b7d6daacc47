/*
 * Times the info layers shown over the board. Each kind has its own limit and passes its clock to
 * runInfo, which shows the layer, counts the time and reports when it is done. The prepare methods
 * zero a clock so that the next step starts that info afresh.
 */
#include <algorithm>
#include <limits>

#include "board/StageSolver.h"

namespace orb {
namespace {

constexpr float kInfoSeconds = 3.0f;
constexpr float kMatchMissionInfoSeconds = 3.5f;
constexpr float kComboSeconds = 0.6f;
// No clock reaches this, so such a layer stays until the player's answer removes it.
constexpr float kUntilAnswered = std::numeric_limits<float>::infinity();

// Must stay in ascending order, because isTutorialStage searches it by halving.
constexpr std::array kTutorialStages{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 25, 45, 52, 65, 72};

}  // namespace

// A clock of 0 means the layer is not up yet, so only the first step shows it. Reaching the limit
// sets it back to 0, ready for the next use.
bool StageSolver::runInfo(float& clock, float dt, float limit, EffectLayerKind kind, int value) {
    if (clock == 0) m_host.showEffectLayer(kind, value);
    clock += dt;
    if (clock < limit) return false;
    clock = 0;
    m_host.hideEffectLayer();
    return true;
}

bool StageSolver::stageMissionInfo(float dt) {
    const float limit = m_mode == GAMEMODE_MULTI ? kMatchMissionInfoSeconds : kInfoSeconds;
    return runInfo(m_play.missionClock, dt, limit, EFFECT_MISSION, 0);
}

bool StageSolver::isTutorialStage() const {
    return m_mode == GAMEMODE_STAGE && std::ranges::binary_search(kTutorialStages, m_stage.stageIndex);
}

void StageSolver::prepareTutorialInfo() {
    m_play.tutorialDismissed = false;
    m_play.tutorialClock = 0;
}

// The dismissed flag is tested first; otherwise the clock, zeroed by setTutorEnd, would bring the
// layer up again.
bool StageSolver::showTutorialInfo(float dt) {
    return m_play.tutorialDismissed ||
           runInfo(m_play.tutorialClock, dt, kUntilAnswered, EFFECT_TUTORIAL, m_stage.stageIndex);
}

void StageSolver::setTutorEnd() {
    m_play.tutorialDismissed = true;
    m_play.tutorialClock = 0;
    m_host.hideEffectLayer();
}

void StageSolver::prepareEndInfo(StageEndReason reason) {
    m_play.endReason = reason;
    m_play.endClock = 0;
}

bool StageSolver::stageEndinfo(float dt) {
    const float limit = m_play.endReason == StageEndReason::OutOfMoves ? kUntilAnswered : kInfoSeconds;
    return runInfo(m_play.endClock, dt, limit, EFFECT_ENDINFO, static_cast<int>(m_play.endReason));
}

// Shares the end clock with stageEndinfo, so prepareEndInfo serves both.
bool StageSolver::stageClearInfo(float dt) {
    return runInfo(m_play.endClock, dt, kInfoSeconds, EFFECT_ENDINFO, static_cast<int>(StageEndReason::None));
}

void StageSolver::prepareComboInfo(int level) {
    m_play.comboLevel = level;
    m_play.comboClock = 0;
}

bool StageSolver::comboInfo(float dt) {
    return runInfo(m_play.comboClock, dt, kComboSeconds, EFFECT_COMBO, m_play.comboLevel);
}

}  // namespace orb
