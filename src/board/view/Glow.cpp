#include "board/view/Glow.h"

#include <algorithm>

#include "engine/base/StringMap.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"

namespace orb {
namespace {

/// Rises from 0 at either end to 255 in the middle.
int tentRamp(int position, int length) {
    const int half = length / 2;
    if (half == 0) return 0;
    const int rise = position * kOpaque / half;
    return position < half ? rise : 2 * kOpaque - rise;
}

/// The part of a glow's picture that goes into its texture, and the whole picture's size.
struct Shown {
    Size whole;
    ImageArea area;
};

Image drawGlow(SpriteFrame& frame) {
    const RefPtr<Sprite> shape = Sprite::createWithSpriteFrame(&frame);
    shape->setAnchorPoint({0, 0});
    RenderTexture canvas(static_cast<int>(frame.size.width), static_cast<int>(frame.size.height));
    canvas.draw(*shape);
    Image image = canvas.read();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* pixel = image.at(x, y);
            const int limit = kOpaque - std::min(tentRamp(x, image.width), tentRamp(y, image.height));
            // Premultiplied white has its alpha in every channel.
            std::fill_n(pixel, 4, static_cast<std::uint8_t>(std::min<int>(pixel[3], limit)));
        }
    }
    return image;
}

}  // namespace

// Only the part that shows goes into the texture: a glow pulses on an idle board, and every pixel that its quad covers
// is drawn again, with all that lies under it, each time it changes.
RefPtr<Sprite> makeGlow(SpriteFrame& frame) {
    static StringMap<Shown> shownParts;
    const std::string name = "glow:" + frame.name;
    Texture* texture = textures().find(name);
    if (!texture) {
        const Image image = drawGlow(frame);
        const ImageArea area = shownArea(image);
        texture = textures().add(name, cropped(image, area));
        shownParts[name] = {Size(image.width, image.height), area};
    }
    const auto& [whole, area] = shownParts[name];
    RefPtr<SpriteFrame> shown = SpriteFrame::create(texture, Rect(0, 0, area.width, area.height));
    shown->size = whole;
    shown->offset = {static_cast<float>(area.left), whole.height - area.top - area.height};
    return Sprite::createWithSpriteFrame(shown);
}

}  // namespace orb
