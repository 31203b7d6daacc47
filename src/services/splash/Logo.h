#pragma once

#include "kit/layers/VtLayer.h"
#include "services/SceneSheet.h"

namespace orb {

/// The splash: the logo on white for a little over three seconds, then the more-games screen or the menu.
class Logo final : public VtLayer {
public:
    static RefPtr<Scene> scene() { return Scene::create(createLayer<Logo>()); }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

private:
    void timer(float dt);

    SceneSheet m_sheet{"logo.plist"};
    float m_elapsed = 0;
};

}  // namespace orb
