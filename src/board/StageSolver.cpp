/*
 * Runs one play from set-up to end. Set-up clears all play state, loads the stage, prepares the
 * colours and then deals the maps; startGame opens the play, and onTimer drives the maps from
 * there. The started and running flags together gate the timer and all input, so clearing either
 * one freezes the boards. Results and changes of display go out through the host, while the
 * player's stock and achievements go through the services.
 */
#include "board/StageSolver.h"

#include <algorithm>
#include <limits>

#include "board/MapData.h"
#include "board/control/PlayServices.h"

namespace orb {
namespace {

/// The first stages show the next colours for free.
constexpr int kFreeNextShowStages = 10;
constexpr int kArcadeContinueRefund = 500;

}  // namespace

StageSolver::StageSolver(BoardHost& host, std::unique_ptr<PlayServices> services, RandomGenerator& random)
    : m_host(host), m_services(std::move(services)), m_random(random) {
    init(m_mode);
}

StageSolver::~StageSolver() = default;

// Auto mode and the next-colour display are reset through their setters so that the host's buttons
// follow the cleared state.
void StageSolver::init(GameMode mode) {
    m_mode = mode;
    m_play = {};
    m_counters = {};
    m_notes = {};
    m_stage.initStage();
    setNextShow(false);
    setAutoMode(false);
}

void StageSolver::setUpGame(GameMode mode, const StageRecord& stage, int moveLimit) {
    init(mode);
    m_stage.setStageRecord(stage, moveLimit);
    buildBoards();
}

// The saved counters go in after init, which would wipe them. Both scores get the same value, so
// the resumed turn starts with nothing gained yet.
void StageSolver::setUpArcadeGame(const ArcadeRecord& game) {
    init(GAMEMODE_ARCADE);
    m_counters.movesUsed = game.movesUsed;
    m_counters.score = m_counters.turnStartScore = game.score;
    m_stage.setArcadeStageRecord(game.stage);
    buildBoards();
}

// The colours have to be set up from the loaded stage before the maps are dealt.
void StageSolver::buildBoards() {
    initBoard();
    setGame();
    resetBoard();
}

void StageSolver::setGame() {
    if (m_mode == GAMEMODE_STAGE) m_services->markFirstTutorialDone();
    m_colors.setUp(m_stage, m_random);
    m_host.refresh_game_info(false, 0);
}

void StageSolver::resetBoard() {
    for (const auto& map : m_stage.getMaps()) map->setBoard();
}

void StageSolver::offerFreeNextShow(int stageIndex) {
    if (m_mode == GAMEMODE_STAGE && stageIndex < kFreeNextShowStages) setNextShow(true);
}

// The game clock stays off here; finishTurn turns it on.
void StageSolver::startGame() {
    MapData* map = getCurrentMap();
    if (!map) return;
    m_play.started = m_play.running = true;
    m_play.gameClockOn = m_play.ended = m_play.won = m_play.draw = m_play.touchDown = false;
    map->stageStartProcessInit();
    setNotUseItemState();
}

void StageSolver::pauseGame() {
    m_play.running = m_play.gameClockOn = false;
}

void StageSolver::resumeGame() {
    m_play.running = m_play.gameClockOn = true;
}

// Clearing started and running makes isPlaying false at once, so a play that ends during a timer
// step is not stepped further.
void StageSolver::markEnded(bool won, bool draw) {
    m_play.ended = true;
    m_play.won = won;
    m_play.draw = draw;
    m_play.started = m_play.running = m_play.gameClockOn = m_play.touchDown = false;
}

void StageSolver::stopGame() {
    markEnded(false, false);
    for (const auto& map : m_stage.getMaps()) map->stopGame();
}

void StageSolver::endGame(bool won, bool draw) {
    markEnded(won, draw);
    m_host.checkStageEvent();
}

// isPlaying is asked again for each map because an earlier map's step may have ended or paused the
// play. Input is checked only after the loop, when the maps have reached their state for this
// step.
void StageSolver::onTimer(float dt) {
    const float boardTime = dt * getSpeedFactor();
    for (const auto& map : m_stage.getMaps()) {
        if (isPlaying()) map->onAutoProcessTimer(boardTime);
    }
    if (canUserInput()) getCurrentMap()->onTimer(boardTime);
}

// The current map is used without a null check: startGame sets started only once it has found one.
bool StageSolver::canUserInput() const {
    if (!isPlaying()) return false;
    const MapData& map = *getCurrentMap();
    return map.isStarted() && map.isInputOpen() && map.getTurnState() == TurnState::Idle;
}

bool StageSolver::MouseDown() {
    if (isPlaying()) m_play.touchDown = true;
    return isPlaying();
}

void StageSolver::MouseUp() {
    if (isPlaying()) m_play.touchDown = false;
}

void StageSolver::shuffle_map() {
    if (!canUserInput()) return;
    getCurrentMap()->shuffleBlocks();
    getCurrentMap()->setHint();
}

void StageSolver::autoPlayStep() {
    if (canUserInput()) getCurrentMap()->aiSwap();
}

// Setting the end reason also zeroes the end clock, which makes the end info appear on its next
// step.
void StageSolver::giveUp() {
    MapData* current = getCurrentMap();
    if (!current) return;
    // A map that is still scrolling away would start the current one again on arrival.
    for (const auto& map : m_stage.getMaps()) {
        if (map.get() != current) map->stopGame();
    }
    current->autoProcessInit();
    current->setTurnState(TurnState::EndInfo);
    prepareEndInfo(StageEndReason::EndButton);
}

// Arcade moves are counted in hundredths, so 1200 used becomes 700, whatever number is passed in.
// In other modes 30 used with 5 added becomes 25. The count stops at 0. The offer has no time
// limit, so the layer has to be taken down here.
void StageSolver::continueAndAddMoveCnt(int moves) {
    MapData* map = getCurrentMap();
    if (!map) return;
    const int refund = m_mode == GAMEMODE_ARCADE ? kArcadeContinueRefund : moves;
    m_counters.movesUsed = std::max(0, m_counters.movesUsed - refund);
    map->autoProcessEndCheck();
    m_play.endClock = 0;
    m_host.hideEffectLayer();
}

void StageSolver::declineContinue() {
    MapData* map = getCurrentMap();
    if (!map) return;
    map->setTurnState(TurnState::End);
    m_play.endClock = 0;
    m_host.hideEffectLayer();
}

// The score is kept in 64 bits but handed out as an int, so anything above 2147483647 is reported
// as that number.
int StageSolver::getCappedScore() const {
    return static_cast<int>(std::min<std::int64_t>(m_counters.score, std::numeric_limits<std::int32_t>::max()));
}

// The capped score is written back before the host is told, so the stored score and the reported
// one agree at each turn end.
void StageSolver::changeTurn() {
    m_counters.turnStartScore = m_counters.score = getCappedScore();
    m_host.refresh_game_info(true, 0);
    if (m_mode == GAMEMODE_MULTI) m_host.checkMultiEvent(false, getCappedScore(), {});
    if (m_mode == GAMEMODE_STAGE && !m_play.ended) m_host.checkStageMoveCnt();
}

void StageSolver::finishTurn() {
    changeTurn();
    m_play.gameClockOn = true;
}

// True means only that this was the last map, not that the missions were met. The clear info
// starts just in the latter case.
bool StageSolver::addCompleteMap(int index) {
    if (index != m_stage.getLastMapIndex()) return false;
    if (MapData& map = *getCurrentMap(); m_stage.isAllMissionClear(map)) {
        map.setTurnState(TurnState::ClearInfo);
        prepareEndInfo(StageEndReason::None);
    }
    return true;
}

// The button offers what is not yet on, so it shows exactly while the display is off.
void StageSolver::setNextShow(bool on) {
    m_play.nextShow = on;
    m_host.showNextViewButton(!on);
}

void StageSolver::setAutoMode(bool on) {
    m_play.autoMode = on;
    if (!on) m_host.setAiOff();
    m_host.showAutoToggles(on);
}

// An item can be picked only while the board waits for a move, but setNotUseItemState drops it at
// any time.
void StageSolver::setUseItemState(ItemState item) {
    if (!canUserInput()) return;
    m_play.item = item;
    m_host.showItemBar(item);
}

void StageSolver::setNotUseItemState() {
    m_play.item = ItemState::None;
    m_host.showItemBar(ItemState::None);
}

void StageSolver::useItem(ItemState item) {
    m_services->spendItem(item);
    m_host.refresh_game_info(false, 0);
}

// Taking a colour shifts the queue, so the host is refreshed to show the new next colours.
BlockColor StageSolver::getAndRemoveGenBlockColor() {
    const BlockColor color = m_colors.take(m_random);
    m_host.refresh_game_info(false, 0);
    return color;
}

void StageSolver::raiseAchievement(AchievementCounter counter) {
    if (m_services->raiseCounter(counter)) m_host.sendSingleAchievement();
}

}  // namespace orb
