#pragma once

#include <vector>

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"

namespace orb {

/// Tests sprites for overlap pixel by pixel, by drawing one flat red and the other flat blue off screen. Only what lies
/// on the screen counts, and a sprite's children do not. Needs a GL context.
class PixelCollision {
public:
    static PixelCollision* getInstance();
    static void destroyInstance();
    PixelCollision();

    /// Without `pixelPerfect` it is enough that the bounding boxes meet.
    bool collidesWithSprite(Sprite& a, Sprite& b, bool pixelPerfect = true);
    /// Tests every pair, and marks each overlapping pixel in `marks`.
    bool collidesWithSpriteDraw(const std::vector<Sprite*>& sprites, DrawNode& marks);
    /// The point is in the space of the sprite's parent.
    bool collidesWithPoint(Sprite& sprite, Vec2 point);

    /// The whole pixels that the overlap of two rectangles touches.
    static Rect getIntersection(Rect a, Rect b);
    /// A red rectangle with a border of the colour, for debugging.
    static RefPtr<DrawNode> drawRect(Rect rect, Color4 border);

private:
    /// The lower-left corners of the pixels that both cover.
    std::vector<Vec2> overlap(Sprite& a, Sprite& b);
    void renderSprite(Sprite& sprite, Shader* flatColor);

    RefPtr<Shader> m_red;
    RefPtr<Shader> m_blue;
    RenderTexture m_target;
};

}  // namespace orb
