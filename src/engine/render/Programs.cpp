/*
 * Builds GL programs from shader source, either the built-in texts or a pair of files, and keeps
 * them for later calls. Both entry points look in one shared cache first and go through link(),
 * which compiles the two stages and fixes where the vertex attributes lie. A handle that reads as
 * empty marks a program yet to be built in the current context, so programs that went with a lost
 * context are built again when next asked for.
 */
#include "engine/render/Programs.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <array>

#include "engine/base/Immortal.h"
#include "engine/base/Report.h"
#include "engine/base/StringMap.h"
#include "engine/files/Files.h"
#include "engine/render/GlHandle.h"

namespace orb {
namespace {

constexpr std::string_view kVertexSource = R"(
    attribute vec2 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

// Medium precision cannot address the pixels of a large sheet.
constexpr std::string_view kFragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    uniform float u_threshold;
    varying vec4 v_color;
    varying vec2 v_texCoord;
)";

constexpr std::array<std::string_view, 3> kFragmentBodies{
    "gl_FragColor = v_color;",
    "gl_FragColor = v_color * texture2D(u_texture, v_texCoord);",
    "if (v_color.a * texture2D(u_texture, v_texCoord).a <= u_threshold) discard; gl_FragColor = v_color;",
};

struct Programs {
    std::array<GlHandle, kFragmentBodies.size()> stock;
    /// Nothing stands for a pair of files that failed, so that it is not tried again in every frame.
    StringMap<std::optional<GlHandle>> fromFiles;
};

bool compileInto(const GlHandle& program, GlHandle::Kind kind, std::string_view name, std::string_view source) {
    // The handle deletes the shader on return, but GL keeps an attached one alive for as long as
    // the program holds it.
    const GlHandle shader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader.get(), 1, &text, &length);
    glCompileShader(shader.get());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 256> log{};
        glGetShaderInfoLog(shader.get(), log.size(), nullptr, log.data());
        const std::string_view errors = log.data();
        reportBadAsset(name, fmt::format("does not compile: {}", errors.substr(0, errors.find('\n'))));
        return false;
    }
    glAttachShader(program.get(), shader.get());
    return true;
}

std::optional<GlHandle> link(std::string_view vertexName, std::string_view vertexSource, std::string_view fragmentName,
                             std::string_view fragmentSource) {
    GlHandle program(GlHandle::Kind::Program);
    if (!compileInto(program, GlHandle::Kind::VertexShader, vertexName, vertexSource)) return {};
    if (!compileInto(program, GlHandle::Kind::FragmentShader, fragmentName, fragmentSource)) return {};
    // Bindings take effect only at the next link, so they must come before it. The renderer
    // describes its vertices by these locations whatever the program.
    glBindAttribLocation(program.get(), kPositionAttribute, "a_position");
    glBindAttribLocation(program.get(), kColorAttribute, "a_color");
    glBindAttribLocation(program.get(), kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program.get());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &linked);
    if (linked) return program;
    reportBadAsset(fragmentName, fmt::format("does not link with {}", vertexName));
    return {};
}

}  // namespace

unsigned stockProgram(StockProgram program) {
    const auto index = static_cast<std::size_t>(program);
    GlHandle& handle = immortal<Programs>().stock[index];
    if (!handle) {
        const std::string source = fmt::format("{} void main() {{ {} }}", kFragmentHead, kFragmentBodies[index]);
        // A failure leaves the handle empty, so unlike a pair of files it is tried again on the
        // next call.
        handle = link("the stock vertex shader", kVertexSource, "a stock fragment shader", source).value_or(GlHandle());
    }
    return handle.get();
}

unsigned programFromFiles(std::string_view vertexFile, std::string_view fragmentFile) {
    auto& cache = immortal<Programs>().fromFiles;
    auto& program = cache.try_emplace(fmt::format("{}\n{}", vertexFile, fragmentFile), GlHandle()).first->second;
    // Nothing stands for a pair that failed, an empty handle for one new to the cache or lost with
    // its context. Only the latter is built here, so a failure is remembered across contexts too.
    if (program && !*program) {
        const auto vertex = files().read(vertexFile);
        const auto fragment = files().read(fragmentFile);
        program =
            vertex && fragment ? link(vertexFile, asText(*vertex), fragmentFile, asText(*fragment)) : std::nullopt;
    }
    return program ? program->get() : 0;
}

}  // namespace orb
