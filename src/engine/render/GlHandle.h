#pragma once

#include <utility>

namespace orb {

/// Owns one GL object. An object that outlives its context has gone with it, and its handle reads as empty.
class GlHandle {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, Program, VertexShader, FragmentShader };

    GlHandle() = default;
    explicit GlHandle(Kind kind);
    GlHandle(GlHandle&& other) noexcept { swap(other); }
    GlHandle& operator=(GlHandle other) noexcept {
        swap(other);
        return *this;
    }
    ~GlHandle();

    unsigned get() const { return m_context == s_context ? m_name : 0; }
    explicit operator bool() const { return get() != 0; }

    /// To be called when a GL context has been made current.
    static void adoptContext() { s_hasContext = true; }
    /// To be called when the GL context is destroyed.
    static void abandonAll() {
        ++s_context;
        s_hasContext = false;
    }
    static bool hasContext() { return s_hasContext; }

private:
    void swap(GlHandle& other) noexcept {
        std::swap(m_kind, other.m_kind);
        std::swap(m_name, other.m_name);
        std::swap(m_context, other.m_context);
    }

    static inline unsigned s_context = 0;
    static inline bool s_hasContext = false;

    Kind m_kind = Kind::Texture;
    unsigned m_name = 0;
    unsigned m_context = s_context;
};

}  // namespace orb
