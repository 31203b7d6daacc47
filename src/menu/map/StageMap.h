#pragma once

#include <functional>

#include "kit/widgets/Click.h"
#include "kit/widgets/VTZoomScrollView.h"
#include "menu/map/MapGeometry.h"

namespace orb {

/// The stars that a stage shows: none until it is cleared.
int starsEarned(int stage);

/// The scrolling map of stage mode. Only the stages near the view have nodes, so its cost is the same for any number.
class StageMap final : public VTZoomScrollView {
public:
    struct Owner {
        std::function<bool()> canScroll;
        std::function<bool()> canTap;
        /// An open stage was tapped.
        std::function<void(int stage)> onStageChosen;
    };

    explicit StageMap(Owner owner);

    /// Brings the player's current stage to the middle of the view.
    void refresh_stageinfo();
    /// Counts down on the chests of the treasure event, and hides them when it is over.
    void refreshChests();

    bool onTouchBegan(Touch& touch) override { return m_owner.canScroll() && VTZoomScrollView::onTouchBegan(touch); }
    bool onWheel(Vec2 pointer, float notches) override {
        return m_owner.canScroll() && VTZoomScrollView::onWheel(pointer, notches);
    }

private:
    void scrollEvent();
    void addIsle(int slot);
    void addStageBackSprite(int stage);
    void removeStageBackSprite(int stage);
    void addLink(int stage);
    void addChest(int stage);
    bool OnClick_stageBack(const Click& click);
    void choose(int stage) const;

    Owner m_owner;
    int m_stageCount;
    stagemap::StageRange m_built;
    stagemap::StageRange m_isles;
    /// Below the stages, each isle tagged with its slot.
    Node* m_isleLayer;
    /// A stage's nodes carry its index as their tag.
    Node* m_linkLayer;
    Node* m_tileLayer;
    Node* m_boxLayer;
};

}  // namespace orb
