#pragma once

#include <string>
#include <vector>

#include "board/MapData.h"

namespace orb {

/// A small board, top row first, with its lower-left cell at (0, 0). Cells are parted by spaces:
///
///     r g b    a red, green or blue jewel; then - row stripe, | column stripe, * bomb
///     .        a jewel of the other three colours, in a pattern that never matches
///     ?        a jewel of any colour        @ colour bomb     m mini box     k mirror
///     _        an empty cell                # no cell
///
/// After a slash: Cage, Totem, Xtal, Wood, Grass, Swamp, Ice, Lava by their capitals, each with its hit points if it
/// has any; D an output door; + a generator; ^ < > the flow, if it is not down.
using Picture = std::vector<std::string>;

MapRecord drawMap(const Picture& picture, int index = 0);
/// Twenty moves, slot n holds colour n, and a score mission that is out of reach.
StageRecord drawStage(const Picture& picture);
/// The same with every cell an exit to nowhere, so that nothing falls and the holes can be seen.
StageRecord drawStillStage(const Picture& picture);

/// The blocks and tiles, without doors, generators and flows.
Picture pictureOf(const MapData& map);

/// A stage of up to three maps with every kind of block, tile, flow and link thrown together.
StageRecord makeWildStage(std::uint32_t seed);
/// A full board of five colours that falls straight down.
StageRecord makePlainStage();

}  // namespace orb
