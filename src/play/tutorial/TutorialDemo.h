#pragma once

#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"

namespace orb {

class DemoEffects;
class Node;

/// One step in the script of a demo sprite.
struct DemoStep {
    struct Move {
        Vec2 offset;
    };
    struct Wait {
        float seconds;
    };
    /// Fades the sprite out and leaves it where it is.
    struct Vanish {};
    /// Takes the sprite away. The effects that follow still happen.
    struct Drop {};
    using Effect = void (DemoEffects::*)(Node*);

    template <class Kind>
    constexpr DemoStep(Kind kind) : what(kind) {}

    std::variant<Move, Wait, Vanish, Drop, Effect> what;
};

/// What the sprites on some cells each do.
struct DemoScript {
    std::vector<int> cells;
    std::vector<DemoStep> steps;
};

/// Obstacles and collectables, which lie under the jewels.
struct DemoProp {
    std::string_view frame;
    DemoScript script;
    bool hidden = false;
};

/// The looping animation that teaches one rule, on a grid of 5 x 5 cells counted row by row from the top left.
struct TutorialDemo {
    static constexpr int kSide = 5;
    static constexpr int kCellSize = 80;
    static constexpr int kEmpty = -1;
    /// The other red jewels of the demo of the eraser.
    static constexpr std::array kErasedCells{2, 6, 16, 23};
    /// Indices into g_jewelSpriteNames.
    using Grid = std::array<int, kSide * kSide>;

    /// Null for a stage number that has no tutorial.
    static const TutorialDemo* forStage(int stage);
    /// In the space of the tutorial panel.
    static constexpr Vec2 cellCenter(int cell) {
        return {152 + kCellSize * (cell % kSide), 846 - kCellSize * (cell / kSide)};
    }

    int stage;
    std::string_view textKey;
    Grid grid;
    std::vector<DemoProp> props;
    std::vector<DemoScript> scripts;
    /// Seconds until the window starts to fade to black for the next run.
    float coverDelay;
    /// The item whose button is shown above the window, if any.
    std::string_view itemIcon;
};

}  // namespace orb
