#pragma once

#include <array>
#include <functional>

#include "play/items/Items.h"
#include "play/panels/Widgets.h"

namespace orb {

/// Where a board item's button stands, and over it the button that cancels its use.
Vec2 itemButtonPosition(ItemBuyKind item);
inline constexpr Vec2 kItemIconPosition{51, 54};

/// The six items' buttons with their counts, and what two of them uncover: the next colours and the auto-play switch.
struct ItemButtons {
    void build(VtLayer& screen, Node& parent, const std::function<ClickHandler(ItemBuyKind)>& onItem,
               const ClickHandler& onAutoSwitch);
    void refreshLocks();
    void refreshCounts();
    /// The switch shows whether auto play runs.
    void showAutoSwitch(bool running);

    struct BoardItem {
        GxTouchSprite* button = nullptr;
        Sprite* icon = nullptr;
        Sprite* lock = nullptr;
    };

    std::array<BoardItem, kBoardItems.size()> boardItems;
    /// By ItemBuyKind, each inside its badge.
    std::array<BitmapLabel*, kItemKindCount> counts{};
    GxTouchSprite* nextView = nullptr;
    std::array<GxTiledSprite*, 3> nextColors{};
    GxTouchSprite* autoItem = nullptr;
    GxTouchSprite* autoOff = nullptr;
    GxTouchSprite* autoOn = nullptr;

private:
    void addBadge(ItemBuyKind item, Node& button, Vec2 position);
};

}  // namespace orb
