/*
 * Records shapes as coloured quads of four corners in the node's space and sends them to the
 * renderer in the order they were added. Points, lines and borders are all reduced to such quads.
 */
#include "engine/nodes/DrawNode.h"

#include "engine/render/Renderer.h"

namespace orb {

void DrawNode::drawSolidRect(Rect rect, Color4 color) {
    m_shapes.push_back(
        {{rect.origin(), {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}}, color});
    // Kept for asRect(), which trusts it only while there is a single shape; clear() must reset
    // it, or a line drawn next would pass for the old rectangle.
    m_lastRect = rect;
}

void DrawNode::drawPoint(Vec2 center, float size, Color4 color) {
    drawSolidRect({center - Vec2(size, size) / 2, Size(size, size)}, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color4 color) {
    const Vec2 along = to - from;
    // Without a length there is no direction, and the next line would divide by zero.
    if (along == Vec2{}) return;
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2 / along.length());
    m_shapes.push_back({{from - side, to - side, to + side, from + side}, color});
}

void DrawNode::drawPolygon(std::span<const Vec2> outline, Color4 fill, float borderWidth, Color4 border) {
    // A fan of triangles from the first corner, each a quad with its last corner doubled: five
    // corners give three.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        m_shapes.push_back({{outline[0], outline[i - 1], outline[i], outline[i]}, fill});
    }
    if (borderWidth <= 0) return;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        drawLine(outline[i], outline[(i + 1) % outline.size()], borderWidth, border);
    }
}

void DrawNode::clear() {
    m_shapes.clear();
    m_lastRect.reset();
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
    for (const auto& [corners, color] : m_shapes) {
        renderer.drawQuad(toWorld, corners, premultiplied(color.rgb(), color.a * getOpacity() / kOpaque));
    }
}

}  // namespace orb
