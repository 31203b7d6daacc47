/*
 * Builds two hidden overlays and reveals one when there is something to tell: a message box that
 * drops to its resting height, or a word of praise that crosses the screen. Each build must run
 * before the call that shows its banner, which uses the nodes made there.
 */
#include "play/panels/Banners.h"

#include "app/AppManager.h"
#include "engine/actions/Actions.h"

namespace orb {

void MessageBanner::build(VtLayer& screen, std::string_view textKey, float textWidth, float y) {
    layer = addOverlay(screen);
    box = layer->add(makeSprite("gameui/popup_missionbox.webp"), {360, y});
    text = box->add(makeText(textKey, {textWidth, 210}), {354, 133});
}

void MessageBanner::announce(std::string_view textKey) {
    layer->setVisible(true);
    text->setFontSize(38);
    text->setString(localText(textKey));
    dropIn(*box, kRestY);
}

void ComboBanner::build(VtLayer& screen) {
    layer = addOverlay(screen);
    banner = layer->add(GxTiledSprite::createWithSpriteFrameName(
        {"gameui/event_good.webp", "gameui/event_nice.webp", "gameui/event_wow.webp", "gameui/event_fantastic.webp"}));
}

void ComboBanner::show(int level, float speed) {
    constexpr std::uint8_t kFaint = 45;
    constexpr Vec2 kSweep{610, 0};
    // Speed shortens the slides but not the 0.2 s stop between them: at speed 2 the sweep takes
    // 0.1 + 0.2 + 0.1 s.
    const auto slide = [time = 0.2f / speed](Vec2 to, std::uint8_t opacity) {
        return act::together(act::moveTo(time, to), act::fadeTo(time, opacity));
    };

    layer->setVisible(true);
    // A level without a frame keeps the picture shown last.
    if (level >= 0 && level < banner->getFrameCount()) banner->setTileIndex(level);
    banner->setPosition(kScreenCenter - kSweep);
    banner->setOpacity(kFaint);
    banner->setVisible(true);
    // Otherwise the moves and the final hide of an earlier sweep would act on this one.
    banner->stopAllActions();
    banner->runAction(act::sequence(slide(kScreenCenter, kOpaque), act::delay(0.2f),
                                    slide(kScreenCenter + kSweep, kFaint), act::hide()));
}

}  // namespace orb
