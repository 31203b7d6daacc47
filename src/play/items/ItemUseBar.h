#pragma once

#include <array>

#include "play/items/Items.h"
#include "play/panels/Widgets.h"

namespace orb {

/// Explains the chosen item while it waits for its target. It lies under the board, so it dims all else.
struct ItemUseBar {
    void build(VtLayer& screen, const ClickHandler& onCancel);
    void show(ItemBuyKind item);

    Layer* layer = nullptr;
    Label* description = nullptr;
    Sprite* icon = nullptr;
    std::array<GxTouchSprite*, kBoardItems.size()> cancelButtons{};
};

}  // namespace orb
