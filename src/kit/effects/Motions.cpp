/*
 * Builds ready-made actions and sprites for looping scale effects and for one-shot frame
 * animations, whose frames can be collected by number with numberedFrames.
 */
#include "kit/effects/Motions.h"

#include <fmt/core.h>

namespace orb {

ActionPtr act::pulse(float peak, float scale) {
    // Both scales are absolute, so a node that rests at another scale than 1 must pass it. One
    // round takes 0.71 seconds.
    return forever(sequence(scaleTo(0.35f, scale * peak), delay(0.01f), scaleTo(0.35f, scale)));
}

ActionPtr act::shortPulse() {
    return forever(sequence(scaleTo(0.15f, 1.05f), scaleTo(0.15f, 1.0f)));
}

ActionPtr act::burst(SpriteFrameList frames, float frameTime) {
    return sequence(animate(std::move(frames), frameTime), removeSelf());
}

RefPtr<Sprite> makeBurst(SpriteFrameList frames, float frameTime, float delay) {
    // The first frame is read here, before the list is moved into the action below.
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frames.empty() ? nullptr : frames.front().get());
    sprite->setVisible(delay <= 0);
    sprite->runAction(act::sequence(act::delay(delay), act::show(), act::burst(std::move(frames), frameTime)));
    return sprite;
}

SpriteFrameList numberedFrames(std::string_view pattern, int first, int last) {
    SpriteFrameList frames;
    for (int number = first; number <= last; ++number) {
        if (auto* frame = spriteFrames().get(fmt::format(fmt::runtime(pattern), number))) frames.emplace_back(frame);
    }
    return frames;
}

}  // namespace orb
