/*
 * Estimates what one swap would remove and hit, without playing it out. A SwapTrial serves for a
 * single run: a combination is estimated from where its two blocks stand, then the blocks are
 * exchanged, the matches found and the blasts of the specials in them gathered in m_collected.
 * countChain turns the matches, and after them the other collected jewels, into tallies in
 * m_result. The two blocks are shared with the caller, so run has to end by exchanging them back.
 */
#include "board/search/SwapTrial.h"

#include <algorithm>
#include <span>

#include "board/MapData.h"
#include "board/StageSolver.h"
#include "board/search/Matching.h"

namespace orb {
namespace {

using enum AISwapResult::Goal;

/// On top of the hit itself, for a crystal over a mini box.
constexpr int kCoveredMiniHits = 5;

class SwapTrial {
public:
    SwapTrial(const MapData& map, const SwapBlockData& swap)
        : m_map(map), m_stage(map.solver().getStage()), m_grid(map.grid()), m_a(*swap.first), m_b(*swap.second) {
        m_result.swap = swap;
        m_result.combination = swap.isCombination();
    }

    AISwapResult run() {
        if (m_result.combination) estimateCombination();
        m_grid.swapBlocks(m_a, m_b);
        std::vector<ChainBlockData> chains;
        findChains(m_grid, {}, chains);
        for (const ChainBlockData& chain : chains) {
            for (const BlockData* block : chain.blocks) collectBlast(block->pos, block->special, kRowsUpward);
        }
        for (const ChainBlockData& chain : chains) {
            const SpecialKind made = chain.getSpecialMade();
            // If several chains make a special, the last one is reported.
            if (made != SpecialKind::None) goal(SpecialMade) = {true, static_cast<int>(made)};
            countChain(chain.blocks);
        }
        countCollected(chains);
        // Not before the counting is done, which reads tiles and neighbours around the cells the
        // blocks would land in.
        m_grid.swapBlocks(m_a, m_b);
        return m_result;
    }

private:
    AISwapResult::Tally& goal(AISwapResult::Goal which) { return m_result.goals[which]; }
    /// Hits count double once a special is known to go off.
    void hit(AISwapResult::Goal which) { goal(which).add(goal(SpecialsRemoved).reached ? 2 : 1); }
    bool onGrass(const BlockData* block) const { return m_grid.tileHas(block->pos, BlockKind::Grass); }

    // The slots of the stage's targets and of jewelGoalsMet correspond; a slot is open until its
    // goal is met.
    void forEachOpenTarget(auto visit) const {
        const std::array targets = m_stage.jewelTargets();
        for (std::size_t slot = 0; slot < targets.size(); ++slot) {
            if (!m_map.solver().counters().jewelGoalsMet[slot]) visit(targets[slot]);
        }
    }
    void creditOpenTargets(JewelKind kind, int amount) {
        forEachOpenTarget([&](JewelKind target) {
            if (target == kind && m_stage.isMission(MissionKind::Jewel)) goal(JewelTargets).add(amount);
        });
    }

    // False for null and for a jewel collected before, so that overlapping blasts count it once.
    bool collect(BlockData* jewel) {
        if (!jewel || std::ranges::find(m_collected, jewel) != m_collected.end()) return false;
        m_collected.push_back(jewel);
        return true;
    }
    /// `reach` counts the cells to each side of the centre.
    void collectArea(GridPos center, GridPos reach, const CellOrder& order = kRowsUpward) {
        for (const GridPos pos : order) {
            if (std::abs(pos.x - center.x) <= reach.x && std::abs(pos.y - center.y) <= reach.y) {
                collect(m_grid.movableJewel(pos));
            }
        }
    }
    // Specials caught in a blast are collected but set off no blast of their own. Kinds other than
    // these three collect nothing.
    void collectBlast(GridPos pos, SpecialKind special, const CellOrder& order) {
        if (special == SpecialKind::RowStripe) collectArea(pos, {kBoardSide, 0}, order);
        if (special == SpecialKind::ColumnStripe) collectArea(pos, {0, kBoardSide}, order);
        if (special == SpecialKind::Bomb) collectArea(pos, {1, 1}, order);
    }
    std::vector<BlockData*> jewelsOfColor(BlockColor color) const {
        std::vector<BlockData*> jewels;
        for (const GridPos pos : kRowsDownward) {
            BlockData* jewel = m_grid.movableJewel(pos);
            if (jewel && jewel->color == color) jewels.push_back(jewel);
        }
        return jewels;
    }

    // Also settles GrassSpread for a combination; countChain adds no bare cells to it later.
    void estimateCombination() {
        goal(SpecialsRemoved).reached = true;
        goal(GrassSpread).reached = onGrass(&m_a) || onGrass(&m_b);
        if (m_a.isColorBomb() && m_b.isColorBomb()) return estimateWholeBoard();
        if (m_a.isColorBomb() || m_b.isColorBomb()) return estimateColor(m_a.isColorBomb() ? m_b : m_a);

        const int bombs = (m_a.special == SpecialKind::Bomb) + (m_b.special == SpecialKind::Bomb);
        if (bombs == 2) {
            collectArea(m_a.pos, {2, 2});
            collectArea(m_b.pos, {2, 2});
        } else {
            // One bomb and a stripe clear up to three rows and three columns around m_b, two
            // stripes one of each.
            collectArea(m_b.pos, {kBoardSide, bombs});
            collectArea(m_b.pos, {bombs, kBoardSide});
            creditOpenTargets(kStripeJewelKind, 1);
        }
        if (bombs > 0) creditOpenTargets(kBombJewelKind, bombs);
        // Two bombs count double: 30 collected jewels give a reach of 60.
        m_result.combinationReach = static_cast<int>(m_collected.size()) * std::max(bombs, 1);
    }

    // Without a jewel mission only the reach and the grass are filled in, and no jewel is
    // collected here.
    void estimateWholeBoard() {
        m_result.combinationReach = kBoardCells;
        if (goal(GrassSpread).reached) goal(GrassSpread).count = kBoardCells;
        if (!m_stage.isMission(MissionKind::Jewel)) return;
        creditOpenTargets(kColorBombJewelKind, 2);
        forEachOpenTarget([this](JewelKind target) {
            if (target >= kJewelColorCount) return;
            for (BlockData* jewel : jewelsOfColor(target)) {
                collect(jewel);
                goal(JewelTargets).add(1);
            }
        });
    }

    void estimateColor(const BlockData& partner) {
        const std::vector<BlockData*> jewels = jewelsOfColor(partner.color);
        const auto count = static_cast<int>(jewels.size());
        const bool stripe = isStripe(partner.special);
        const bool bomb = partner.special == SpecialKind::Bomb;
        // For 8 jewels this gives 89 with a stripe, 189 with a bomb and 8 with a plain jewel.
        m_result.combinationReach = stripe ? 9 * count + 17 : bomb ? 18 * count + 45 : count;
        if (goal(GrassSpread).reached) {
            goal(GrassSpread).count =
                count - static_cast<int>(std::ranges::count_if(jewels, [this](auto* jewel) { return onGrass(jewel); }));
        }
        SpecialKind takenOn = partner.special;
        for (BlockData* jewel : jewels) {
            // A stripe or bomb of this colour goes off in its own way. Another jewel takes on the
            // partner's kind, which for a stripe passes through crossStripe each time, but only if
            // no earlier blast has collected it. With a plain partner the jewel is collected and
            // collectBlast adds nothing.
            if (isStripeOrBomb(jewel->special)) {
                collectBlast(jewel->pos, jewel->special, kRowsDownward);
            } else if (collect(jewel)) {
                if (stripe) takenOn = crossStripe(takenOn);
                collectBlast(jewel->pos, takenOn, kRowsDownward);
            }
        }
        creditOpenTargets(kColorBombJewelKind, 1);
        creditOpenTargets(stripe ? kStripeJewelKind : bomb ? kBombJewelKind : partner.color, count + 1);
    }

    /// Each collected jewel outside the matches counts as a match of its own.
    void countCollected(const std::vector<ChainBlockData>& chains) {
        for (BlockData* const& jewel : m_collected) {
            if (std::ranges::any_of(chains, [&](const ChainBlockData& chain) { return chain.contains(jewel); }))
                continue;
            // The combination's own two blocks count as removed specials, without tile or
            // neighbour hits.
            if (m_result.combination && m_result.swap.holds(jewel)) {
                ++m_result.removedCount;
                goal(SpecialsRemoved).add(1);
            } else {
                countChain({&jewel, 1});
            }
        }
    }

    void countChain(std::span<BlockData* const> chain) {
        int bare = 0;
        for (const BlockData* block : chain) {
            ++m_result.removedCount;
            // Comes before the block's own hits, so that these already double. If the first
            // special to go is the second jewel of three, wood under the first counts 1 and wood
            // under the other two 2 each.
            if (isStripeOrBomb(block->special) || block->isColorBomb()) goal(SpecialsRemoved).add(1);
            if (m_grid.tileHas(block->pos, BlockKind::Cage)) hit(CageHits);
            if (m_grid.tileHas(block->pos, BlockKind::Wood)) hit(WoodHits);
            if (m_grid.tileHas(block->pos, BlockKind::Ice)) hit(IceHits);
            if (!m_result.combination) {
                goal(GrassSpread).reached |= onGrass(block);
                bare += !onGrass(block);
            }
            countFeedingPath(block->pos, chain);
            countJewelTarget(*block);
            countNeighbours(block->pos);
        }
        // Has to wait for the end of the loop, since the jewel on grass may be the last one. A
        // match of three with one jewel on grass counts the 2 bare cells.
        if (goal(GrassSpread).reached) goal(GrassSpread).count += bare;
    }

    // The cell whose block moves into this one. A generator has none, nor does an entry fed from
    // another map.
    GridPos feederOf(const LinkedCell& cell) const {
        if (cell.bGenTile) return kNoCell;
        if (!cell.isEntry()) return cell.pointBehind();
        return cell.source() && cell.source()->mapIndex == m_map.getIndex() ? cell.source()->pos : kNoCell;
    }

    // Walks against the flow from a removed jewel and rates what would move up behind it. The walk
    // ends at another block of the same match, which covers the rest itself: in an upright match
    // of three fed from above, only the top jewel looks beyond the match. The step limit ends a
    // circular flow. There must be a cell at pos.
    void countFeedingPath(GridPos pos, std::span<BlockData* const> chain) {
        for (int steps = 0; steps < kBoardCells; ++steps) {
            const GridPos from = std::exchange(pos, feederOf(*m_grid.cell(pos)));
            if (!m_grid.cell(pos) || pos == from) return;
            const BlockData* block = m_grid.block(pos);
            if (!block) continue;
            if (std::ranges::find(chain, block) != chain.end()) return;
            if (block->kind == BlockKind::Mirror && m_stage.isMission(MissionKind::Mirror)) hit(MirrorMoves);
            if (m_stage.isMission(MissionKind::Grass) && !onGrass(block)) ++m_result.fallGain;
            if (m_grid.tileHas(pos, kBreakableTiles)) ++m_result.fallGain;
        }
    }

    void countJewelTarget(const BlockData& block) {
        if (!m_stage.isMission(MissionKind::Jewel)) return;
        bool wanted = false;
        // Gathered into one flag, so a jewel that suits two open targets is still one hit.
        forEachOpenTarget([&](JewelKind target) { wanted |= block.isOfJewelKind(target); });
        if (wanted) hit(JewelTargets);
    }

    void countNeighbours(GridPos pos) {
        for (const GridPos side : kSideOffsets) {
            const GridPos beside = pos + side;
            if (m_grid.tileHas(beside, BlockKind::Swamp)) hit(SwampHits);
            if (m_grid.tileHas(beside, BlockKind::Totem)) hit(TotemHits);
            if (!m_grid.tileHas(beside, BlockKind::Crystal)) continue;
            hit(CrystalHits);
            const BlockData* covered = m_grid.block(beside);
            // Makes such a crystal worth 6, or 7 when hits count double.
            if (covered && covered->kind == BlockKind::Mini) goal(CrystalHits).add(kCoveredMiniHits);
        }
    }

    const MapData& m_map;
    const StageData& m_stage;
    // A grid of the trial's own, because run exchanges blocks in it while the map is const.
    BoardGrid m_grid;
    BlockData& m_a;
    BlockData& m_b;
    AISwapResult m_result;
    /// The jewels that blasts would remove.
    std::vector<BlockData*> m_collected;
};

}  // namespace

AISwapResult trySwap(const MapData& map, const SwapBlockData& swap) {
    return SwapTrial(map, swap).run();
}

}  // namespace orb
