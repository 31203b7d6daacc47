/*
 * Manages the layer that holds the result panels and the video button. The layer and the panels
 * must exist before its methods run, since they use those pointers unchecked.
 */
#include "play/results/ResultOverlay.h"

#include "app/AppManager.h"
#include "engine/nodes/Skeleton.h"

namespace orb {

void ResultOverlay::buildVideoButton(VtLayer& screen, const ClickHandler& onVideo) {
    videoButton = layer->add(screen.makeImageButton("ext/ad_reward_result.webp", onVideo), {360, 98});
    videoButton->setDisabledImageAutoCreate();
    const RefPtr<SkeletonAnimation> animation = app().createWithFile("spine/reward.json", "spine/reward.atlas", 1);
    animation->setAnimation("animation", true);
    videoAnimation = videoButton->add(animation, {234, 83});
    // The button starts disabled, with its animation hidden, until a video is reported as
    // available.
    setVideoAvailable(false);
}

void ResultOverlay::open(bool offerVideo) {
    layer->setVisible(true);
    videoButton->setVisible(offerVideo);
    // Hides all four panels, so the caller shows just the one it needs and nothing of an earlier
    // result remains.
    for (Layer* panel : {stage.layer, chest.layer, online.layer, arcade.layer}) panel->setVisible(false);
}

void ResultOverlay::setVideoAvailable(bool available) {
    videoButton->setEnabled(available);
    videoAnimation->setVisible(available);
}

}  // namespace orb
