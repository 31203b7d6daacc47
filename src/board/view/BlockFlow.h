#pragma once

#include <vector>

#include "board/model/BoardGrid.h"

namespace orb {

class MapData;
class Node;

/// The way that new blocks take from one generator or entry, and the arrow that travels it.
class BlockFlow {
public:
    BlockFlow(const MapData& map, const LinkedCell& start, Node& overlay);

    int getLength() const { return static_cast<int>(m_path.size()); }
    /// Straight down all the way, which needs no explaining.
    bool isStraight() const { return m_straight; }
    /// `share` of the way from the path's cell `step` to the next.
    void showDir(int step, float share);
    void hideDir();

private:
    std::vector<const LinkedCell*> m_path;
    bool m_straight = true;
    Node* m_arrow;
};

/// A map's arrows: while the board is idle they run twice over their ways every few seconds.
class FlowDisplay {
public:
    FlowDisplay() = default;
    /// The overlay owns the arrows, and must outlive the display.
    FlowDisplay(const MapData& map, Node& overlay);

    void step(float dt);
    void stop();

private:
    /// Empty if all are straight.
    std::vector<BlockFlow> m_flows;
    int m_longestPath = 0;
    float m_clock = 0;
};

}  // namespace orb
