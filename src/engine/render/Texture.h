#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/image/Image.h"
#include "engine/render/GlHandle.h"

namespace orb {

enum class PixelFormat { Rgba8888, Rgba4444 };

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

private:
    void upload();

    Size m_size;
    Image m_pending;
    PixelFormat m_format = PixelFormat::Rgba8888;
    GlHandle m_handle;
};

}  // namespace orb
