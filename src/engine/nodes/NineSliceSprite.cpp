/*
 * Cuts a picture into a grid of three by three and draws each cell stretched to its place in the
 * content size. The same border widths divide both the picture and the node, so corners keep their
 * size while the node is large enough, and only the middle bands take up the difference.
 */
#include "engine/nodes/NineSliceSprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace orb {
namespace {

using Edges = std::array<float, 4>;

/// Where the three bands of one axis begin and end. Borders that do not fit shrink in proportion.
Edges bands(float length, float firstBorder, float lastBorder) {
    // With a length of 30 and borders of 20 and 40, the factor is 0.5 and the edges are 0, 10, 10
    // and 30: the middle vanishes and the borders never overlap.
    const float squeeze = firstBorder + lastBorder > length ? length / (firstBorder + lastBorder) : 1;
    return {0, firstBorder * squeeze, length - lastBorder * squeeze, length};
}

}  // namespace

NineSliceSprite::NineSliceSprite(SpriteFrame* frame, Rect middle) : m_frame(frame) {
    setAnchorPoint({0.5f, 0.5f});
    if (!frame) return;
    const Size size = frame->rect.size();
    m_middle = middle.intersection({Vec2{}, size});
    // Also the case when the given middle lies wholly outside the picture. A picture of 90 by 60
    // gets a middle of 30 by 20 that starts at 30, 20.
    if (m_middle.size().empty()) m_middle = {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
    Node::setContentSize(size);
}

RefPtr<NineSliceSprite> NineSliceSprite::create(std::string_view imageFile, Rect middle) {
    return makeRef<NineSliceSprite>(SpriteFrame::create(textures().load(imageFile), imageFile), middle);
}

RefPtr<NineSliceSprite> NineSliceSprite::createWithSpriteFrameName(std::string_view name, Rect middle) {
    return makeRef<NineSliceSprite>(spriteFrames().get(name), middle);
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!m_frame) return;
    const Rect picture = m_frame->rect;
    const Size size = getContentSize();
    const float right = picture.width - m_middle.maxX();
    const float bottom = picture.height - m_middle.maxY();
    const Edges sourceX = bands(picture.width, m_middle.x, right);
    const Edges sourceY = bands(picture.height, m_middle.y, bottom);
    const Edges x = bands(size.width, m_middle.x, right);
    const Edges y = bands(size.height, m_middle.y, bottom);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Rows count from the picture's top, while the node's y grows upwards. At a height of
            // 100 with edges 0, 10, 80 and 100, the top row starts at y 90.
            const Rect place(x[column], size.height - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]);
            const Rect source(picture.x + sourceX[column], picture.y + sourceY[row],
                              sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]);
            renderer.drawRect(toWorld, place, premultiplied(getColor(), getOpacity()), {m_frame->texture}, source);
        }
    }
}

}  // namespace orb
