#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Damage.h"

namespace orb {

/// Shows a frame by copying only the rectangles that it redrew from the back buffer to the window, where GLX can (an
/// extension of Mesa's, which all of its drivers offer). The back buffer is never swapped but to take a new size, so
/// it keeps its pixels.
class SubBufferCopy {
public:
    /// Of a window whose current context was made through GLX.
    static std::optional<SubBufferCopy> find(SDL_Window* window);

    /// Before a frame is drawn: true if the back buffer had to take the window's new size, which loses its pixels.
    bool fitWindow();
    /// The areas count in the window's pixels from its lower left; with none, the whole window. False if the display
    /// refused them, and the next frame must then be drawn whole.
    bool show(std::span<const PixelRect> areas = {});
    /// The areas to copy: each copy waits for the display to answer, so areas close enough are joined into one.
    static std::vector<PixelRect> gather(std::span<const PixelRect> areas);

private:
    using Copy = void (*)(void* display, unsigned long drawable, int left, int bottom, int width, int height);

    SDL_Window* m_window = nullptr;
    void* m_display = nullptr;
    unsigned long m_drawable = 0;
    Copy m_copy = nullptr;
    /// Of the back buffer, as the last swap left it.
    Size m_size;
};

}  // namespace orb
