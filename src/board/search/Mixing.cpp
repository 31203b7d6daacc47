/*
 * Rearranges the jewels of a board so that no line stands and, where asked, a move is available.
 * Only plain jewels change places; caged ones, stripes and bombs stay, and the patterns are built
 * around them. randomMix shuffles until no line is left, and the two line mixes run it through
 * mixAndBuild before they place a pattern by exchanging jewels. Since jewels are only exchanged,
 * the colour counts taken at the start hold throughout.
 */
#include "board/search/Mixing.h"

#include <algorithm>
#include <bitset>
#include <span>

#include "board/control/DrawUntil.h"
#include "board/search/Matching.h"

namespace orb {
namespace {

/// A full board of four colours needs some hundreds of passes.
constexpr int kMaxMixPasses = 20000;
constexpr int kMaxForcedMoves = 100;
constexpr int kLineLength = 3;

using ColorCounts = std::array<int, kJewelColorCount>;

/// A line of three from an anchor and one extra cell. If all but the hole share a colour, one swap completes the line.
struct PotentialShape {
    // Index of the extra cell in the result of cellsAt.
    static constexpr int kExtra = 3;
    /// The four cells form a line, and either middle cell can be the hole.
    static constexpr int kEitherMiddle = -1;

    std::array<GridPos, 4> cellsAt(GridPos anchor) const {
        return {anchor, anchor + step, anchor + step + step, anchor + extra};
    }
    bool isLineOfFour() const { return hole == kEitherMiddle; }

    GridPos step;
    GridPos extra;
    int hole;
};

// Each entry holds step, extra and hole. With the anchor at (0, 0), the second entry covers (0,
// 0), (1, 0), (2, 0) and (2, 1); its hole is cell 2, so the jewel at (2, 1) swaps down into (2, 0)
// and completes the row.
constexpr std::array<PotentialShape, 14> kShapes{{
    {{1, 0}, {3, 0}, PotentialShape::kEitherMiddle},
    {{1, 0}, {2, 1}, 2},
    {{1, 0}, {0, 1}, 0},
    {{1, 0}, {2, -1}, 2},
    {{1, 0}, {0, -1}, 0},
    {{1, 0}, {1, 1}, 1},
    {{1, 0}, {1, -1}, 1},
    {{0, 1}, {0, 3}, PotentialShape::kEitherMiddle},
    {{0, 1}, {-1, 2}, 2},
    {{0, 1}, {-1, 0}, 0},
    {{0, 1}, {1, 2}, 2},
    {{0, 1}, {1, 0}, 0},
    {{0, 1}, {-1, 1}, 1},
    {{0, 1}, {1, 1}, 1},
}};

struct Candidate {
    GridPos anchor;
    std::bitset<kShapes.size()> shapes;
};

bool isCaged(const BoardGrid& grid, GridPos pos) {
    return grid.tileHas(pos, BlockKind::Cage);
}

/// A mix leaves the jewel where it is.
bool isFixed(const BoardGrid& grid, GridPos pos) {
    return isCaged(grid, pos) || isStripeOrBomb(grid.block(pos)->special);
}

// Jewels with a special other than a stripe or bomb are left out of both kinds of count.
ColorCounts countColors(const BoardGrid& grid, bool withSpecials) {
    ColorCounts counts{};
    for (const GridPos pos : kRowsUpward) {
        const BlockData* jewel = grid.movableJewel(pos);
        if (!jewel) continue;
        if (jewel->special == SpecialKind::None || (withSpecials && isStripeOrBomb(jewel->special)))
            ++counts[jewel->color];
    }
    return counts;
}

/// Whether the hole and its partner are free to be swapped.
bool canBeSwapped(const BoardGrid& grid, const PotentialShape& shape, const std::array<GridPos, 4>& cells) {
    if (!shape.isLineOfFour())
        return !isFixed(grid, cells[shape.hole]) && !isCaged(grid, cells[PotentialShape::kExtra]);
    // In X ? X X the hole b swaps with a, and in X X ? X the hole c swaps with d. The hole must
    // accept another colour, so it may not be fixed; its partner only has to be free to move.
    const auto [a, b, c, d] = cells;
    return (!isFixed(grid, b) && !isCaged(grid, a)) || (!isFixed(grid, c) && !isCaged(grid, d));
}

bool isBlockShapeMakeChain(const BoardGrid& grid, GridPos anchor, const PotentialShape& shape,
                           const ColorCounts& plain) {
    const std::array cells = shape.cellsAt(anchor);
    const auto count = [&](auto test) { return std::ranges::count_if(cells, test); };
    // This comes first because the tests below read the block of each cell without a null check.
    if (count([&](GridPos pos) { return grid.matchColor(pos) == kNoBlockColor; }) > 0) return false;
    const auto isSpecial = [&](GridPos pos) { return isStripeOrBomb(grid.block(pos)->special); };
    if (!canBeSwapped(grid, shape, cells) || count(isSpecial) > 2) return false;

    // The hole needs no particular jewel, so it is left out of the count that follows.
    const GridPos hole = cells[!shape.isLineOfFour() ? shape.hole : isFixed(grid, cells[1]) ? 2 : 1];
    BlockColor color = kNoBlockColor;
    int needed = 0;
    for (const GridPos pos : cells) {
        if (pos == hole) continue;
        if (!isFixed(grid, pos)) {
            // Counts the cells that the mix has to fill with the line's colour. The fixed cells
            // cannot change, so they must already agree on one.
            ++needed;
        } else if (color == kNoBlockColor || color == grid.block(pos)->color) {
            color = grid.block(pos)->color;
        } else {
            return false;
        }
    }
    // With no fixed cell the colour is open, and any colour with three plain jewels will do.
    if (color == kNoBlockColor) return std::ranges::max(plain) >= kLineLength;
    // With a stripe or bomb on the extra cell, two plain jewels are asked for, whether one or two
    // cells are still to be filled.
    if (needed > 0 && !shape.isLineOfFour() && isSpecial(cells[PotentialShape::kExtra])) needed = 2;
    // One fixed red jewel and two free cells need two plain red ones. Even a pattern whose three
    // cells are all fixed asks for one.
    return plain[color] >= std::max(1, needed);
}

// Gives one entry per anchor, with a bit for each shape that can be built there, so a later draw
// picks the place first and the shape second.
std::vector<Candidate> findCandidates(const BoardGrid& grid, const ColorCounts& plain) {
    std::vector<Candidate> candidates;
    for (const GridPos anchor : kRowsUpward) {
        Candidate candidate{anchor};
        for (std::size_t i = 0; i < kShapes.size(); ++i) {
            candidate.shapes[i] = isBlockShapeMakeChain(grid, anchor, kShapes[i], plain);
        }
        if (candidate.shapes.any()) candidates.push_back(candidate);
    }
    return candidates;
}

/// Gives the hole any other colour and the rest of the cells this one, by exchanging them with plain jewels elsewhere.
void recolor(BoardGrid& grid, std::span<const GridPos> cells, GridPos hole, BlockColor color) {
    // Exchanges the jewel only if its colour is not as wanted. The donor comes from outside the
    // pattern, so cells already set are not disturbed; if there is none, the cell stays as it is.
    const auto fit = [&](GridPos pos, bool wanted) {
        if ((grid.block(pos)->color == color) == wanted) return;
        const auto donor = std::ranges::find_if(kRowsUpward, [&](GridPos other) {
            const BlockData* jewel = grid.plainJewel(other);
            return jewel && (jewel->color == color) == wanted && std::ranges::find(cells, other) == cells.end();
        });
        if (donor != kRowsUpward.end()) grid.swapBlocks(*grid.block(pos), *grid.block(*donor));
    };
    // The hole must not keep the line's colour, or the line would already stand and mixAndBuild
    // would mix again.
    fit(hole, false);
    for (const GridPos pos : cells) {
        if (pos != hole) fit(pos, true);
    }
}

void forceMove(BoardGrid& grid, const Candidate& candidate, const ColorCounts& plain, RandomGenerator& random) {
    const std::optional<int> index = drawUntil(random, kShapes.size(), [&](int i) { return candidate.shapes[i]; });
    if (!index) return;
    const PotentialShape& shape = kShapes[*index];
    const std::array cells = shape.cellsAt(candidate.anchor);
    const auto fixed = [&](GridPos pos) { return isFixed(grid, pos); };
    // A caged jewel can neither be exchanged for another nor be swapped afterwards, so its cell is never the hole.
    const bool laterMiddle = (fixed(cells[0]) || fixed(cells[1])) && !isCaged(grid, cells[2]);
    const GridPos hole = cells[!shape.isLineOfFour() ? shape.hole : laterMiddle ? 2 : 1];

    const auto firstFixed = std::ranges::find_if(cells, fixed);
    const auto isPlentiful = [&](BlockColor color) { return plain[color] >= kLineLength; };
    // A fixed jewel dictates the colour, as it cannot be exchanged; without one, the colour is
    // drawn from those with at least three plain jewels.
    recolor(grid, cells, hole,
            firstFixed != cells.end() ? grid.block(*firstFixed)->color
                                      : drawUntil(random, kJewelColorCount, isPlentiful).value_or(0));
}

void restore(BoardGrid& grid, const BoardGrid& before) {
    grid = before;
    // Each block also stores its own position, which the exchanges have changed, so it is written
    // again to agree with its cell.
    for (const GridPos pos : kRowsUpward) {
        if (BlockData* block = grid.block(pos)) block->pos = pos;
    }
}

bool hasLegalSwap(BoardGrid& grid) {
    std::vector<SwapBlockData> swaps;
    std::vector<HintChain> hints;
    findLegalSwaps(grid, swaps, hints);
    return !swaps.empty();
}

/// Mixes and then lets `build` rearrange the jewels, until that leaves no line standing or `build` gives up.
bool mixAndBuild(BoardGrid& grid, RandomGenerator& random, auto build) {
    const BoardGrid before = grid;
    for (int attempt = 0; attempt < kMaxForcedMoves && randomMix(grid, random); ++attempt) {
        if (!build()) return false;
        // Placing a pattern can complete a line somewhere else, for example where a donor stood,
        // so the whole grid is tested again.
        if (!hasChain(grid)) return true;
    }
    restore(grid, before);
    return false;
}

/// The cells of two shapes of plain jewels that share their hole and their extra cell, with the hole first.
std::vector<GridPos> getChainForShape_special(const BoardGrid& grid, GridPos hole, GridPos extra) {
    std::vector<GridPos> cells{hole, extra};
    int shapes = 0;
    for (const PotentialShape& shape : kShapes) {
        if (shape.isLineOfFour() || shapes == 2) continue;
        // Places the shape so that its extra cell falls on the given one, and then checks that its
        // hole agrees too.
        const std::array own = shape.cellsAt(extra - shape.extra);
        if (own[shape.hole] != hole || !std::ranges::all_of(own, [&](GridPos pos) { return grid.plainJewel(pos); }))
            continue;
        ++shapes;
        for (const GridPos pos : own) {
            // Both shapes lie on one line through the hole. One to the left and one to the right
            // give four more cells, so the swap makes a line of five; overlapping shapes give
            // three more and a line of four.
            if (std::ranges::find(cells, pos) == cells.end()) cells.push_back(pos);
        }
    }
    return shapes == 2 ? cells : std::vector<GridPos>();
}

}  // namespace

bool checkRemainBlocks(const BoardGrid& grid) {
    const ColorCounts plain = countColors(grid, false);
    const ColorCounts usable = countColors(grid, true);
    for (BlockColor color = 0; color < kJewelColorCount; ++color) {
        // One colour is enough to decide, because findCandidates does not depend on it: it tests
        // the shapes against all the counts.
        if (usable[color] >= kLineLength && plain[color] >= 1) return !findCandidates(grid, plain).empty();
    }
    return false;
}

bool randomMix(BoardGrid& grid, RandomGenerator& random) {
    const BoardGrid before = grid;
    std::vector<BlockData*> jewels;
    for (const GridPos pos : kRowsUpward) {
        if (BlockData* jewel = grid.plainJewel(pos)) jewels.push_back(jewel);
    }
    // Nothing can be moved, so the board is acceptable only if no line stands on it already.
    if (jewels.empty()) return !hasChain(grid);
    for (int pass = 0; pass < kMaxMixPasses; ++pass) {
        // A pass makes as many random exchanges as there are plain jewels, and the lines are
        // tested only after the whole pass.
        for (std::size_t i = 0; i < jewels.size(); ++i) {
            BlockData& first = *jewels[random.below(jewels.size())];
            grid.swapBlocks(first, *jewels[random.below(jewels.size())]);
        }
        if (!hasChain(grid)) return true;
    }
    restore(grid, before);
    return false;
}

bool oneLineMix(BoardGrid& grid, RandomGenerator& random) {
    const ColorCounts plain = countColors(grid, false);
    return mixAndBuild(grid, random, [&] {
        // A mix that already offers a move is kept; a pattern is placed only when it does not.
        if (hasLegalSwap(grid)) return true;
        const std::vector<Candidate> candidates = findCandidates(grid, plain);
        if (!candidates.empty()) forceMove(grid, candidates[random.below(candidates.size())], plain, random);
        return !candidates.empty();
    });
}

bool specialLineMix(BoardGrid& grid, RandomGenerator& random) {
    const ColorCounts plain = countColors(grid, false);
    // Takes the most frequent plain colour, and the lowest index on a tie.
    const auto color = static_cast<BlockColor>(std::ranges::max_element(plain) - plain.begin());
    std::vector<std::vector<GridPos>> figures;
    for (const GridPos hole : kRowsUpward) {
        for (const GridPos side : kSideOffsets) {
            std::vector<GridPos> cells = getChainForShape_special(grid, hole, hole + side);
            // The hole takes another colour, so a figure of six cells needs five plain jewels of
            // this one.
            if (!cells.empty() && std::ssize(cells) - 1 <= plain[color]) figures.push_back(std::move(cells));
        }
    }
    // The figures were found before the mix but stay valid, since plain jewels are exchanged only
    // with plain ones. Without a figure, the grid is not mixed.
    return !figures.empty() && mixAndBuild(grid, random, [&] {
        const std::vector<GridPos>& cells = figures[random.below(figures.size())];
        recolor(grid, cells, cells.front(), color);
        return true;
    });
}

}  // namespace orb
