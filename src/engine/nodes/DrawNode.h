#pragma once

#include <optional>
#include <span>

#include "engine/scene/Node.h"

namespace orb {

/// Flat shapes in the node's own space, kept until clear().
class DrawNode : public Node {
public:
    static RefPtr<DrawNode> create() { return makeRef<DrawNode>(); }

    void drawSolidRect(Rect rect, Color4 color = {255, 255, 255, 255});
    void drawPoint(Vec2 center, float size, Color4 color);
    void drawLine(Vec2 from, Vec2 to, float width, Color4 color);
    /// The outline must be convex.
    void drawPolygon(std::span<const Vec2> outline, Color4 fill, float borderWidth = 0, Color4 border = {});
    void clear();

    bool isEmpty() const { return m_shapes.empty(); }
    /// The rectangle, if one is all there is.
    std::optional<Rect> asRect() const { return m_shapes.size() == 1 ? m_lastRect : std::nullopt; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Shape {
        std::array<Vec2, 4> corners;
        Color4 color;
    };

    std::vector<Shape> m_shapes;
    std::optional<Rect> m_lastRect;
};

}  // namespace orb
