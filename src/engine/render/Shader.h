#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Revision.h"

namespace orb {

/// A GLSL ES 1.00 program with its own uniform values. Shaders of the same two files share one compiled program.
///
/// It is given `attribute vec2 a_position` (location 0, in design coordinates), `attribute vec4 a_color` (1,
/// premultiplied), `attribute vec2 a_texCoord` (2), `uniform mat4 u_projection` and `uniform sampler2D u_texture`
/// (premultiplied). One that does not load or compile is reported, and its sprites look as they would without it.
class Shader : public Ref {
public:
    using Uniform = std::variant<int, float, Vec2>;

    Shader(std::string_view vertexFile, std::string_view fragmentFile);
    static RefPtr<Shader> create(std::string_view vertexFile, std::string_view fragmentFile) {
        return makeRef<Shader>(vertexFile, fragmentFile);
    }

    void setUniform(std::string_view name, Uniform value);
    /// Null if it was never set.
    const Uniform* getUniform(std::string_view name) const;
    /// Changes whenever a uniform's value does.
    std::uint64_t getRevision() const { return m_revision; }

private:
    friend class Renderer;

    std::string m_vertexFile;
    std::string m_fragmentFile;
    std::vector<std::pair<std::string, Uniform>> m_uniforms;
    std::uint64_t m_revision = newRevision();
};

}  // namespace orb
