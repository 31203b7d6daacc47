/*
 * Lays removal jobs over the board in a given shape, with delays that set their order. The sweeps
 * work out cells and delays; sweepCell then asks claimCell for the cell and adds a job for its
 * jewel, or for the tile alone if no movable jewel is there. Direct sweeps write to m_removals and
 * the others to m_secondRemovals, so that a blast does not add to the list that removeAnimation is
 * walking. A claimed cell gets no second job, so the sweep that comes first decides the score.
 */
#include <cstdlib>

#include "board/MapData.h"
#include "board/MapView.h"
#include "board/StageSolver.h"

// The removal jobs of a line, a square, a colour or the whole board.
namespace orb {
namespace {

constexpr int kSweptJewelScore = 60;
constexpr int kSmallSquareScore = 540;
constexpr int kLargeSquareScore = 1440;

constexpr float kLineDelayPerCell = 0.1f;
constexpr float kDirectSquareDelay = 0.01f;
constexpr float kBeamDelay = 0.01f;
constexpr float kFiredColorDelay = 0.1f;
constexpr float kFiredColorLeaderDelay = 0.11f;
constexpr float kWholeBoardDelayPerCell = 0.05f;
constexpr float kSwappedPairDelay = 0.25f;
constexpr float kSwappedColorDelay = 0.3f;
constexpr float kConvertedJewelInterval = 0.55f;

}  // namespace

std::vector<RemovingTileBlockData>& MapData::jobsOf(const Sweep& sweep) {
    return sweep.removal == Removal::Direct ? m_removals : m_secondRemovals;
}

void MapData::sweepBlock(const Sweep& sweep, const BlockData& block, int score) {
    jobsOf(sweep).push_back(makeRemovalJob(
        {.pos = block.pos, .hitTile = true, .removeBlock = true, .delay = sweep.delay, .blockScore = score}));
    // Blast jobs get this call later, when removeAnimation moves them to the main list.
    if (sweep.removal == Removal::Direct) removeBlock(block);
    if (sweep.grass) checkGrassBlock(block.pos);
}

void MapData::sweepTile(const Sweep& sweep, GridPos pos) {
    jobsOf(sweep).push_back(makeRemovalJob({.pos = pos, .hitTile = true, .delay = sweep.delay}));
}

/// Whether the cell may get a job of this sweep.
bool MapData::claimCell(const Sweep& sweep, GridPos pos) {
    RemovalJob* earlier = getRemovingBlockData(pos);
    if (sweep.removal == Removal::Direct) return !earlier;
    if (!earlier) return !hasRemovalJob(pos);
    // The blast hurries a job that is already due. The jobs behind it close up first, because that
    // step compares them with its old delay.
    resetDelayTimeRemoveBlock(*earlier);
    earlier->setDelayTimeMin(sweep.delay);
    return false;
}

/// Returns the jewel that will go, if any.
const BlockData* MapData::sweepCell(const Sweep& sweep, GridPos pos, int score) {
    if (!pos.onBoard() || !claimCell(sweep, pos)) return nullptr;
    const BlockData* jewel = m_grid.movableJewel(pos);
    if (jewel) {
        sweepBlock(sweep, *jewel, score);
    } else {
        sweepTile(sweep, pos);
    }
    return jewel;
}

void MapData::sweepLine(const Sweep& sweep, GridPos from, SpecialKind stripe) {
    const bool row = stripe == SpecialKind::RowStripe;
    for (int i = 0; i < kBoardSide; ++i) {
        // A stripe at x 3 reaches x 6 0.3 s later than its own cell.
        const auto distance = static_cast<float>(std::abs(i - (row ? from.x : from.y)));
        sweepCell(sweep.later(kLineDelayPerCell * distance), row ? GridPos{i, from.y} : GridPos{from.x, i},
                  kSweptJewelScore);
    }
}

void MapData::sweepSquare(const Sweep& sweep, GridPos center, int reach) {
    const Sweep timed = sweep.later(sweep.removal == Removal::Direct ? kDirectSquareDelay : 0);
    std::vector<RemovalJob>& jobs = jobsOf(sweep);
    int removed = 0;
    Vec2 positionSum;
    std::size_t lastJob = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const BlockData* jewel = sweepCell(timed, center + GridPos{dx, dy}, 0);
            if (!jewel) continue;
            ++removed;
            positionSum += jewel->position;
            // An index is kept because a pointer might not survive the growth of the vector.
            // sweepCell has just added this jewel's job, so it is the last one.
            lastJob = jobs.size() - 1;
        }
    }
    // The jewels scored 0 one by one; the last job carries the whole sum, which is the same for
    // one jewel as for nine.
    if (removed > 0)
        jobs[lastJob].setLumpScore(reach == 1 ? kSmallSquareScore : kLargeSquareScore, positionSum, removed);
}

void MapData::addRemovingBlockDataSameColor(const Sweep& sweep, const BlockData& source, const BlockData& first) {
    // This job comes first, so the loop below finds the cell claimed and gives the leader no
    // second job, score or beam.
    if (!hasRemovalJob(first.pos)) sweepBlock(sweep.later(kFiredColorLeaderDelay), first, 0);
    for (const GridPos pos : kRowsUpward) {
        const BlockData* jewel = m_grid.matchableJewel(pos);
        if (!jewel || jewel->color != first.color) continue;
        if (sweepCell(sweep.later(kFiredColorDelay), pos, kSweptJewelScore))
            m_view->showColorBeam(source.pos, pos, kBeamDelay);
    }
}

/// Keeps a stripe or bomb from firing; it still counts as one removed.
void MapData::defuse(BlockData& block) {
    if (!isStripeOrBomb(block.special)) return;
    ++m_solver.counters().jewels[isStripe(block.special) ? kStripeJewelKind : kBombJewelKind];
    block.special = SpecialKind::None;
}

void MapData::addChainBlockDataAll(const Sweep& sweep, const BlockData& source) {
    int number = 0;
    for (const GridPos pos : kRowsDownward) {
        if (!claimCell(sweep, pos)) continue;
        // Only claimed cells are counted, so the delays have no holes: the fourth cell goes 0.05 s
        // after the third, at 0.2 s.
        const Sweep timed = sweep.later(kWholeBoardDelayPerCell * static_cast<float>(++number));
        if (m_grid.jewel(pos)) m_view->showColorBeam(source.pos, pos, timed.delay);
        // Defused before the job is added, so that the jewel does not fire its own blast when the
        // job starts.
        if (BlockData* jewel = m_grid.movableJewel(pos)) defuse(*jewel);
        sweepCell(timed, pos, kSweptJewelScore);
    }
}

void MapData::addChainBlockDataSameColor(const Sweep& sweep, const BlockData& bomb, BlockData& partner) {
    // Read before defuse clears it; sweepColor hands it on to the other jewels.
    const SpecialKind special = partner.special;
    defuse(partner);
    sweepCell(sweep.later(kSwappedPairDelay), bomb.pos, 0);
    sweepCell(sweep.later(kSwappedPairDelay), partner.pos, kSweptJewelScore);
    m_view->showColorBeam(bomb.pos, partner.pos, kBeamDelay);
    sweepColor(sweep, bomb.pos, partner.color, special);
}

/// With a special, the plain jewels take it on and go off one after another; stripes alternate.
void MapData::sweepColor(const Sweep& sweep, GridPos source, BlockColor color, SpecialKind special) {
    int number = 0;
    for (const GridPos pos : kRowsDownward) {
        if (m_grid.matchColor(pos) != color || !claimCell(sweep, pos)) continue;
        if (special == SpecialKind::None) {
            if (sweepCell(sweep.later(kSwappedColorDelay), pos, kSweptJewelScore))
                m_view->showColorBeam(source, pos, kBeamDelay);
            continue;
        }
        if (BlockData* plain = m_grid.plainJewel(pos)) {
            // The flip comes before the use: for a partner with a row stripe the first plain jewel
            // gets a column stripe, the next a row stripe.
            if (isStripe(special)) special = crossStripe(special);
            changeBlockKind(*plain, special);
        }
        // Jewels that already had a special keep it but take their turn in the count as well; the
        // third cell gets 3 times 0.55, so 1.65 s.
        const Sweep timed = sweep.later(kConvertedJewelInterval * static_cast<float>(++number));
        const BlockData* jewel = sweepCell(timed, pos, kSweptJewelScore);
        if (!jewel) continue;
        if (special == SpecialKind::Bomb) m_view->setSecondBomb(*jewel);
        m_view->showColorBeam(source, pos, kBeamDelay);
    }
}

}  // namespace orb
