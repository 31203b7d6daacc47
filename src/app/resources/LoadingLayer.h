#pragma once

#include "app/resources/SheetLoader.h"
#include "kit/layers/VtLayer.h"

namespace orb {

enum class LoadTarget { None = -1, Menu, Play };

/// The overlay through which every switch between menu and play goes; the manager owns the one there is.
class LoadingLayer final : public VtLayer {
public:
    bool init() override;

    /// Covers the caller, loads the target's sheets and fades to its scene, after which it gives back the sheets that
    /// scene does not show. If they are not there within a minute the caller stays. Ignored while another load is under
    /// way.
    void loadScene(VtLayer* caller, LoadTarget target);
    /// None while idle.
    LoadTarget getTarget() const { return m_target; }

    void onExit() override;

private:
    void build();
    void startLoadingThread();
    void readLoadingThread(float dt);
    void loadEnd();
    void releaseAfterTheSwitch(RefPtr<Scene> scene, SheetGroup group);
    void leaveCaller();
    void becomeIdle();

    LoadTarget m_target = LoadTarget::None;
    float m_elapsed = 0;
    Node* m_spinner = nullptr;
    /// Apart from the node's own timers, so that it goes on when the caller freezes its children.
    Timers m_poll;
};

/// Asks the manager's overlay for the switch.
void loadScene(VtLayer* caller, LoadTarget target);

}  // namespace orb
