#include "engine/platform/XErrorTrap.h"

// Last: Xlib's macros would clash with names of ours.
#include <SDL_syswm.h>

namespace orb {
namespace {

bool g_trapping = false;
bool g_caught = false;
XErrorHandler g_previousHandler = nullptr;

int noteError(Display* display, XErrorEvent* error) {
    if (!g_trapping) return g_previousHandler ? g_previousHandler(display, error) : 0;
    g_caught = true;
    return 0;
}

}  // namespace

XErrorTrap::XErrorTrap() {
    g_trapping = true;
    g_caught = false;
    // A handler over an earlier trap's may have put that one back as it went.
    const XErrorHandler previous = XSetErrorHandler(noteError);
    if (previous != noteError) g_previousHandler = previous;
}

XErrorTrap::~XErrorTrap() {
    g_trapping = false;
    const XErrorHandler current = XSetErrorHandler(g_previousHandler);
    if (current != noteError) XSetErrorHandler(current);
}

bool XErrorTrap::caughtOn(SDL_Window* window) const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) XSync(info.info.x11.display, False);
    return g_caught;
}

}  // namespace orb
