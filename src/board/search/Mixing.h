#pragma once

#include "board/model/BoardGrid.h"
#include "kit/util/Random.h"

// Rearranging the jewels of a board that has no move. These change the blocks' cells, but not their positions on the
// screen. A mix that cannot be rid of its matches gives up and puts every jewel back.
namespace orb {

/// Whether a mix could still produce a move.
bool checkRemainBlocks(const BoardGrid& grid);
/// Mixes the plain jewels until no line stands.
bool randomMix(BoardGrid& grid, RandomGenerator& random);
/// Mixes, and builds a move by hand if chance gives none. False if the jewels at hand do not allow one.
bool oneLineMix(BoardGrid& grid, RandomGenerator& random);
/// Builds a move that completes two lines at once, and so makes a special, out of the most plentiful colour.
bool specialLineMix(BoardGrid& grid, RandomGenerator& random);

}  // namespace orb
