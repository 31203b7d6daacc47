#pragma once

#include <array>

#include "play/panels/Widgets.h"

namespace orb {

/// What a treasure chest holds.
struct ChestGifts {
    /// Level 0, 1 or 2: the event's first, second or third chest.
    static ChestGifts ofLevel(int level);

    int gold;
    int hands;
    int hammers;
};

/// The chest of the treasure event, which comes before the stage's result.
struct ChestPanel {
    void build(VtLayer& screen, Node& parent, const ClickHandler& onOpen, const ClickHandler& onGet);
    void showClosed();
    void open(const ChestGifts& contents);

    struct Gift {
        void build(Node& panel, std::string_view frame);
        void flyOut(int amount, float toX);

        Sprite* icon = nullptr;
        BitmapLabel* count = nullptr;
    };

    Layer* layer = nullptr;
    Label* title = nullptr;
    Sprite* closedChest = nullptr;
    Sprite* openChest = nullptr;
    Gift gold, hands, hammers;
    GxTouchSprite* openButton = nullptr;
    GxTouchSprite* getButton = nullptr;

private:
    void setOpened(bool opened);
};

}  // namespace orb
