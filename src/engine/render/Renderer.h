#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Blend.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace orb {

/// How a quad is filled. Quads of one material in a row make one draw call.
struct Material {
    bool operator==(const Material&) const = default;

    /// Null for a solid colour.
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    Shader* shader = nullptr;
};

/// One pass over the current GL target. It batches quads and drops those that are transparent or out of sight. Colours
/// are premultiplied; materials are borrowed until the next flush.
class Renderer {
public:
    struct Target {
        Rect pixels;
        /// The extent of the coordinates that are stretched over those pixels.
        Size size;
        /// For textures, which keep their top row first.
        bool upsideDown = false;
    };
    using Drawing = std::function<void()>;

    explicit Renderer(const Target& target);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() { flush(); }

    /// The whole GL target, also outside the pass's pixels.
    void clear(Color4 color);
    /// `source` is in pixels from the texture's top left; a negative side mirrors it.
    void drawRect(const Affine& toWorld, const Rect& place, Color4 color, Material material = {},
                  const Rect& source = {});
    /// A solid convex shape, its corners in order around it.
    void drawQuad(const Affine& toWorld, const std::array<Vec2, 4>& corners, Color4 color);

    void clipToRect(const Affine& toWorld, const Rect& window, const Drawing& content);
    /// With a threshold, only the stencil's pixels of more alpha count. Up to eight may be nested.
    void clipToStencil(const Drawing& stencil, std::optional<float> alphaThreshold, const Drawing& content);

    /// The transform, shifted by less than a pixel so that `corner` falls on a pixel's corner and a picture stays
    /// sharp.
    Affine snapped(Affine toWorld, Vec2 corner) const;

    void flush();
    int getDrawCalls() const { return m_drawCalls; }
    /// Drawing a stencil, where only coverage counts.
    bool isStencilling() const { return m_stencilPass.has_value(); }
    /// Pixels a point.
    float getDensity() const { return m_target.pixels.height / m_target.size.height; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        Color4 color;
    };
    struct StencilPass {
        std::optional<float> alphaThreshold;
        bool cleared = false;
    };
    struct Buffers;

    void add(const Material& material, const std::array<Vertex, 4>& quad);
    void useProgram();
    void applyBlend() const;
    void applyScissor() const;
    void applyStencilTest() const;
    void beginStencilWrites();

    Target m_target;
    Buffers& m_buffers;
    Material m_material;
    Rect m_visible;
    std::optional<StencilPass> m_stencilPass;
    int m_stencilDepth = 0;
    int m_drawCalls = 0;
};

}  // namespace orb
