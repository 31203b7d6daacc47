/*
 * Drives a board without a screen by calling the solver's timer in a loop. Each move goes through
 * playTurn, which starts it and then steps until the solver takes input again or the play is over.
 * The outcome is brought up to date after each such run.
 */
#include "board/HeadlessPlay.h"

#include "board/control/PlayServices.h"
#include "board/control/QuietHost.h"
#include "board/format/StageFile.h"
#include "engine/scene/Scheduler.h"

namespace orb {
namespace {

// 216,000 steps of 1/60 s, an hour of game time.
constexpr int kMaxStepsPerTurn = 60 * 60 * 60;

}  // namespace

class HeadlessPlay::Host : public QuietHost {
public:
    explicit Host(HeadlessPlay& play) : m_play(play) {}

    void setTimeOver() override {
        m_play.solver().prepareEndInfo(StageEndReason::NoMoveLeft);
        m_play.solver().endGame(false, false);
    }

private:
    HeadlessPlay& m_play;
};

// The generator reads its seed from m_options, since the parameter has already been moved from.
HeadlessPlay::HeadlessPlay(const StageRecord& stage, HeadlessOptions options)
    : m_options(std::move(options)), m_random(m_options.seed), m_host(std::make_unique<Host>(*this)) {
    m_solver = std::make_unique<StageSolver>(*m_host, std::make_unique<PlayServices>(), m_random);
    m_solver->setUpGame(m_options.mode, stage, m_options.moveLimit.value_or(moveLimitFor(stage, m_options.mode, 0)));
    m_solver->startGame();
    runUntilIdle();
}

HeadlessPlay::~HeadlessPlay() = default;

void HeadlessPlay::playTurn(const std::function<void()>& start) {
    if (!m_solver->canUserInput()) return;
    const int before = m_solver->getMovesUsed();
    start();
    // Compared before the board runs on, so only what the start itself used up counts, and a move
    // that uses nothing adds nothing.
    if (m_solver->getMovesUsed() != before) ++m_outcome.movesUsed;
    runUntilIdle();
}

void HeadlessPlay::swap(GridPos from, GridPos to) {
    playTurn([&] { map().checkSwapBlock(from, to); });
}

void HeadlessPlay::useItem(ItemState item, GridPos target) {
    playTurn([&] { map().useitem(item, target); });
}

void HeadlessPlay::playAiMove() {
    playTurn([this] { map().aiSwap(); });
}

void HeadlessPlay::runUntilIdle() {
    for (int steps = 0; !isOver() && !m_solver->canUserInput(); ++steps) {
        step();
        // Turns true on the first step past the limit, which makes isOver true and ends the loop.
        m_outcome.stalled = steps == kMaxStepsPerTurn;
    }
    m_outcome.won = m_solver->isWon();
    m_outcome.score = m_solver->getScore();
    // After a clear, the score that step saved must stay, while the total may still grow.
    if (!m_cleared) m_outcome.scoreBeforeBonus = m_outcome.score;
    if (m_solver->isEnded()) m_outcome.endReason = m_solver->getEndReason();
    if (!isOver() && m_options.onIdle) m_options.onIdle(*m_solver);
}

void HeadlessPlay::step() {
    // The state is read before the timer moves it on, so prompts are answered first.
    switch (map().getTurnState()) {
        case TurnState::Tutorial: m_solver->setTutorEnd(); break;
        case TurnState::EndInfo: m_solver->declineContinue(); break;
        case TurnState::Mix: ++m_outcome.shuffles; break;
        case TurnState::ClearInfo:
            m_cleared = true;
            m_outcome.scoreBeforeBonus = m_solver->getScore();
            break;
        default: break;
    }
    m_solver->onTimer(kFrameTime);
    ++m_outcome.steps;
}

const PlayOutcome& HeadlessPlay::playToEnd() {
    for (int turn = 0; turn < m_options.turnLimit && !isOver(); ++turn) playAiMove();
    return m_outcome;
}

}  // namespace orb
