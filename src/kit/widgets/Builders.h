#pragma once

#include "kit/widgets/GxTouchSprite.h"

// The pieces that every screen is made of. A layer's own buttons and blockers come from VtLayer.
namespace orb {

inline constexpr Size kDesignSize{720, 1280};
inline constexpr Vec2 kScreenCenter = kDesignSize.center();
inline constexpr Vec2 kAnchorLeft{0, 0.5f};
inline constexpr Vec2 kAnchorRight{1, 0.5f};
/// How much a backdrop or blocker darkens what lies under it.
inline constexpr std::uint8_t kHeavyShade = 196;
inline constexpr std::uint8_t kLightShade = 32;

/// A sprite of a frame of the loaded sheets.
inline RefPtr<Sprite> makeSprite(std::string_view frame) {
    return Sprite::createWithSpriteFrameName(frame);
}

/// These three pass the node on, for `panel->add(hidden(scaled(makeSprite("common/coin.webp"), 0.6f)), {310, 250})`.
template <class T>
RefPtr<T> anchored(RefPtr<T> node, Vec2 anchor) {
    node->setAnchorPoint(anchor);
    return node;
}
template <class T>
RefPtr<T> scaled(RefPtr<T> node, float scale) {
    node->setScale(scale);
    return node;
}
template <class T>
RefPtr<T> hidden(RefPtr<T> node) {
    node->setVisible(false);
    return node;
}

/// Centres a node of the design size and undoes the layout ratio, so that it covers the whole screen.
void fillScreen(Node& node);
/// A screen-filling black sprite that lets touches through.
RefPtr<Sprite> makeBackdrop(std::uint8_t opacity = kHeavyShade);
/// A screen-filling black button.
RefPtr<GxTouchSprite> makeBlocker(ClickHandler handler, std::uint8_t opacity = kHeavyShade);

}  // namespace orb
