/*
 * Plays out the end of a won stage in phases held in m_bonus. Specials fire group by group until
 * none is left; then each remaining move becomes a flight that turns a plain jewel into a stripe.
 * When the last flight lands, specialsFired is reset, so the new stripes fire by the same path.
 * firstStep marks that no launches are pending, and then the game can end.
 */
#include "board/MapData.h"
#include "board/MapView.h"
#include "board/StageSolver.h"

namespace orb {
namespace {

constexpr int kScorePerMoveLeft = 3000;
constexpr float kFiringInterval = 0.45f;
constexpr float kLaunchInterval = 0.02f;

std::vector<BlockData*> findJewels(const BoardGrid& grid, bool (*wanted)(const BlockData&)) {
    std::vector<BlockData*> found;
    for (const GridPos pos : kRowsDownward) {
        BlockData* jewel = grid.movableJewel(pos);
        if (jewel && wanted(*jewel)) found.push_back(jewel);
    }
    return found;
}

}  // namespace

/// The specials on the board go off; then each move left makes a stripe; then those go off too.
void MapData::checkClearBonusRemove(float dt) {
    if (!m_bonus.specialsFired) {
        if (fireBonusSpecials()) return;
        m_bonus.specialsFired = true;
        // A full clock lets the first launch happen in this same call.
        m_bonus.clock = kLaunchInterval;
    }
    m_bonus.clock += dt;
    if (m_bonus.clock >= kLaunchInterval) {
        m_bonus.clock = 0;
        if (m_solver.getMovesLeft() > 0) {
            // The last launch leaves firstStep false, so having no moves left does not end the
            // game while that flight is in the air.
            launchBonusFlight();
        } else if (m_bonus.firstStep) {
            m_solver.endGame(true, false);
            autoProcessEnd();
        }
    }
    m_solver.host().refresh_game_info(false, 0);
}

/// The stripes, or else the bombs, or else the colour bombs; false if there are none.
bool MapData::fireBonusSpecials() {
    std::vector<BlockData*> group = findJewels(m_grid, [](const BlockData& jewel) { return isStripe(jewel.special); });
    if (group.empty())
        group = findJewels(m_grid, [](const BlockData& jewel) { return jewel.special == SpecialKind::Bomb; });
    if (group.empty()) group = findJewels(m_grid, [](const BlockData& jewel) { return jewel.isColorBomb(); });
    int number = 0;
    for (const BlockData* special : group) {
        // Staggers the blasts: the first goes off after 0.45 s, the second after 0.90 s, the third
        // after 1.35 s.
        sweepCell({Removal::Direct, kFiringInterval * static_cast<float>(++number), false}, special->pos, 0);
    }
    return !group.empty();
}

void MapData::launchBonusFlight() {
    PlayCounters& counters = m_solver.counters();
    const std::vector<BlockData*> jewels = findJewels(
        m_grid, [](const BlockData& jewel) { return jewel.special == SpecialKind::None && !jewel.bonusPicked; });
    // With no plain jewel to turn, the remaining moves are written off without score, and another
    // round for specials is set up.
    if (jewels.empty()) {
        counters.movesUsed = m_solver.getStage().maxmove;
        m_bonus.specialsFired = false;
        m_bonus.firstStep = true;
        return;
    }
    m_bonus.firstStep = false;
    ++counters.movesUsed;
    counters.score += kScorePerMoveLeft;
    BlockData* jewel = jewels[m_solver.random().below(jewels.size())];
    jewel->bonusPicked = true;
    // Uses the count just raised, so stripes alternate: move 12 gives a row stripe, move 13 a
    // column stripe.
    const SpecialKind stripe = counters.movesUsed % 2 == 0 ? SpecialKind::RowStripe : SpecialKind::ColumnStripe;
    m_bonus.flights.push_back({.block = jewel, .stripe = stripe, .last = m_solver.getMovesLeft() == 0});
    m_view->showBonusFlight(m_bonus.flights.back());
}

void MapData::stepBonusFlights(float dt) {
    stepJobs(m_bonus.flights, [&](BonusFlight& flight) {
        flight.elapsed += dt;
        if (flight.elapsed < BonusFlight::kDuration) return true;
        // The jewel may have been destroyed or replaced during the flight; then nothing is
        // changed.
        if (flight.block && m_grid.block(flight.block->pos) == flight.block)
            changeBlockKind(*flight.block, flight.stripe);
        // Checked even if the jewel is gone, or the bonus would never leave the launching phase.
        if (flight.last) {
            m_bonus.specialsFired = false;
            m_bonus.firstStep = true;
        }
        return false;
    });
}

}  // namespace orb
