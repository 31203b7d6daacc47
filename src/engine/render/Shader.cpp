/*
 * Keeps uniforms as a short list of names and values. A new revision is taken only when a value
 * really differs, so setting the same value again does not make a frame look changed.
 */
#include "engine/render/Shader.h"

namespace orb {

Shader::Shader(std::string_view vertexFile, std::string_view fragmentFile)
    : m_vertexFile(vertexFile), m_fragmentFile(fragmentFile) {}

void Shader::setUniform(std::string_view name, Uniform value) {
    const Uniform* old = getUniform(name);
    if (old && *old == value) return;
    m_revision = newRevision();
    // Erasing can move entries, so `old` is not to be used from here on.
    std::erase_if(m_uniforms, [name](const auto& uniform) { return uniform.first == name; });
    m_uniforms.emplace_back(name, value);
}

const Shader::Uniform* Shader::getUniform(std::string_view name) const {
    const auto found = std::ranges::find_if(m_uniforms, [name](const auto& uniform) { return uniform.first == name; });
    return found != m_uniforms.end() ? &found->second : nullptr;
}

}  // namespace orb
