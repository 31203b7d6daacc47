#pragma once

#include <vector>

#include "board/model/BoardGrid.h"

namespace orb {

/// Whether three jewels of a colour stand in a line anywhere.
bool hasChain(const BoardGrid& grid);
/// Replaces `chains` by the matches of the grid, with lines that share a jewel merged into one. A match that holds a
/// block of `swapped` has it as its main block.
void findChains(const BoardGrid& grid, const SwapBlockData& swapped, std::vector<ChainBlockData>& chains);
/// Replaces both lists. It tries each pair in the grid itself, and leaves the grid as it was.
void findLegalSwaps(BoardGrid& grid, std::vector<SwapBlockData>& swaps, std::vector<HintChain>& hints);

}  // namespace orb
