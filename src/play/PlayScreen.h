#pragma once

#include <optional>

#include "play/hud/ArcadeHud.h"
#include "play/hud/StageHud.h"
#include "play/items/ContinueOffer.h"
#include "play/items/ItemButtons.h"
#include "play/items/ItemBuyPopup.h"
#include "play/items/ItemUseBar.h"
#include "play/match/MatchPanels.h"
#include "play/panels/Banners.h"
#include "play/panels/MissionPopup.h"
#include "play/results/ResultOverlay.h"
#include "play/tutorial/TutorialPanel.h"

namespace orb {

/// The nodes of the play scene, from the bottom up. All are built once and then only shown, filled and hidden; the
/// scene graph owns them. What is optional exists in one mode.
struct PlayScreen {
    std::optional<StageHud> stageHud;
    std::optional<ArcadeHud> arcadeHud;
    std::optional<MatchHud> matchHud;
    ItemButtons items;
    ItemUseBar itemBar;
    Node* boardWindow = nullptr;
    Layer* boardOverlay = nullptr;
    ItemBuyPopup buyPopup;

    Layer* startBlocker = nullptr;
    Layer* opponentWait = nullptr;
    std::optional<MissionPopup> missionPopup;
    std::optional<MessageBanner> arcadeInfo;
    std::optional<MatchIntro> matchIntro;
    std::optional<MessageBanner> matchWait;
    TutorialPanel tutorial;
    ComboBanner combo;
    MessageBanner endInfo;
    ContinueOffer continueOffer;
    ResultOverlay result;
    /// The layers from startBlocker up, of which one overlay shows at a time.
    std::vector<RefPtr<Node>> overlays;
};

}  // namespace orb
