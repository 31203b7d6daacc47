#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/image/Image.h"
#include "engine/render/GlHandle.h"
#include "engine/render/Revision.h"

namespace orb {

enum class PixelFormat { Rgba8888, Rgba4444 };

/// A new texture, bound, that is clamped at its edges and blends its nearest texels or, not smooth, takes the nearest.
GlHandle makeBoundTexture(bool smooth);

/// A picture for the renderer. It goes to GL at once when there is a context, and keeps no copy of its pixels then;
/// without one, it keeps them until it is first drawn, so that making one needs no GL context.
class Texture : public Ref {
public:
    explicit Texture(Image image, PixelFormat format = PixelFormat::Rgba8888);
    /// With undefined content, to be drawn into.
    Texture(int width, int height) : m_size(width, height) {}

    Size getSize() const { return m_size; }
    void bind();
    unsigned getName() const { return m_handle.get(); }
    /// Changes whenever the pixels do.
    std::uint64_t getRevision() const { return m_revision; }
    /// Says that something was drawn into it.
    void touch() { m_revision = newRevision(); }

private:
    void upload();

    Size m_size;
    Image m_pending;
    PixelFormat m_format = PixelFormat::Rgba8888;
    GlHandle m_handle;
    std::uint64_t m_revision = newRevision();
};

}  // namespace orb
