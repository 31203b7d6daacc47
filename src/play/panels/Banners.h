#pragma once

#include "play/panels/Widgets.h"

namespace orb {

/// One message in a box over the darkened screen.
struct MessageBanner {
    static constexpr float kRestY = 524;

    void build(VtLayer& screen, std::string_view textKey, float textWidth, float y = kRestY);
    /// Drops in with another text.
    void announce(std::string_view textKey);

    Layer* layer = nullptr;
    Sprite* box = nullptr;
    Label* text = nullptr;
};

/// A word of praise that sweeps across the screen after a long cascade.
struct ComboBanner {
    void build(VtLayer& screen);
    void show(int level, float speed);

    Layer* layer = nullptr;
    GxTiledSprite* banner = nullptr;
};

}  // namespace orb
