/*
 * Declares the panel for the result of an online match, with a button back to the menu and one for
 * a rematch.
 */
#pragma once

#include "play/records/GameData.h"
#include "play/results/ResultFrame.h"

namespace orb {

struct OnlineResultPanel {
    void build(VtLayer& screen, Node& parent, const ClickHandler& onMenu, const ClickHandler& onRematch);
    void show(MultiResultKind result, int goldReward);

    Layer* layer = nullptr;
    Sprite* headline = nullptr;
    Label* text = nullptr;
    GoldReward reward;
    GxTouchSprite* rematchButton = nullptr;
};

}  // namespace orb
