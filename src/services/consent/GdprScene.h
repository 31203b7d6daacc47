#pragma once

#include "kit/layers/VtLayer.h"

namespace orb {

/// Asks for privacy consent before anything of the game is shown. Agreeing leads to the splash; the back key quits.
class GdprScene final : public VtLayer {
public:
    static RefPtr<Scene> scene() { return Scene::create(createLayer<GdprScene>()); }
    bool init() override;

    static void onClick_DetailView();

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onKeyReleased(KeyCode key) override;

private:
    void addLoadingPanel();
    void addGdrpPopup();
    /// Waits for the address check.
    void onTimer();
    static void onClick_Agree_Start();
    static void onClick_NoAgree_End();

    /// Null when the country is known.
    LayerColor* m_loadingPanel = nullptr;
};

}  // namespace orb
