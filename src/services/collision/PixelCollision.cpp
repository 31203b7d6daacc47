/*
 * Finds where two sprites overlap by drawing them into an off-screen target, one in red and one in
 * blue, and reading the pixels back. Blending is additive, so a pixel that both cover has both
 * channels set. Boxes are compared first, which spares the drawing when they do not meet on the
 * screen. The shared instance owns the shaders and the target, and the target is cleared before
 * each test.
 */
#include "services/collision/PixelCollision.h"

#include <array>

#include "engine/scene/Director.h"

namespace orb {
namespace {

constexpr int kRedByte = 0;
constexpr int kBlueByte = 2;

std::unique_ptr<PixelCollision> s_instance;

// Each shader lights one channel and leaves the other at 0, so neither sprite can pass for both.
RefPtr<Shader> flatShader(int red, int blue) {
    RefPtr<Shader> shader = Shader::create("raw/solidcolorshader.vsh", "raw/solidcolorshader.fsh");
    shader->setUniform("u_color_red", red);
    shader->setUniform("u_color_blue", blue);
    return shader;
}

Affine parentToWorld(const Node& node) {
    return node.getParent() ? node.getParent()->getNodeToWorld() : Affine{};
}

Rect worldBox(const Node& node) {
    return node.getNodeToWorld().bounds(node.getContentRect());
}

Rect screen() {
    return {Vec2{}, director().getVisibleSize()};
}

/// Gives a sprite a flat colour and hides its children, for as long as it lives.
class FlatLook {
public:
    // The old shader is held by a RefPtr, so it survives while the flat one takes its place.
    FlatLook(Sprite& sprite, Shader* flatColor)
        : m_sprite(sprite), m_shader(sprite.getShader()), m_blend(sprite.getBlend()) {
        sprite.setShader(flatColor);
        // Without adding, the second sprite would paint over the red of the first and no pixel
        // would show both.
        sprite.setBlend(Blend::Additive);
        for (Node* child : sprite.getChildren()) {
            // Only children that were visible are noted, so the destructor does not reveal one
            // that was hidden before.
            if (child->isVisible()) m_hidden.emplace_back(child)->setVisible(false);
        }
    }
    FlatLook(const FlatLook&) = delete;
    FlatLook& operator=(const FlatLook&) = delete;
    ~FlatLook() {
        m_sprite.setShader(m_shader);
        m_sprite.setBlend(m_blend);
        for (Node* child : m_hidden) child->setVisible(true);
    }

private:
    Sprite& m_sprite;
    RefPtr<Shader> m_shader;
    Blend m_blend;
    std::vector<Node*> m_hidden;
};

}  // namespace

PixelCollision* PixelCollision::getInstance() {
    if (!s_instance) s_instance = std::make_unique<PixelCollision>();
    return s_instance.get();
}

void PixelCollision::destroyInstance() {
    s_instance.reset();
}

// The target keeps the size the screen has now; destroyInstance and a new getInstance give one of
// another size.
PixelCollision::PixelCollision()
    : m_red(flatShader(255, 0)),
      m_blue(flatShader(0, 255)),
      m_target(static_cast<int>(screen().width), static_cast<int>(screen().height)) {}

void PixelCollision::renderSprite(Sprite& sprite, Shader* flatColor) {
    const FlatLook look(sprite, flatColor);
    m_target.draw(sprite, parentToWorld(sprite));
}

std::vector<Vec2> PixelCollision::overlap(Sprite& a, Sprite& b) {
    // Clipping to the screen keeps the later read inside the target.
    const Rect area = getIntersection(worldBox(a).intersection(screen()), worldBox(b));
    if (area.size().empty()) return {};
    m_target.clear();
    renderSprite(a, m_red);
    renderSprite(b, m_blue);

    const Image image = m_target.read(area);
    std::vector<Vec2> pixels;
    for (int row = 0; row < image.height; ++row) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = image.at(x, row);
            // Image rows count from the top while y grows upwards. For an area from y 10 to 14,
            // row 0 gives 13 and row 3 gives 10.
            if (pixel[kRedByte] != 0 && pixel[kBlueByte] != 0) pixels.emplace_back(area.x + x, area.maxY() - 1 - row);
        }
    }
    return pixels;
}

bool PixelCollision::collidesWithSprite(Sprite& a, Sprite& b, bool pixelPerfect) {
    // The box test does not clip to the screen, so it can report sprites that meet outside it,
    // where the pixel test finds nothing.
    return pixelPerfect ? !overlap(a, b).empty() : worldBox(a).intersects(worldBox(b));
}

bool PixelCollision::collidesWithSpriteDraw(const std::vector<Sprite*>& sprites, DrawNode& marks) {
    constexpr Color4 kBlue{0, 0, 255, kOpaque};
    bool collides = false;
    for (auto first = sprites.begin(); first != sprites.end(); ++first) {
        for (auto second = first + 1; second != sprites.end(); ++second) {
            // A sprite listed twice would overlap itself completely.
            if (*first == *second) continue;
            const std::vector<Vec2> pixels = overlap(**first, **second);
            // Half a pixel moves the mark from the pixel's corner to its centre. The loops go on
            // after a hit so that the later pairs are marked too.
            for (const Vec2 pixel : pixels) marks.drawPoint(pixel + Vec2(0.5f, 0.5f), 1, kBlue);
            collides = collides || !pixels.empty();
        }
    }
    return collides;
}

bool PixelCollision::collidesWithPoint(Sprite& sprite, Vec2 point) {
    const Vec2 world = parentToWorld(sprite)(point);
    // A point off the screen has no pixel to read.
    if (!screen().contains(world)) return false;
    m_target.clear();
    renderSprite(sprite, m_red);
    return m_target.read({std::floor(world.x), std::floor(world.y), 1, 1}).at(0, 0)[kRedByte] != 0;
}

// Rounds outwards: an overlap from x 1.2 to 3.5 becomes 1 to 4, three pixels wide. Rectangles
// without a common area give an empty one.
Rect PixelCollision::getIntersection(Rect a, Rect b) {
    const Rect both = a.intersection(b);
    if (both.size().empty()) return {};
    const Vec2 low(std::floor(both.x), std::floor(both.y));
    return {low, Size(std::ceil(both.maxX()) - low.x, std::ceil(both.maxY()) - low.y)};
}

RefPtr<DrawNode> PixelCollision::drawRect(Rect rect, Color4 border) {
    const std::array corners{rect.origin(), Vec2(rect.maxX(), rect.y), Vec2(rect.maxX(), rect.maxY()),
                             Vec2(rect.x, rect.maxY())};
    RefPtr<DrawNode> node = DrawNode::create();
    node->drawPolygon(corners, {255, 0, 0, kOpaque}, 1, border);
    return node;
}

}  // namespace orb
