#pragma once

#include <SDL.h>

#include <utility>

#include "engine/base/Geometry.h"
#include "engine/platform/Application.h"

namespace orb {

/// The largest rectangle of the design's shape in the middle of an area, in whole units.
Rect fitFrame(Size area);
/// The window's GL drawable, in pixels.
Size drawablePixels(SDL_Window* window);
/// Where the game is drawn in the window, in pixels.
Rect framePixels(SDL_Window* window);

/// Turns SDL's events into the engine's input and the application's callbacks.
class WindowEvents {
public:
    WindowEvents(SDL_Window* window, Application& application) : m_window(window), m_application(application) {}

    void handle(const SDL_Event& event);
    bool isInBackground() const { return m_inBackground; }
    /// Whether the window's pixels may have been lost or resized since the last call.
    bool takeExposure() { return std::exchange(m_exposed, false); }

private:
    Size windowSize() const;
    Vec2 toDesign(Vec2 windowPoint) const;
    void onMouse(const SDL_Event& event);
    void onFinger(const SDL_TouchFingerEvent& finger);
    void onWindow(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);

    SDL_Window* m_window;
    Application& m_application;
    bool m_inBackground = false;
    bool m_exposed = false;
};

}  // namespace orb
