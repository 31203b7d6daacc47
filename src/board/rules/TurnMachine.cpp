/*
 * Runs a turn as a state machine: each tick calls stepState, and the current state decides which
 * animation or check runs. A swap leads into a loop of settling, removing and refilling that ends
 * when nothing matches or moves. The end check then chooses between banner, shuffle, bonus, next
 * map and end of stage. beginTurn closes the input and starts the ticking, and becomeIdle reverses
 * both. Work that takes several ticks waits in the job lists, while m_state holds the place in the
 * turn.
 */
#include <algorithm>

#include "app/save/AppData.h"
#include "board/MapData.h"
#include "board/MapView.h"
#include "board/StageSolver.h"
#include "board/search/Mixing.h"

namespace orb {
namespace {

constexpr float kSwapSeconds = 0.2f;
constexpr float kHintDelay = 3.5f;

constexpr int kFirstBannerCombo = 3;
constexpr int kCombosPerBannerLevel = 2;
constexpr int kLastBannerLevel = 3;
constexpr int kLongCombo = 11;

/// In arcade mode, each full hundred points of a turn give a tenth of a move back.
constexpr int kArcadeRefundPoints = 100;
constexpr int kArcadeRefund = 10;

}  // namespace

// Assigning m_turn resets every member that is not named, so nothing of the last turn survives in
// it. The step counts and the combo must be zero before the first state runs.
void MapData::beginTurn(TurnState state, bool spreadingAllowed) {
    setHintClose();
    m_view->endBlockFlow();
    m_state = state;
    m_turn = {.spreadingAllowed = spreadingAllowed};
    m_inputOpen = false;
    m_ticking = true;
    for (const auto& block : m_blocks) block->stepsThisTurn = 0;
    m_solver.counters().combo = 0;
}

void MapData::autoProcessInit() {
    beginTurn(TurnState::TurnStart, true);
}

// The opening states play on the map with index 0 alone; later maps start at Settle, as the scroll
// to them has already run. Spreading stays off because no move has been made yet.
void MapData::stageStartProcessInit() {
    const TurnState opening = m_solver.getStage().enablescroll ? TurnState::ScrollIntro : TurnState::MissionInfo;
    beginTurn(getIndex() == 0 ? opening : TurnState::Settle, false);
    m_started = true;
}

// Does not call finishTurn, so an undone swap, which comes straight here, is not reported to the
// solver as a finished turn. Setting the countdown arms the next hint.
void MapData::becomeIdle() {
    m_state = TurnState::Idle;
    m_turn = {};
    m_ticking = false;
    m_inputOpen = true;
    m_hintCountdown = kHintDelay;
    if (m_solver.isItemMode()) m_solver.setNotUseItemState();
}

void MapData::autoProcessEnd() {
    becomeIdle();
    m_solver.finishTurn();
}

void MapData::stopGame() {
    m_inputOpen = m_ticking = false;
    m_view->endBlockFlow();
    m_legalSwaps.clear();
    m_hintChains.clear();
    m_swapMovers.clear();
    m_movers.clear();
    m_bonus.flights.clear();
    // Each loop takes lists of one type, because a braced list of pointers needs a single element
    // type.
    for (auto* jobs : {&m_removals, &m_secondRemovals, &m_outputRemovals}) jobs->clear();
    for (auto* jobs : {&m_specials, &m_releasedSpecials}) jobs->clear();
    for (auto* jobs : {&m_grassJobs, &m_cloneJobs}) jobs->clear();
}

void MapData::onTimer(float dt) {
    // The outer test makes setHint run once per countdown: at zero or below, the block is skipped
    // until the countdown is set again.
    if (m_hintCountdown > 0) {
        m_hintCountdown -= dt;
        if (m_hintCountdown <= 0) setHint();
    }
    m_view->stepBlockFlow(dt);
}

void MapData::onAutoProcessTimer(float dt) {
    if (!m_ticking) return;
    stepBonusFlights(dt);
    stepState(dt);
}

void MapData::stepState(float dt) {
    using enum AutoProcessState;
    // The animation call is passed as the argument, so it runs before the state changes. The
    // result tells the caller that this was the tick of the change.
    const auto advanceIf = [this](bool done, TurnState next) {
        if (done) m_state = next;
        return done;
    };
    switch (m_state) {
        case ScrollIntro:
            m_solver.moveMap(m_solver.getStage().getLastMapIndex(), 0);
            m_state = Scroll;
            break;
        case Scroll: advanceIf(m_solver.movingMap(dt), MissionInfo); break;
        case MissionInfo:
            if (advanceIf(m_solver.stageMissionInfo(dt), m_solver.isTutorialStage() ? Tutorial : Settle)) {
                m_solver.prepareTutorialInfo();
            }
            break;
        case Tutorial: advanceIf(m_solver.showTutorialInfo(dt), Settle); break;

        case TurnStart: m_state = SwapStart; break;
        case SwapStart:
            swapInit(kSwapSeconds);
            m_state = SwapOut;
            break;
        case SwapOut: stepSwapOut(dt); break;
        case SwapCommit:
            swapEnd();
            m_state = Settle;
            break;
        case SwapBack: advanceIf(!swapAnimation(dt), SwapUndone); break;
        case SwapUndone: becomeIdle(); break;

        case Settle:
            // Removal starts on the same tick, so a match that was found does not wait a frame.
            settle();
            if (m_state == Removing) stepRemoving(dt);
            break;
        case Removing: stepRemoving(dt); break;
        case SpecialsAppear: stepSpecialsAppear(dt); break;
        case Refill: stepRefill(dt); break;
        case Stable:
            checkMapComplete();
            // checkCloneTile is asked only in turns that allow spreading, and only once the board
            // has come to rest.
            m_state = m_turn.spreadingAllowed && checkCloneTile() ? Spreading : EndCheck;
            break;
        case Spreading: advanceIf(!cloneAnimation(m_cloneJobs, dt), EndCheck); break;
        case EndCheck: autoProcessEndCheck(); break;
        case ComboBanner:
            if (m_solver.comboInfo(dt)) autoProcessEnd();
            break;

        case ShuffleSign:
            m_view->showShuffleSign(true);
            m_shuffleClock = 0;
            m_state = FadeOut;
            break;
        case FadeOut:
            if (advanceIf(shuffleFade(dt, false), Mix)) playSound("SND_GAME_SHUFFLE");
            break;
        case Mix: stepMix(); break;
        case FadeIn: advanceIf(shuffleFade(dt, true), ShuffleDone); break;
        case ShuffleDone:
            m_view->showShuffleSign(false);
            autoProcessEnd();
            break;

        case MapFinished:
            removeAllTiles();
            m_state = MapClearing;
            break;
        case MapClearing: stepMapClearing(dt); break;
        case NextMap:
            m_solver.moveMap(getIndex(), getIndex() + 1);
            m_state = Scrolling;
            break;
        case Scrolling:
            if (m_solver.movingMap(dt)) startNextMap();
            break;

        case ClearInfo:
            if (advanceIf(m_solver.stageClearInfo(dt), BonusStart)) m_bonus = {.running = true, .firstStep = true};
            break;
        case BonusStart: m_state = ClearBonusStep; break;
        case ClearBonusStep:
            // Set before the call, so that a state chosen inside checkClearBonusRemove would be
            // kept. Otherwise the bonus passes through the settling loop and returns here by way
            // of the end check.
            m_state = Settle;
            checkClearBonusRemove(dt);
            break;
        case EndInfo: advanceIf(m_solver.stageEndinfo(dt), End); break;
        case End:
            m_solver.endGame(false, false);
            autoProcessEnd();
            break;

        case SpecialsPlaced:
        case TurnDone:
        case Idle: break;
    }
}

// Looks for work in falling priority: chains and special swaps, then pre-removals, then filling.
// Work present after the first two checks raises the combo by one, however many chains it holds;
// pre-removals and filling do not raise it.
void MapData::settle() {
    const auto hasWork = [this] { return !m_chains.empty() || !m_removals.empty(); };
    checkChainBlocks();
    checkSpecialBlockSwap();
    if (hasWork()) {
        ++m_solver.counters().combo;
    } else {
        checkPreRemoves();
    }
    if (!hasWork()) fillBlocks();
    // Movers alone also lead to Removing. With nothing to remove, that state passes on to Refill,
    // where the movers are animated.
    if (!hasWork() && m_movers.empty()) {
        m_state = TurnState::Stable;
        return;
    }
    removeChains();
    m_state = TurnState::Removing;
}

void MapData::stepRemoving(float dt) {
    // All three results are stored before they are combined, since joining the calls with || would
    // halt the later animations while an earlier one runs.
    const bool removing = removeAnimation(dt);
    const bool growing = addSpecialAnimation(m_releasedSpecials, dt);
    const bool covering = cloneAnimation(m_grassJobs, dt);
    if (removing || growing || covering) return;
    m_solver.host().refresh_game_info(true, 0);
    stepSpecialsAppear(dt);
}

void MapData::stepSpecialsAppear(float dt) {
    m_state = addSpecialAnimation(m_specials, dt) ? TurnState::SpecialsAppear : TurnState::Refill;
}

void MapData::stepRefill(float dt) {
    const bool moving = fillBlocksAnimation(dt);
    const bool leaving = outPutBlocksAnimation(dt);
    // Filling follows this tick's movement, so cells that were just left can be given new blocks
    // while others are still moving.
    fillBlocks();
    if (moving || leaving) return;
    fillBlocks();
    // A block that starts to leave or a waiting mover keeps the state at Refill, so matches are
    // searched only on a board at rest.
    if (outPutBlocks() || !m_movers.empty()) return;
    blockMovingEnd();
    m_state = TurnState::Settle;
}

void MapData::stepMapClearing(float dt) {
    if (removeAnimation(dt)) return;
    // The current map must change before startNextMap runs, because that starts whichever map the
    // solver holds as current.
    m_solver.setCurrentMapIndex(getIndex() + 1);
    removeAllTilesEnd();
    m_state = TurnState::NextMap;
}

void MapData::startNextMap() {
    // This map is put to rest first, so its finishTurn is over before the next map opens a turn.
    autoProcessEnd();
    m_solver.getCurrentMap()->stageStartProcessInit();
}

void MapData::stepMix() {
    if (shuffleBlocks()) {
        m_state = TurnState::FadeIn;
        return;
    }
    fadePlainJewels(1);
    m_view->showShuffleSign(false);
    // autoProcessEnd opens the input and stops the ticking, so both are set back after it: the end
    // info needs further ticks, and the player must not swap meanwhile.
    autoProcessEnd();
    m_inputOpen = false;
    m_ticking = true;
    endForWantOfMoves();
}

void MapData::autoProcessEndCheck() {
    // Each step may overrule the state that an earlier one chose.
    m_state = TurnState::TurnDone;
    checkMapComplete();
    m_hintChains.clear();
    // The search for swaps is skipped once all missions are clear. Without a swap, the board is
    // shuffled if its jewels still allow a move, and the play ends if they do not.
    if (!m_solver.getStage().isAllMissionClear(*this) && !checkCanSwaps()) {
        if (checkRemainBlocks(m_grid)) {
            m_state = TurnState::ShuffleSign;
        } else {
            endForWantOfMoves();
        }
    }
    checkMoveLimit();
    // A running bonus outranks every state chosen above, the end info included.
    if (m_bonus.running) {
        m_state = TurnState::ClearBonusStep;
    } else if (!m_mapGoalsDone) {
        checkComboBanner();
    } else if (!m_solver.addCompleteMap(getIndex())) {
        m_state = TurnState::MapFinished;
    }
    if (m_state == TurnState::TurnDone) autoProcessEnd();
}

void MapData::checkMoveLimit() {
    if (m_solver.getMode() == GAMEMODE_MULTI) return;
    if (m_solver.getMode() == GAMEMODE_ARCADE) {
        PlayCounters& counters = m_solver.counters();
        // The division comes first and drops the remainder: 250 points give 250 / 100 * 10 = 20
        // units, or two tenths of a move. The refund precedes the test for moves left, so it can
        // keep the game going, and movesUsed never falls below zero.
        const std::int64_t refund = (counters.score - counters.turnStartScore) / kArcadeRefundPoints * kArcadeRefund;
        counters.movesUsed = static_cast<int>(std::max<std::int64_t>(0, counters.movesUsed - refund));
        m_solver.host().refresh_game_info(false, 0);
    }
    if (!m_solver.isEnded() && m_solver.getMovesLeft() == 0 && !isMapComplete())
        showEndInfo(StageEndReason::OutOfMoves);
}

void MapData::checkComboBanner() {
    int& combo = m_solver.counters().combo;
    if (m_state != TurnState::TurnDone || combo < kFirstBannerCombo) return;
    // Combos of 3 and 4 give level 0, 5 and 6 level 1, 7 and 8 level 2, and from 9 on the level
    // stays at 3.
    m_solver.prepareComboInfo(std::min((combo - kFirstBannerCombo) / kCombosPerBannerLevel, kLastBannerLevel));
    if (combo >= kLongCombo) m_solver.raiseAchievement(AchievementCounter::LongCombo);
    // In multi mode the state remains TurnDone, so the turn ends without waiting for the banner.
    if (m_solver.getMode() != GAMEMODE_MULTI) m_state = TurnState::ComboBanner;
    combo = 0;
}

void MapData::showEndInfo(StageEndReason reason) {
    m_state = TurnState::EndInfo;
    m_solver.prepareEndInfo(reason);
}

// In multi mode m_state is left alone, and the end goes to the host by way of its play clock.
void MapData::endForWantOfMoves() {
    if (m_solver.getMode() != GAMEMODE_MULTI) return showEndInfo(StageEndReason::NoMoveLeft);
    m_solver.host().expirePlayClock();
    m_solver.host().setTimeOver();
}

}  // namespace orb
