/*
 * Draws one fixed picture as three passes over a single vertex buffer. The constructor fills a
 * texture for each pass and lays the quads down in the order of kPasses; draw() walks the same
 * table to find where each pass begins. The quads added must therefore match the table's counts
 * and order, or a pass would draw another's vertices with its own texture.
 */
#include "BareFrame.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace {

constexpr int kCell = 80;
constexpr int kCellsASide = 9;
constexpr int kBoardSide = kCell * kCellsASide;
// Counted upwards from the lower edge, as GL does: the board covers rows 142 to 862 of 1280.
constexpr int kBoardBottom = 142;
constexpr int kQuadVertices = 6;

struct Pass {
    int textureWidth;
    int textureHeight;
    int quads;
    bool blended;
};

constexpr std::array<Pass, 3> kPasses{{{BareFrame::kWidth, BareFrame::kHeight, 1, false},
                                       {kBoardSide, kBoardSide, 1, true},
                                       {kCell, kCell, kCellsASide* kCellsASide, true}}};

void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

GLuint makeProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER,
                 "attribute vec4 corner; varying vec2 uv;"
                 "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; }");
    attachShader(program, GL_FRAGMENT_SHADER,
                 "precision highp float; uniform sampler2D picture; varying vec2 uv;"
                 "void main() { gl_FragColor = texture2D(picture, uv); }");
    // A location takes effect only at the next link, so this comes before it. draw() feeds the
    // corners to attribute 0 without asking.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    return program;
}

void fillTexture(GLuint texture, int width, int height) {
    std::vector<std::uint32_t> pixels(width * height);
    // On a little-endian machine the top byte is alpha, here 192 of 255, so blending has real
    // mixing to do. The largest texture has 921,600 pixels, fewer than 2^24, so the count never
    // spills into alpha.
    std::iota(pixels.begin(), pixels.end(), 0xc0000000);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter wants mipmaps; with level 0 alone the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // GL ES 2 requires clamping for sizes that are not powers of two, such as 720 or 80.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void addQuad(std::vector<float>& vertices, float x, float y, float width, float height) {
    for (const auto [u, v] : {std::array{0.f, 0.f}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        // Pixels to clip space: x = 0 gives -1 and x = 720 gives 1; y = 142 gives about -0.78.
        const float left = 2 * (x + u * width) / BareFrame::kWidth - 1;
        const float bottom = 2 * (y + v * height) / BareFrame::kHeight - 1;
        vertices.insert(vertices.end(), {left, bottom, u, v});
    }
}

}  // namespace

BareFrame::BareFrame() : m_program(makeProgram()) {
    glGenTextures(m_textures.size(), m_textures.data());
    for (std::size_t i = 0; i < kPasses.size(); ++i) {
        fillTexture(m_textures[i], kPasses[i].textureWidth, kPasses[i].textureHeight);
    }

    std::vector<float> vertices;
    addQuad(vertices, 0, 0, kWidth, kHeight);
    addQuad(vertices, 0, kBoardBottom, kBoardSide, kBoardSide);
    for (int y = 0; y < kBoardSide; y += kCell) {
        for (int x = 0; x < kBoardSide; x += kCell) addQuad(vertices, x, kBoardBottom + y, kCell, kCell);
    }
    glGenBuffers(1, &m_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(), GL_STATIC_DRAW);
}

void BareFrame::draw() const {
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(m_program);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glEnableVertexAttribArray(0);
    // The null pointer means offset 0 in the bound buffer, so the buffer must be bound first.
    // Stride 0 means tightly packed groups of four floats.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int first = 0;
    for (std::size_t i = 0; i < kPasses.size(); ++i) {
        kPasses[i].blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, m_textures[i]);
        // The passes start at vertices 0, 6 and 12, and the last takes 486 vertices in one call.
        glDrawArrays(GL_TRIANGLES, first, kPasses[i].quads * kQuadVertices);
        first += kPasses[i].quads * kQuadVertices;
    }
    glFinish();
}
