/*
 * Declares a popup whose two rows can each present a score, piece or jewel goal; build must come
 * before show.
 */
#pragma once

#include <array>

#include "play/hud/Missions.h"
#include "play/panels/Widgets.h"

namespace orb {

/// Tells the stage's missions as the play begins.
struct MissionPopup {
    void build(VtLayer& screen);
    void show(const StageSolver& solver);

    // A picture with the number still to go.
    struct Counter {
        void show(bool visible, MissionStatus::Goal goal);

        GxTiledSprite* icon = nullptr;
        BitmapLabel* count = nullptr;
    };

    // Everything in a row hangs from its group, so moving or hiding the group does the same to the
    // whole row.
    struct Row {
        void build(Node& box);
        void show(const StageSolver& solver, MissionKind mission);

        Node* group = nullptr;
        Label* text = nullptr;
        BitmapLabel* score = nullptr;
        Counter pieces;
        std::array<Counter, 2> jewels;
    };

    Layer* layer = nullptr;
    Sprite* box = nullptr;
    std::array<Row, 2> rows;
};

}  // namespace orb
