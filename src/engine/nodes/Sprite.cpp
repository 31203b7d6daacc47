/*
 * Makes sprites from files or named frames and draws them. Both setters leave a source rectangle,
 * an offset and a content size that agree, and draw() reads them afresh each time, so flips,
 * colour and blending can change between frames without any rebuilding.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace orb {

Sprite::Sprite(SpriteFrame* frame) {
    setAnchorPoint({0.5f, 0.5f});
    setSpriteFrame(frame);
}

RefPtr<Sprite> Sprite::create(std::string_view imageFile) {
    return createWithSpriteFrame(SpriteFrame::create(textures().load(imageFile), imageFile));
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(spriteFrames().get(name));
}

RefPtr<Sprite> Sprite::tryCreate(std::string_view imageFile) {
    return textures().tryLoad(imageFile) ? create(imageFile) : nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_frame = frame;
    m_rect = frame->rect;
    m_offset = frame->offset;
    Node::setContentSize(frame->size);
}

void Sprite::setTextureRect(Rect rect) {
    m_rect = rect;
    // The old offset placed the frame's rectangle inside a larger content size; here the two sizes
    // are equal, so it must go.
    m_offset = {};
    Node::setContentSize(rect.size());
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    Rect place(m_offset, m_rect.size());
    Rect source = m_rect;
    if (m_flippedX) {
        // Mirrors the place within the content size: width 100, offset 10 and picture width 60
        // give x = 100 - 70 = 30. The negative source width then mirrors the pixels themselves.
        place.x = getContentSize().width - place.maxX();
        source = {source.maxX(), source.y, -source.width, source.height};
    }
    if (m_flippedY) {
        place.y = getContentSize().height - place.maxY();
        source = {source.x, source.maxY(), source.width, -source.height};
    }
    // Not blending is faster but starts a new draw call, which only a large picture repays, or a stencil, which
    // then need not sample it.
    constexpr float kLargeArea = 256 * 256;
    const bool covers = m_frame && m_frame->opaque && getOpacity() == kOpaque && m_blend == Blend::Normal && !m_shader;
    // Measured before toWorld, so a node's scale does not count.
    const bool alone = place.width * place.height >= kLargeArea || renderer.isStencilling();
    const Blend blend = covers && alone ? Blend::None : m_blend;
    renderer.drawRect(toWorld, place, premultiplied(getColor(), getOpacity()), {getTexture(), blend, m_shader}, source);
}

}  // namespace orb
