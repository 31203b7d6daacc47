/*
 * Makes the black sprites that cover the screen, one plain and one a button, with the same shading
 * and stretching for both.
 */
#include "kit/widgets/Builders.h"

#include "kit/KitServices.h"

namespace orb {
namespace {

void shadeScreen(Sprite& sprite, std::uint8_t opacity) {
    // fillScreen() only scales, so the sprite needs the design size first.
    sprite.setTextureRect({Vec2{}, kDesignSize});
    sprite.setColor(kBlack);
    sprite.setOpacity(opacity);
    fillScreen(sprite);
}

}  // namespace

void fillScreen(Node& node) {
    const Vec2 ratio = kitServices().layoutRatio();
    node.setPosition(kScreenCenter);
    // A layout ratio of 0.8 gives a scale of 1.25, and the two cancel out.
    node.setScale(1 / ratio.x, 1 / ratio.y);
}

RefPtr<Sprite> makeBackdrop(std::uint8_t opacity) {
    RefPtr<Sprite> backdrop = Sprite::create();
    shadeScreen(*backdrop, opacity);
    return backdrop;
}

RefPtr<GxTouchSprite> makeBlocker(ClickHandler handler, std::uint8_t opacity) {
    auto blocker = makeRef<GxTouchSprite>();
    // This also turns touches on; with an empty handler the blocker claims none.
    blocker->setCallBack(std::move(handler));
    shadeScreen(*blocker, opacity);
    return blocker;
}

}  // namespace orb
