#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Blend.h"
#include "engine/render/Damage.h"
#include "engine/render/GlHandle.h"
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

class ShownFrame;
struct Underlay;

/// One pass over the current GL target. It batches quads and drops those that are transparent or out of sight. Colours
/// are premultiplied; materials are borrowed until the next flush, or with a shown frame until finish().
class Renderer {
public:
    struct Target {
        bool operator==(const Target&) const = default;

        Rect pixels;
        /// The extent of the coordinates that are stretched over those pixels.
        Size size;
        /// For textures, which keep their top row first.
        bool upsideDown = false;
    };
    using Drawing = std::function<void()>;

    /// With a shown frame, the target is taken to hold its pixels, and nothing is drawn until finish() draws what
    /// differs from them.
    explicit Renderer(const Target& target, ShownFrame* shown = nullptr);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() { flush(); }

    /// Whether an underlay takes the pixels under a change by reading them back and sending them to its texture, or
    /// by GL's own copy; none for the way that serves the driver best.
    static void readUnderlaysBack(std::optional<bool> readBack);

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
    /// Flushes, and with a shown frame, redraws what differs from it and becomes the shown frame.
    void finish();
    int getDrawCalls() const { return m_drawCalls; }
    /// What finish() redrew: nothing when no draw changed, the whole target when it was not kept.
    const std::vector<PixelRect>& getRedrawn() const { return m_redrawn; }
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
    /// One draw call, or a clear, with all the state it needs.
    struct Batch {
        std::optional<Color4> clearColor;
        Material material;
        std::optional<StencilPass> stencilPass;
        /// A stencil pass that clears is the first draw of its level.
        bool clearsStencil = false;
        int stencilDepth = 0;
        /// None for the whole target.
        std::optional<PixelRect> scissor;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        /// The key of its clear or of its first quad, for a draw that colours.
        std::size_t firstKey = 0;
    };
    struct Buffers;
    struct ProgramUniforms;
    /// How a rectangle's redraw uses what lies under its changes.
    struct Layering {
        /// Drawn first, in place of the draws that colour and whose keys are lower than `resumeKey`.
        const Underlay* from = nullptr;
        std::size_t resumeKey = 0;
        /// Filled with the rectangle's pixels just before the batch `takeBefore` is drawn.
        Underlay* into = nullptr;
        std::size_t takeBefore = 0;
    };

    void add(const Material& material, const std::array<Vertex, 4>& quad);
    void record(const Batch& batch);
    /// Redraws a rectangle, from an underlay where one still holds; returns the pixels redrawn, which may be more.
    PixelRect redrawPart(const PixelRect& rect);
    void replay(const std::optional<PixelRect>& clip, const Layering& layering);
    /// Where the draws of a rectangle first differ from those of the frame on screen, when an underlay up to there
    /// would spare enough of its redraw: the batch before which to take it.
    std::optional<std::size_t> underlayEnd(const PixelRect& rect, std::span<const std::size_t> reaching) const;
    void takeUnderlay(Underlay& underlay, const PixelRect& rect) const;
    void drawUnderlay(const Underlay& underlay, const PixelRect& clip);
    /// Whether the quads of both can go out in one draw call.
    static bool drawsAlike(const Batch& one, const Batch& other);
    /// The first batch that a redraw of `clip` needs: an unblended picture over all of it hides those before.
    std::size_t firstShowing(const PixelRect& clip) const;
    /// Whether the stencil whose first pass is that batch lets all of `clip` through.
    bool stencilHolds(std::size_t first, const PixelRect& clip) const;
    /// The vertices are in the buffers' list. The stencil is not tested at the levels of `openEverywhere`, one bit
    /// each.
    void execute(const Batch& batch, const std::optional<PixelRect>& clip, unsigned openEverywhere = 0);
    void useProgram(const Batch& batch) const;
    /// With its projection to this pass's target; returns what it holds.
    ProgramUniforms& useProgram(unsigned program) const;
    PixelRect toPixels(const Rect& area) const;
    Vec2 pointInPixels(Vec2 point) const;
    Vec2 pointFromPixels(Vec2 pixel) const;
    PixelRect boundsOf(std::span<const Vertex> quad) const;
    /// The lower left and upper right corners, in pixels, of a quad that is an upright rectangle.
    std::optional<std::pair<Vec2, Vec2>> uprightCorners(std::span<const Vertex> quad) const;
    std::uint64_t hashOf(const Batch& batch) const;

    Target m_target;
    Buffers& m_buffers;
    ShownFrame* m_shown;
    Material m_material;
    Rect m_visible;
    /// The whole target in pixels.
    PixelRect m_whole;
    /// Of what is visible, unless that is the whole target.
    std::optional<PixelRect> m_scissor;
    std::optional<StencilPass> m_stencilPass;
    int m_stencilDepth = 0;
    int m_drawCalls = 0;
    std::vector<PixelRect> m_redrawn;
    /// Of each level's last stencil pass, so that a draw inside stencils changes when they do.
    std::array<std::uint64_t, 8> m_stencilHashes{};
    // What is recorded with a shown frame: the batches, their vertices, and the pixels of each quad.
    std::vector<Batch> m_batches;
    std::vector<Vertex> m_vertices;
    std::vector<PixelRect> m_quadBounds;
    std::vector<DrawKey> m_keys;
};

/// The pixels of a rectangle as the draws under its last changes left them, with the keys of those draws that reach
/// into it, in order. While they stay the same, a redraw of the rectangle starts from these pixels. Without a texture,
/// it only marks a place where the last frame changed something.
struct Underlay {
    PixelRect rect;
    std::vector<DrawKey> keys;
    GlHandle texture;
    /// In the last frame that redrew anything.
    bool used = false;
};

/// The frame that a GL target holds from one pass to the next, for a Renderer to draw only what differs from it.
class ShownFrame {
public:
    /// The next frame is drawn whole: after a resize or an expose, or whenever the pixels may have been lost.
    void forget() { m_target.reset(); }

private:
    friend class Renderer;

    std::optional<Renderer::Target> m_target;
    std::vector<DrawKey> m_keys;
    std::vector<Underlay> m_underlays;
};

}  // namespace orb
