/*
 * Lets a board be played with nothing to draw on: both node getters give null and the
 * notifications do nothing, so code that runs against this host has to cope with a null container
 * and overlay.
 */
#pragma once

#include "board/BoardHost.h"

namespace orb {

/// A host with no screen.
class QuietHost : public BoardHost {
public:
    Node* getBoardContainer() override { return nullptr; }
    Node* getOverlayLayer() override { return nullptr; }
    // True without condition, so this host never holds a touch back.
    bool acceptsBoardTouch() const override { return true; }

    void showEffectLayer(EffectLayerKind, int) override {}
    void hideEffectLayer() override {}
    void refresh_game_info(bool, float) override {}
    void sendSingleAchievement() override {}
    void checkStageEvent() override {}
    void checkStageMoveCnt() override {}
    void checkMultiEvent(bool, int, std::string_view) override {}
    void expirePlayClock() override {}
    void setTimeOver() override {}
    void setAiOff() override {}
    void showAutoToggles(bool) override {}
    void showNextViewButton(bool) override {}
    void showItemBar(ItemState) override {}
};

}  // namespace orb
