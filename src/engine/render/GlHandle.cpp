/*
 * Makes the GL object of a given kind and later deletes it with the call that matches, so a handle
 * must keep the kind it was made with.
 */
#include "engine/render/GlHandle.h"

#include <GLES2/gl2.h>

namespace orb {

GlHandle::GlHandle(Kind kind) : m_kind(kind) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &m_name); break;
        case Kind::Buffer: glGenBuffers(1, &m_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
        case Kind::Program: m_name = glCreateProgram(); break;
        case Kind::VertexShader: m_name = glCreateShader(GL_VERTEX_SHADER); break;
        case Kind::FragmentShader: m_name = glCreateShader(GL_FRAGMENT_SHADER); break;
    }
}

GlHandle::~GlHandle() {
    // Empty for a handle that was moved from or whose context is gone. In the second case the old
    // name may by now belong to an object of the new context, which a delete would destroy.
    if (!*this) return;
    switch (m_kind) {
        case Kind::Texture: glDeleteTextures(1, &m_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &m_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
        case Kind::Program: glDeleteProgram(m_name); break;
        case Kind::VertexShader:
        case Kind::FragmentShader: glDeleteShader(m_name); break;
    }
}

}  // namespace orb
