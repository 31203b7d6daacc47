#pragma once

#include <SDL.h>

namespace orb {

/// While one lives, an X error marks it instead of going to the handler before it, which for Xlib's own would end the
/// process. A handler set over the trap's while it lives, as SDL's own is when its video starts, may still call the
/// trap's once it is gone, which then passes the error on to the handler before.
class XErrorTrap {
public:
    XErrorTrap();
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    /// Once the window's display has answered every request sent to it so far: whether any of them was an error.
    bool caughtOn(SDL_Window* window) const;
};

}  // namespace orb
