/*
 * Turns stripes, bombs, colour bombs and their combinations into sweeps of removal jobs. A special
 * that is removed fires through checkRemoveSpecialBlock with Blast sweeps, which land in the
 * second job list because the first is being walked at that moment. Two specials swapped with each
 * other go through checkSpecialBlockSwap instead, with Direct sweeps. Bombs can also leave a
 * second blast on the board, which checkPreRemoves sets off. The wave number goes up between
 * groups of jobs, so that delays are closed up only within one group.
 */
#include "app/save/AppData.h"
#include "board/MapData.h"
#include "board/MapView.h"
#include "board/StageSolver.h"

namespace orb {
namespace {

constexpr float kBlastDelay = 0.01f;
constexpr float kSecondBlastDelay = 0.21f;
constexpr float kCrossRowDelay = 0.27f;
constexpr float kCrossColumnDelay = 0.77f;
constexpr float kWideCrossColumnDelay = 0.94f;

/// How many cells a bomb or second blast reaches to each side.
constexpr int reachOf(SpecialKind special) {
    // A reach of 1 covers 3 by 3 cells, a reach of 2 covers 5 by 5.
    return special == SpecialKind::WideSecondBlast ? 2 : 1;
}

/// A jewel of the most frequent colour: the one with which that colour took the lead.
const BlockData* findLeader(const BoardGrid& grid) {
    std::array<int, kJewelColorCount> counts{};
    const BlockData* leader = nullptr;
    for (const GridPos pos : kRowsUpward) {
        const BlockColor color = grid.matchColor(pos);
        if (color == kNoBlockColor) continue;
        ++counts[color];
        // The strict comparison keeps the earlier colour on a tie. For red, blue, blue, red the
        // second blue takes the lead with 2 to 1, and the last red only draws level. The result is
        // null when no cell has a colour to match.
        if (!leader || counts[color] > counts[leader->color]) leader = grid.block(pos);
    }
    return leader;
}

}  // namespace

void MapData::checkRemoveSpecialBlock(const BlockData& block) {
    const Sweep blast{Removal::Blast, kBlastDelay, m_grid.tileHas(block.pos, BlockKind::Grass)};
    if (isStripe(block.special)) {
        sweepLine(blast, block.pos, block.special);
        ++m_turn.wave;
        m_view->showStripeSweep(block);
        m_solver.raiseAchievement(AchievementCounter::StripeFired);
    } else if (block.special == SpecialKind::Bomb) {
        sweepSquare(blast, block.pos, reachOf(block.special));
        ++m_turn.wave;
        m_solver.raiseAchievement(AchievementCounter::BombFired);
        addSecondBlast(block, SpecialKind::SecondBlast);
    } else if (block.isColorBomb()) {
        fireColorBomb(block, blast);
    } else if (isSecondBlast(block.special)) {
        playSound("SND_GAME_SPECIAL_BOMB");
        sweepSquare(blast, block.pos, reachOf(block.special));
        ++m_turn.wave;
    }
}

void MapData::fireColorBomb(const BlockData& bomb, const Sweep& blast) {
    playSound("SND_GAME_SPECIAL_COPY");
    const BlockData* leader = findLeader(m_grid);
    if (!leader) return;
    addRemovingBlockDataSameColor(blast, bomb, *leader);
    ++m_turn.wave;
    m_solver.raiseAchievement(AchievementCounter::ColorBombFired);
}

void MapData::addSecondBlast(const BlockData& bomb, SpecialKind blast) {
    if (!isExistSpecialBlockPos(bomb.pos)) m_view->setSecondBomb(*addSpecialBlock(bomb.pos, bomb.color, blast).block);
}

void MapData::checkSpecialBlockSwap() {
    const SwapBlockData pair = m_turn.pair;
    // The exchange marks the pair as tested, so a combination does not fire again while the mark
    // stands. swapEnd sets the mark beforehand for swaps by hand, which therefore do not combine.
    if (!pair.first || !pair.second || std::exchange(m_turn.combinationTested, true) || !pair.isCombination()) return;
    BlockData& other = *pair.first;
    BlockData& moved = *pair.second;
    const bool grass = m_grid.tileHas(moved.pos, BlockKind::Grass) || m_grid.tileHas(other.pos, BlockKind::Grass);
    const Sweep sweep{Removal::Direct, kBlastDelay, grass};
    // Colour bombs come first, so the last branch is left with two stripes or a stripe and a bomb.
    if (moved.isColorBomb()) {
        combineColorBomb(sweep, moved, other);
    } else if (other.isColorBomb()) {
        combineColorBomb(sweep, other, moved);
    } else if (moved.special == SpecialKind::Bomb && other.special == SpecialKind::Bomb) {
        combineBombs(sweep, moved, other);
    } else {
        combineIntoCross(grass, moved, other);
    }
    // The combination stands for their own blasts.
    moved.special = other.special = SpecialKind::None;
    ++m_turn.wave;
}

void MapData::combineColorBomb(const Sweep& sweep, const BlockData& bomb, BlockData& partner) {
    playSound("SND_GAME_SPECIAL_COPY");
    if (partner.isColorBomb()) {
        m_solver.raiseAchievement(AchievementCounter::ColorBombColorBomb);
        return addChainBlockDataAll(sweep, bomb);
    }
    if (isStripe(partner.special)) m_solver.raiseAchievement(AchievementCounter::ColorBombStripe);
    if (partner.special == SpecialKind::Bomb) m_solver.raiseAchievement(AchievementCounter::ColorBombBomb);
    addChainBlockDataSameColor(sweep, bomb, partner);
}

void MapData::combineBombs(const Sweep& sweep, const BlockData& moved, const BlockData& other) {
    playSound("SND_GAME_SPECIAL_BOMB");
    m_solver.raiseAchievement(AchievementCounter::BombBomb);
    // For neighbouring bombs the two 5 by 5 squares share 20 cells. Those belong to the first
    // square's jobs, since claimCell turns a second Direct job down, so the second square adds 5
    // at most.
    for (const BlockData* bomb : {&other, &moved}) {
        sweepSquare(sweep, bomb->pos, reachOf(SpecialKind::WideSecondBlast));
        addSecondBlast(*bomb, SpecialKind::WideSecondBlast);
    }
}

void MapData::combineIntoCross(bool grass, const BlockData& moved, const BlockData& other) {
    const bool wide = moved.special == SpecialKind::Bomb || other.special == SpecialKind::Bomb;
    m_solver.raiseAchievement(wide ? AchievementCounter::BombStripe : AchievementCounter::StripeStripe);
    const int reach = wide ? 1 : 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        // Rows that lie off the board are dropped cell by cell in sweepCell. Cells where rows and
        // columns cross keep the job of the row, which comes first.
        sweepLine({Removal::Direct, kCrossRowDelay, grass}, moved.pos + GridPos{0, dy}, SpecialKind::RowStripe);
    }
    if (wide) ++m_turn.wave;
    const Sweep columns{Removal::Direct, wide ? kWideCrossColumnDelay : kCrossColumnDelay, grass};
    for (int dx = -reach; dx <= reach; ++dx) sweepLine(columns, moved.pos + GridPos{dx, 0}, SpecialKind::ColumnStripe);

    m_view->showCrossSweep(moved, other, wide);
    m_view->setBlockOpacity(moved, 0);
    m_view->setBlockOpacity(other, 0);
}

void MapData::checkPreRemoves() {
    for (const GridPos pos : kColumnsRightward) {
        const BlockData* block = m_grid.block(pos);
        if (!block || !isSecondBlast(block->special) || !m_grid.isOpen(pos)) continue;
        // The wave is not advanced in this loop, so the second blasts of one call share a wave.
        const Sweep sweep{Removal::Direct, kSecondBlastDelay, m_grid.tileHas(pos, BlockKind::Grass)};
        sweepSquare(sweep, pos, reachOf(block->special));
    }
}

}  // namespace orb
