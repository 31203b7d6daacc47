#pragma once

#include <array>
#include <functional>

#include "kit/layers/VtLayer.h"

namespace orb {

class BitmapLabel;

/// Shows a stage's number, stars and missions before it is played. Either button hides it.
class StartPopup final : public Node {
public:
    /// Its buttons obey `screen` and the options.
    StartPopup(VtLayer& screen, const ClickOptions& options, std::function<void(int stage)> onStart);

    /// Also sets the manager's loop level for the play that may follow.
    void show(int stage);

private:
    Node* m_startPanel = nullptr;
    BitmapLabel* m_popStageLabel = nullptr;
    std::array<Node*, 3> m_popStars{};
    Node* m_missions = nullptr;
    int m_popStage = 0;
};

}  // namespace orb
