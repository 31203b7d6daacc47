#pragma once

#include "play/panels/Widgets.h"

namespace orb {

/// Offers more moves for gold when they have run out.
struct ContinueOffer {
    void build(VtLayer& screen, const ClickHandler& onContinue, const ClickHandler& onDecline);
    void show(std::string_view textKey, int cost);

    Layer* layer = nullptr;
    Label* text = nullptr;
    BitmapLabel* price = nullptr;
    BitmapLabel* gold = nullptr;
};

}  // namespace orb
