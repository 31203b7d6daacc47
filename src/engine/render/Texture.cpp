/*
 * Creates GL textures and sends pictures to them. A Texture made without a context has no handle,
 * which is how bind() knows that it still has to upload; either way the texture is bound
 * afterwards.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

namespace orb {
namespace {

std::vector<std::uint16_t> toRgba4444(const Bytes& pixels) {
    std::vector<std::uint16_t> packed(pixels.size() / 4);
    // Shifts in the upper four bits of each byte, so the first byte ends up in the top bits: 0x12,
    // 0x34, 0x56, 0xFF becomes 0x135F.
    for (std::size_t i = 0; i < pixels.size(); ++i) packed[i / 4] = packed[i / 4] << 4 | pixels[i] >> 4;
    return packed;
}

}  // namespace

GlHandle makeBoundTexture(bool smooth) {
    GlHandle texture(GlHandle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.get());
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    return texture;
}

Texture::Texture(Image image, PixelFormat format)
    : m_size(image.width, image.height), m_pending(std::move(image)), m_format(format) {
    if (GlHandle::hasContext()) upload();
}

void Texture::bind() {
    if (!m_handle) return upload();
    glBindTexture(GL_TEXTURE_2D, m_handle.get());
}

void Texture::upload() {
    m_handle = makeBoundTexture(true);
    const Image image = std::exchange(m_pending, {});
    const auto send = [this](GLenum type, GLint alignment, const void* pixels) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_size.width, m_size.height, 0, GL_RGBA, type, pixels);
    };
    if (m_format == PixelFormat::Rgba4444) {
        // A row of three 16-bit pixels takes 6 bytes. With an alignment of 4, GL would look for
        // the next row at byte 8.
        send(GL_UNSIGNED_SHORT_4_4_4_4, 2, toRgba4444(image.pixels).data());
    } else {
        send(GL_UNSIGNED_BYTE, 4, image.pixels.data());
    }
}

}  // namespace orb
