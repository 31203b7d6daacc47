#include "engine/platform/SubBufferCopy.h"

#include <EGL/egl.h>

#include <climits>
#include <string_view>

#include "engine/platform/WindowEvents.h"

// Last: Xlib's macros would clash with names of ours.
#include <SDL_syswm.h>

namespace orb {
namespace {

/// In about the time of the round trip that each copy waits for, the display copies this many pixels.
constexpr long kCopySlack = 128 * 128;

bool g_refused = false;
/// The serials of the copies' requests, from the first to just past the last.
unsigned long g_firstCopy = 0;
unsigned long g_pastCopies = 0;
XErrorHandler g_previousHandler = nullptr;

/// An error of any other request goes to the handler that was there before.
int noteRefusal(Display* display, XErrorEvent* error) {
    if (error->serial < g_firstCopy || error->serial >= g_pastCopies) {
        return g_previousHandler ? g_previousHandler(display, error) : 0;
    }
    g_refused = true;
    return 0;
}

}  // namespace

std::optional<SubBufferCopy> SubBufferCopy::find(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (eglGetCurrentContext() != EGL_NO_CONTEXT || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    using QueryExtensions = const char* (*)(Display*, int);
    const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    Display* display = info.info.x11.display;
    const char* extensions = query ? query(display, DefaultScreen(display)) : nullptr;
    if (!extensions || std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) {
        return std::nullopt;
    }
    SubBufferCopy copy;
    copy.m_window = window;
    copy.m_display = display;
    copy.m_drawable = info.info.x11.window;
    copy.m_copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!copy.m_copy) return std::nullopt;
    return copy;
}

// The software rasteriser learns the window's size only at a swap.
bool SubBufferCopy::fitWindow() {
    const Size size = drawablePixels(m_window);
    if (size == m_size) return false;
    SDL_GL_SwapWindow(m_window);
    m_size = size;
    return true;
}

// A window resized between fitWindow() and the copy gets a copy that does not fit its buffer, and Xlib's own handler
// would end the process over it. The errors are told apart by their requests' serials, so that only the copies' are
// taken for a refusal; the round trip after the last copy makes sure that theirs have come.
bool SubBufferCopy::show(std::span<const PixelRect> areas) {
    auto* display = static_cast<Display*>(m_display);
    const PixelRect window{.right = static_cast<int>(m_size.width), .top = static_cast<int>(m_size.height)};
    g_refused = false;
    g_firstCopy = NextRequest(display);
    g_pastCopies = ULONG_MAX;
    g_previousHandler = XSetErrorHandler(noteRefusal);
    for (const PixelRect& area : areas.empty() ? std::vector{window} : gather(areas)) {
        const PixelRect shown = area.intersection(window);
        if (shown.empty()) continue;
        m_copy(display, m_drawable, shown.left, shown.bottom, shown.right - shown.left, shown.top - shown.bottom);
    }
    g_pastCopies = NextRequest(display);
    // Through shared memory, Mesa's GLX waits for the server after each copy, and the copies' errors come in that
    // wait; otherwise one round trip of our own brings them.
    if (LastKnownRequestProcessed(display) + 1 < g_pastCopies) XSync(display, False);
    XSetErrorHandler(g_previousHandler);
    if (g_refused) m_size = {};
    return !g_refused;
}

std::vector<PixelRect> SubBufferCopy::gather(std::span<const PixelRect> areas) {
    std::vector<PixelRect> copies(areas.begin(), areas.end());
    for (bool joined = true; joined && copies.size() > 1;) {
        auto best = std::pair(copies.begin(), copies.begin() + 1);
        for (auto one = copies.begin(); one != copies.end(); ++one) {
            for (auto other = one + 1; other != copies.end(); ++other) {
                if (waste(*one, *other) < waste(*best.first, *best.second)) best = {one, other};
            }
        }
        joined = waste(*best.first, *best.second) <= kCopySlack;
        if (!joined) continue;
        *best.first = best.first->united(*best.second);
        copies.erase(best.second);
    }
    return copies;
}

}  // namespace orb
