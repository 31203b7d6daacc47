#pragma once

#include <array>

#include "play/hud/Missions.h"
#include "play/panels/Widgets.h"

namespace orb {

/// Makes a number swell for a moment, and settle at `scale`.
void pulseOnce(Node& label, float scale);

/// The stage's two missions, counted down as the play goes on.
struct GoalPanel {
    void build(Node& topBar);
    void refresh(StageSolver& solver);

    /// A picture and how many of it remain; a check mark once there are none.
    struct Counter {
        void build(Node& row, const RefPtr<GxTiledSprite>& picture, float x);
        /// `shown` is the count as last drawn.
        void show(MissionStatus::Goal goal, int& shown);

        Node* group = nullptr;
        GxTiledSprite* icon = nullptr;
        BitmapLabel* count = nullptr;
        Sprite* check = nullptr;
    };

    struct Row {
        void build(Node& panel, float x);
        void show(const StageSolver& solver, MissionKind mission, std::array<int, 3>& shown);

        Counter pieces;
        std::array<Counter, 2> jewels;
        BitmapLabel* scoreTarget = nullptr;
        Sprite* scoreCheck = nullptr;
    };

    std::array<Row, 2> rows;
};

}  // namespace orb
