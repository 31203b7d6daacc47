#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/base/Immortal.h"
#include "engine/render/Programs.h"

namespace orb {
namespace {

constexpr std::size_t kMaxQuads = 2048;
constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr int kStencilBits = 8;

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void setUniform(GLint location, int value) {
    glUniform1i(location, value);
}

void setUniform(GLint location, float value) {
    glUniform1f(location, value);
}

void setUniform(GLint location, Vec2 value) {
    glUniform2f(location, value.x, value.y);
}

/// Column by column.
std::array<float, 16> projection(const Renderer::Target& target) {
    const float up = target.upsideDown ? -1 : 1;
    const float x = 2 / target.size.width;
    const float y = 2 * up / target.size.height;
    return {x, 0, 0, 0, 0, y, 0, 0, 0, 0, 1, 0, -1, -up, 0, 1};
}

void describeAttribute(VertexAttribute attribute, GLint size, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

/// What is kept from one pass to the next.
struct Renderer::Buffers {
    void bind() {
        if (!indexBuffer) create();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.get());
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.get());
        describeAttribute(kPositionAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        describeAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
        describeAttribute(kTexCoordAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texCoord));
    }

    void create() {
        std::vector<GLushort> indices;
        for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
            for (const int corner : kQuadIndices) indices.push_back(4 * quad + corner);
        }
        vertexBuffer = GlHandle(GlHandle::Kind::Buffer);
        indexBuffer = GlHandle(GlHandle::Kind::Buffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.get());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    }

    GlHandle vertexBuffer;
    GlHandle indexBuffer;
    std::vector<Vertex> vertices;
};

Renderer::Renderer(const Target& target)
    : m_target(target), m_buffers(immortal<Buffers>()), m_visible(Vec2{}, target.size) {
    glViewport(target.pixels.x, target.pixels.y, target.pixels.width, target.pixels.height);
    glDisable(GL_DITHER);
    m_buffers.bind();
}

void Renderer::clear(Color4 color) {
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::drawRect(const Affine& toWorld, const Rect& place, Color4 color, Material material, const Rect& source) {
    if (color == Color4{} || m_visible.intersection(toWorld.bounds(place)).size().empty()) return;
    const Size sheet = material.texture ? material.texture->getSize() : Size(1, 1);
    const float left = source.x / sheet.width;
    const float right = source.maxX() / sheet.width;
    const float top = source.y / sheet.height;
    const float bottom = source.maxY() / sheet.height;
    add(material, {{{toWorld({place.x, place.y}), {left, bottom}, color},
                    {toWorld({place.maxX(), place.y}), {right, bottom}, color},
                    {toWorld({place.maxX(), place.maxY()}), {right, top}, color},
                    {toWorld({place.x, place.maxY()}), {left, top}, color}}});
}

void Renderer::drawQuad(const Affine& toWorld, const std::array<Vec2, 4>& corners, Color4 color) {
    if (color == Color4{}) return;
    std::array<Vertex, 4> quad;
    std::ranges::transform(corners, quad.begin(), [&](Vec2 corner) { return Vertex{toWorld(corner), {}, color}; });
    add({}, quad);
}

Affine Renderer::snapped(Affine toWorld, Vec2 corner) const {
    const Vec2 pixel = toWorld(corner) * getDensity();
    toWorld.origin += (Vec2(std::round(pixel.x), std::round(pixel.y)) - pixel) / getDensity();
    return toWorld;
}

void Renderer::add(const Material& material, const std::array<Vertex, 4>& quad) {
    // Blending means nothing to a stencil, so it must not split a stencil's batch. An unblended picture has no
    // transparency, so it covers its whole rectangle and needs no sampling.
    const bool sampled = m_stencilPass && m_stencilPass->alphaThreshold && material.blend != Blend::None;
    const Material wanted = m_stencilPass ? Material{sampled ? material.texture : nullptr} : material;
    if (wanted != m_material || m_buffers.vertices.size() == 4 * kMaxQuads) flush();
    m_material = wanted;
    m_buffers.vertices.insert(m_buffers.vertices.end(), quad.begin(), quad.end());
}

void Renderer::flush() {
    std::vector<Vertex>& vertices = m_buffers.vertices;
    if (vertices.empty()) return;
    if (m_stencilPass && !m_stencilPass->cleared) beginStencilWrites();
    if (m_material.texture) m_material.texture->bind();
    useProgram();
    applyBlend();
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, vertices.size() / 4 * kQuadIndices.size(), GL_UNSIGNED_SHORT, nullptr);
    vertices.clear();
    ++m_drawCalls;
}

void Renderer::useProgram() {
    const Shader* shader = m_material.shader;
    const bool sampled = m_material.texture && (!m_stencilPass || m_stencilPass->alphaThreshold);
    const StockProgram stock = !sampled        ? StockProgram::Solid
                               : m_stencilPass ? StockProgram::AlphaTested
                                               : StockProgram::Textured;
    const GLuint custom = shader ? programFromFiles(shader->m_vertexFile, shader->m_fragmentFile) : 0;
    const GLuint program = custom ? custom : stockProgram(stock);
    glUseProgram(program);

    glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE, projection(m_target).data());
    if (stock == StockProgram::AlphaTested) {
        setUniform(glGetUniformLocation(program, "u_threshold"), m_stencilPass->alphaThreshold.value_or(0));
    }
    if (!custom) return;
    for (const auto& [name, uniform] : shader->m_uniforms) {
        const GLint location = glGetUniformLocation(program, name.c_str());
        std::visit([location](auto value) { setUniform(location, value); }, uniform);
    }
}

void Renderer::applyBlend() const {
    setEnabled(GL_BLEND, m_material.blend != Blend::None && !m_stencilPass);
    glBlendFunc(GL_ONE, m_material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::clipToRect(const Affine& toWorld, const Rect& window, const Drawing& content) {
    if (!toWorld.isAxisAligned()) {
        return clipToStencil([&] { drawRect(toWorld, window, premultiplied(kWhite, kOpaque)); }, {}, content);
    }
    const Rect outer = m_visible;
    const Rect inner = outer.intersection(toWorld.bounds(window));
    if (inner.size().empty()) return;
    if (inner == outer) return content();
    const auto show = [this](const Rect& area) {
        flush();
        m_visible = area;
        applyScissor();
    };
    show(inner);
    content();
    show(outer);
}

void Renderer::applyScissor() const {
    const Rect& pixels = m_target.pixels;
    const Size& size = m_target.size;
    const bool upsideDown = m_target.upsideDown;
    const auto column = [&](float x) { return std::lround(pixels.x + x * pixels.width / size.width); };
    const auto row = [&](float y) {
        return std::lround(pixels.y + (upsideDown ? size.height - y : y) * pixels.height / size.height);
    };
    const long left = column(m_visible.x);
    const long low = row(upsideDown ? m_visible.maxY() : m_visible.y);
    const long high = row(upsideDown ? m_visible.y : m_visible.maxY());
    setEnabled(GL_SCISSOR_TEST, m_visible != Rect(Vec2{}, size));
    glScissor(left, low, column(m_visible.maxX()) - left, high - low);
}

// Each level of nesting has one bit of the stencil, and content shows where the bits of all open levels are set.
void Renderer::clipToStencil(const Drawing& stencil, std::optional<float> alphaThreshold, const Drawing& content) {
    if (m_stencilPass || m_stencilDepth == kStencilBits) return content();
    flush();
    m_stencilPass = {alphaThreshold};
    stencil();
    flush();
    const bool anythingShows = m_stencilPass->cleared;
    m_stencilPass.reset();
    if (!anythingShows) return;

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ++m_stencilDepth;
    applyStencilTest();
    content();
    flush();
    --m_stencilDepth;
    applyStencilTest();
}

void Renderer::beginStencilWrites() {
    const GLuint bit = 1u << m_stencilDepth;
    // A clear of all bits and all pixels is much the fastest, and the outermost level can afford it.
    glStencilMask(m_stencilDepth == 0 ? ~0u : bit);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT | (m_stencilDepth == 0 ? GL_DEPTH_BUFFER_BIT : 0));
    applyScissor();

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, bit, bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    if (m_stencilPass) m_stencilPass->cleared = true;
}

void Renderer::applyStencilTest() const {
    const GLuint openLevels = (1u << m_stencilDepth) - 1;
    setEnabled(GL_STENCIL_TEST, openLevels != 0);
    glStencilFunc(GL_EQUAL, openLevels, openLevels);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace orb
