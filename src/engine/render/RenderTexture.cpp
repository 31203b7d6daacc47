/*
 * Draws into a texture through a framebuffer that has the texture as its colour and a renderbuffer
 * as its stencil, and reads the pixels back. Each operation binds the framebuffer for its own
 * duration and then puts back the one bound before, so a drawing may itself draw into another of
 * these textures and carry on afterwards.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace orb {
namespace {

class FramebufferBinding {
public:
    explicit FramebufferBinding(const GlHandle& framebuffer) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
    }
    FramebufferBinding(const FramebufferBinding&) = delete;
    FramebufferBinding& operator=(const FramebufferBinding&) = delete;
    ~FramebufferBinding() { glBindFramebuffer(GL_FRAMEBUFFER, m_previous); }

private:
    GLint m_previous = 0;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : m_texture(makeRef<Texture>(std::max(1, width), std::max(1, height))),
      m_framebuffer(GlHandle::Kind::Framebuffer),
      m_stencil(GlHandle::Kind::Renderbuffer) {
    const FramebufferBinding binding(m_framebuffer);
    m_texture->bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->getName(), 0);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil.get());
    // As large as the texture, since GLES2 wants all attachments of one size. The renderer spends
    // one of the eight bits on each level of nested clipping.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, m_texture->getSize().width, m_texture->getSize().height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil.get());
    clear();
}

void RenderTexture::clear(Color4 color) {
    draw([color](Renderer& renderer) { renderer.clear(color); });
}

void RenderTexture::draw(Node& node, const Affine& parentToTexture) {
    draw([&](Renderer& renderer) { node.visit(renderer, parentToTexture); });
}

void RenderTexture::draw(const std::function<void(Renderer&)>& drawing, ShownFrame* shown) {
    const FramebufferBinding binding(m_framebuffer);
    const Size size = m_texture->getSize();
    m_texture->touch();
    // Upside down, so that the picture's top lands in the texture's first row, which read() relies
    // on.
    Renderer renderer({.pixels = {Vec2{}, size}, .size = size, .upsideDown = true}, shown);
    drawing(renderer);
}

Image RenderTexture::read() const {
    return read({Vec2{}, m_texture->getSize()});
}

Image RenderTexture::read(Rect area) const {
    const FramebufferBinding binding(m_framebuffer);
    Image image(std::max(0.0f, area.width), std::max(0.0f, area.height));
    // Rows count from the picture's top: in a texture 100 high, an area at y 10 and 20 high starts
    // at row 100 - 10 - 20 = 70.
    const int top = static_cast<int>(m_texture->getSize().height - std::floor(area.y)) - image.height;
    if (image.pixels.empty()) return image;
    glReadPixels(std::floor(area.x), top, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace orb
