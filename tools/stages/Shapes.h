#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stages/text/Draft.h"

// The hand-drawn parts that composed stages are made of: outlines of cells and pipes, and motifs of pieces laid on
// them. The forms are described in docs/stages.md.
namespace orb::stages {

struct Outline {
    std::string name;
    /// kHole, kJewel for a cell, or kPipe.
    Panel cells;
};

struct Motif {
    std::string name;
    /// The piece letter or the word of what it shows.
    std::string feature;
    /// kHole where the outline's cell stays as it is.
    Panel pieces;
};

std::vector<Outline> readOutlines(std::string_view text);
std::vector<Motif> readMotifs(std::string_view text);

/// Turned by quarters of a turn clockwise.
Panel turned(const Panel& panel, int quarters);
GridPos turned(GridPos pos, int quarters);
/// Down, turned the same way.
FlowDir turnedDown(int quarters);

/// Whether it looks the same in a mirror held upright beside it.
bool isSymmetric(const Panel& panel);

}  // namespace orb::stages
