#pragma once

#include <functional>

#include "kit/layers/VtLayer.h"

namespace orb {

class BitmapLabel;

/// Announces the treasure event and counts down to its end.
class TreasurePopup final : public Node {
public:
    /// Its close button obeys `screen`.
    TreasurePopup(VtLayer& screen, std::function<void()> onClose);

    void refresh();

private:
    BitmapLabel* m_treasureTimeLabel = nullptr;
};

}  // namespace orb
