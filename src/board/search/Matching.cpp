/*
 * Finds lines of equal colour and the swaps that would make them. The colours are first copied
 * into a bordered array, on which runs are measured with plain index steps. For matches,
 * forEachLine reports the rows and columns, makeLine turns each into a chain, and LineMerger joins
 * those that cross. For legal swaps, each neighbouring pair is exchanged in both the grid and the
 * colour array, tested, and exchanged back, so the two must change together.
 */
#include "board/search/Matching.h"

#include <bitset>

namespace orb {
namespace {

constexpr int kShortestLine = 3;
constexpr GridPos kRight{1, 0};
constexpr GridPos kUp{0, 1};

/// The colours with which the cells can match, inside a border of none, so that a run needs no test of the edges.
class MatchColors {
public:
    explicit MatchColors(const BoardGrid& grid) {
        m_colors.fill(kNoBlockColor);
        for (const GridPos pos : kRowsUpward) (*this)[pos] = static_cast<std::int8_t>(grid.matchColor(pos));
    }

    std::int8_t& operator[](GridPos pos) { return m_colors[indexOf(pos)]; }
    /// How many cells after `from` share its colour.
    int runAfter(GridPos from, GridPos step) const {
        const int start = indexOf(from);
        const int stride = step.y * kStride + step.x;
        // Without this test a cell of no colour would match the border, and the loop could run
        // past the end of the array.
        if (m_colors[start] == kNoBlockColor) return 0;
        int length = 0;
        while (m_colors[start + (length + 1) * stride] == m_colors[start]) ++length;
        return length;
    }

private:
    static constexpr int kStride = kBoardSide + 2;
    // The shift by one makes -1 and kBoardSide valid coordinates, which land in the border.
    static int indexOf(GridPos pos) { return (pos.y + 1) * kStride + pos.x + 1; }

    std::array<std::int8_t, kStride * kStride> m_colors;
};

/// Calls `found(start, step, length)` for the rows from the bottom, and then for the columns from the left.
void forEachLine(const BoardGrid& grid, auto found) {
    const MatchColors colors(grid);
    for (const GridPos step : {kRight, kUp}) {
        const CellOrder& order = step == kRight ? kRowsUpward : kColumnsRightward;
        for (int i = 0; i < kBoardCells;) {
            const int length = 1 + colors.runAfter(order[i], step);
            if (length >= kShortestLine) found(order[i], step, length);
            // Skips the whole run, whose cells follow each other in the chosen order. A run of
            // five is thus reported once, and not as three lines of three.
            i += length;
        }
    }
}

ChainShape shapeOfLine(GridPos step, int length) {
    constexpr std::array kRows{ChainShapeH3, ChainShapeH4, ChainShapeH5};
    constexpr std::array kColumns{ChainShapeV3, ChainShapeV4, ChainShapeV5};
    // Lengths 3, 4 and 5 give the indices 0, 1 and 2; a longer run counts as five.
    return (step == kRight ? kRows : kColumns)[std::min(length - kShortestLine, 2)];
}

// The main block is the first one outside a cage, unless the line holds a swapped block, which
// takes its place wherever it stands. It stays null if all blocks are caged and none was swapped.
ChainBlockData makeLine(const BoardGrid& grid, const SwapBlockData& swapped, GridPos start, GridPos step, int length) {
    ChainBlockData line{.shape = shapeOfLine(step, length)};
    line.blocks.reserve(length);
    for (GridPos pos = start; std::ssize(line.blocks) < length; pos = pos + step) {
        BlockData* block = line.blocks.emplace_back(grid.block(pos));
        if (swapped.holds(block) || (!line.mainBlock && !grid.tileHas(pos, BlockKind::Cage))) line.mainBlock = block;
    }
    return line;
}

/// Joins the lines that share jewels, depth first: the blocks of a crossing line come before the crossing itself.
class LineMerger {
public:
    LineMerger(const std::vector<ChainBlockData>& lines, const SwapBlockData& swapped)
        : m_lines(lines), m_swapped(swapped) {}

    void mergeInto(std::vector<ChainBlockData>& chains) {
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            if (m_visited[i]) continue;
            ChainBlockData& chain = chains.emplace_back(ChainBlockData{{}, m_lines[i].shape, m_lines[i].mainBlock});
            chain.blocks.reserve(kBoardSide);
            getLInkedChainBlockList(i, chain);
        }
    }

private:
    // A row a, b, c crossed at c by a column d, c, e gives a, b, d, c, e: the column is walked
    // when c is reached, and the row then finds c already in the chain. Marking the line first
    // keeps the recursion from returning to it.
    void getLInkedChainBlockList(std::size_t line, ChainBlockData& chain) {
        m_visited.set(line);
        for (BlockData* block : m_lines[line].blocks) {
            for (std::size_t other = 0; other < m_lines.size(); ++other) {
                if (m_visited[other] || !m_lines[other].contains(block)) continue;
                // The chain's own shape is part of the test, so a five found once is kept when
                // further lines of three join. A column of five also becomes ChainShapeH5 here.
                const bool hasFive = (chain.shape | m_lines[other].shape) & (ChainShapeH5 | ChainShapeV5);
                chain.shape = hasFive ? ChainShapeH5 : ChainShapeCross;
                getLInkedChainBlockList(other, chain);
            }
            if (chain.contains(block)) continue;
            // A swapped block from any joined line takes over as main block; otherwise the one
            // from the starting line stays.
            if (m_swapped.holds(block) || !chain.mainBlock) chain.mainBlock = block;
            chain.blocks.push_back(block);
        }
    }

    const std::vector<ChainBlockData>& m_lines;
    const SwapBlockData& m_swapped;
    // One bit per line fits: a line covers at least three cells, and a cell lies in at most one
    // row line and one column line, so the lines number at most two thirds of the cells.
    std::bitset<kBoardCells> m_visited;
};

/// Adds a hint for the row and for the column that the cell is part of, starting from the cell itself.
bool isChainBlock(const BoardGrid& grid, const MatchColors& colors, GridPos pos, std::vector<HintChain>& hints) {
    bool found = false;
    for (const GridPos step : {kRight, kUp}) {
        const int before = colors.runAfter(pos, GridPos{} - step);
        if (before + 1 + colors.runAfter(pos, step) < kShortestLine) continue;
        // Picks the two nearest partners. With two or more equal cells before pos, both come from
        // there; with one, pos is in the middle; with none, both come after it.
        const GridPos second = before > 0 ? pos - step : pos + step;
        const GridPos third = before > 1 ? second - step : before == 1 ? pos + step : second + step;
        hints.push_back({grid.block(pos), grid.block(second), grid.block(third)});
        found = true;
    }
    return found;
}

// A combination is legal without a line, and its hint has no third block. A colour bomb in any
// other pair is refused before the grid is touched.
bool testSwap(BoardGrid& grid, MatchColors& colors, const SwapBlockData& swap, std::vector<HintChain>& hints) {
    BlockData& first = *swap.first;
    BlockData& second = *swap.second;
    if (swap.isCombination()) {
        hints.push_back({&first, &second, nullptr});
        return true;
    }
    if (first.isColorBomb() || second.isColorBomb()) return false;
    const auto exchange = [&] {
        grid.swapBlocks(first, second);
        std::swap(colors[first.pos], colors[second.pos]);
    };
    exchange();
    // Must run between the two exchanges, because the hints read their blocks from the swapped
    // grid. The second block is tried only if the first completes no line.
    const bool legal = isChainBlock(grid, colors, first.pos, hints) || isChainBlock(grid, colors, second.pos, hints);
    exchange();
    return legal;
}

}  // namespace

bool hasChain(const BoardGrid& grid) {
    bool found = false;
    forEachLine(grid, [&](GridPos, GridPos, int) { found = true; });
    return found;
}

void findChains(const BoardGrid& grid, const SwapBlockData& swapped, std::vector<ChainBlockData>& chains) {
    std::vector<ChainBlockData> lines;
    forEachLine(grid, [&](GridPos start, GridPos step, int length) {
        lines.push_back(makeLine(grid, swapped, start, step, length));
    });
    chains.clear();
    LineMerger(lines, swapped).mergeInto(chains);
}

void findLegalSwaps(BoardGrid& grid, std::vector<SwapBlockData>& swaps, std::vector<HintChain>& hints) {
    swaps.clear();
    hints.clear();
    // Built once for the whole search, since testSwap undoes its exchange in the colours as well
    // as in the grid.
    MatchColors colors(grid);
    for (const GridPos pos : kRowsUpward) {
        // Looking only right and up visits each neighbouring pair once; the left and lower pairs
        // belong to the neighbours' turns.
        for (const GridPos step : {kRight, kUp}) {
            const SwapBlockData swap{grid.movableBlock(pos), grid.movableBlock(pos + step)};
            if (swap.first && swap.second && testSwap(grid, colors, swap, hints)) swaps.push_back(swap);
        }
    }
}

}  // namespace orb
