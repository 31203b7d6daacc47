#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/render/Texture.h"

namespace orb {

class Node;
class Renderer;
class ShownFrame;

/// An off-screen picture to draw nodes into, at once and at one pixel a point. Needs a GL context.
class RenderTexture {
public:
    /// Starts fully transparent.
    RenderTexture(int width, int height);

    void clear(Color4 color = {});
    /// Draws the node and its children as if its parent had the transform `parentToTexture`.
    void draw(Node& node, const Affine& parentToTexture = {});
    /// With a shown frame, the drawing must end with Renderer::finish().
    void draw(const std::function<void(Renderer&)>& drawing, ShownFrame* shown = nullptr);

    Image read() const;
    /// `area` counts from the bottom left, like any position. What lies outside the texture reads as transparent.
    Image read(Rect area) const;
    Texture* getTexture() const { return m_texture; }

private:
    RefPtr<Texture> m_texture;
    GlHandle m_framebuffer;
    GlHandle m_stencil;
};

}  // namespace orb
