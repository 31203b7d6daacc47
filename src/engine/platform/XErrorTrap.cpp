#include "engine/platform/XErrorTrap.h"

// Last: Xlib's macros would clash with names of ours.
#include <SDL_syswm.h>

namespace orb {
namespace {

bool g_trapping = false;
bool g_caught = false;
/// What was there before the trap that lives.
XErrorHandler g_previousHandler = nullptr;
/// Where the trap's handler passes errors on once no trap lives: what was there before it went in.
XErrorHandler g_passOn = nullptr;
/// A handler that was set over the trap's while one lived, and calls it in turn, as SDL's does.
XErrorHandler g_setOver = nullptr;

int noteError(Display* display, XErrorEvent* error) {
    if (g_trapping) {
        g_caught = true;
        return 0;
    }
    // Handlers that call each other in a ring would pass an error round until the stack ran out.
    static bool passing = false;
    if (passing || !g_passOn) return 0;
    passing = true;
    const int result = g_passOn(display, error);
    passing = false;
    return result;
}

}  // namespace

XErrorTrap::XErrorTrap() {
    g_trapping = true;
    g_caught = false;
    g_previousHandler = XSetErrorHandler(noteError);
    // Where the handler before is the trap's own, or one set over it that calls it, errors went where they go now.
    if (g_previousHandler != noteError && g_previousHandler != g_setOver) g_passOn = g_previousHandler;
}

XErrorTrap::~XErrorTrap() {
    g_trapping = false;
    const XErrorHandler current = XSetErrorHandler(g_previousHandler == noteError ? g_passOn : g_previousHandler);
    if (current == noteError) return;
    // One set over the trap's while it lived stays on top.
    XSetErrorHandler(current);
    g_setOver = current;
}

bool XErrorTrap::caughtOn(SDL_Window* window) const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) XSync(info.info.x11.display, False);
    return g_caught;
}

}  // namespace orb
