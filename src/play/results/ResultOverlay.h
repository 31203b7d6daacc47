#pragma once

#include "play/results/ArcadeResultPanel.h"
#include "play/results/ChestPanel.h"
#include "play/results/OnlineResultPanel.h"
#include "play/results/StageResultPanel.h"

namespace orb {

/// The layer on which a play ends: one of four panels, and under some the offer of a rewarded video.
struct ResultOverlay {
    /// After the panels have been built on the layer.
    void buildVideoButton(VtLayer& screen, const ClickHandler& onVideo);
    /// Shows the layer with no panel on it.
    void open(bool offerVideo);
    void setVideoAvailable(bool available);
    bool isChestShown() const { return chest.layer->isShown(); }

    Layer* layer = nullptr;
    StageResultPanel stage;
    ChestPanel chest;
    OnlineResultPanel online;
    ArcadeResultPanel arcade;
    GxTouchSprite* videoButton = nullptr;
    Node* videoAnimation = nullptr;
};

}  // namespace orb
