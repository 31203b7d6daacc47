#include "engine/platform/XErrorTrap.h"

// Last: Xlib's macros would clash with names of ours.
#include <SDL_syswm.h>

namespace orb {
namespace {

bool g_caught = false;
XErrorHandler g_previousHandler = nullptr;

int noteError(Display* /*display*/, XErrorEvent* /*error*/) {
    g_caught = true;
    return 0;
}

}  // namespace

XErrorTrap::XErrorTrap() {
    g_caught = false;
    g_previousHandler = XSetErrorHandler(noteError);
}

XErrorTrap::~XErrorTrap() {
    XSetErrorHandler(g_previousHandler);
}

bool XErrorTrap::caughtOn(SDL_Window* window) const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) XSync(info.info.x11.display, False);
    return g_caught;
}

}  // namespace orb
