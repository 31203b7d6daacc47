#pragma once

#include <array>

/// The least that a match-3 frame can be, in plain GL at 720 x 1280: it clears, then draws a full-screen background, a
/// 720 x 720 board and 81 blended sprites in one call. Needs a current context, with which its objects go.
class BareFrame {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    BareFrame();

    /// Returns when the drawing has finished.
    void draw() const;

private:
    unsigned m_program;
    unsigned m_vertices = 0;
    std::array<unsigned, 3> m_textures{};
};
