#include "engine/platform/Window.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/Handle.h"
#include "engine/base/Report.h"
#include "engine/platform/SdlSubsystem.h"
#include "engine/platform/SubBufferCopy.h"
#include "engine/platform/WindowEvents.h"
#include "engine/platform/XErrorTrap.h"
#include "engine/render/GlHandle.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace orb {

struct Window::State {
    ~State() { GlHandle::abandonAll(); }

    SdlSubsystem video{SDL_INIT_VIDEO};
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<void, SDL_GL_DeleteContext> context;
    /// Where the window keeps its pixels from one frame to the next, what they show; otherwise every frame is whole.
    std::optional<ShownFrame> shown;
    std::optional<SubBufferCopy> copy;
};

namespace {

using Seconds = std::chrono::duration<double>;

constexpr std::string_view kOffscreenDriver = "offscreen";
/// Left free for the title bar, whose height is not known until the window is on screen.
constexpr int kDecorationHeight = 48;
constexpr Size kSmallestWindow{180, 320};

std::nullptr_t fail(std::string_view what) {
    report(fmt::format("{} ({})", what, SDL_GetError()));
    return nullptr;
}

void requestGles2(const Application::GlAttributes& wanted) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, wanted.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, wanted.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, wanted.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, wanted.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, wanted.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, wanted.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, wanted.samples);
}

/// Mesa's software rasteriser wakes every one of its threads, one a core unless told otherwise, for each frame that
/// is drawn, however little of it changed, and on a screen that waits for the player each waking costs more of the
/// processor than the pixels that change. Four draw the start popup's frame, drawn nearly whole, in about a step,
/// where three take a fifth longer. The user's own choice stands.
void limitSoftwareThreads() {
    constexpr int kThreads = 4;
    setenv("LP_NUM_THREADS", std::to_string(std::min(kThreads, SDL_GetCPUCount())).c_str(), false);
}

/// Asks EGL to keep the window's pixels across swaps, so that a frame can redraw only what changed. Measured under a
/// virtual display with the software rasteriser, this costs nothing beside the frame, where drawing into a texture of
/// our own would copy the whole frame to the window whenever anything changed.
bool keepPixelsAcrossSwaps() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    EGLint behaviour = 0;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

/// The window with its context, the view's frame size set.
bool openGl(Window::State& state, const std::string& title, Size size, Uint32 flags,
            const Application::GlAttributes& attributes) {
    requestGles2(attributes);
    state.window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                        size.height, SDL_WINDOW_OPENGL | flags));
    if (state.window) state.context.reset(SDL_GL_CreateContext(state.window.get()));
    if (!state.context || !glGetString(GL_VERSION)) {
        state.context.reset();
        state.window.reset();
        return false;
    }
    GlHandle::adoptContext();
    SDL_SetWindowMinimumSize(state.window.get(), kSmallestWindow.width, kSmallestWindow.height);
    director().getView().frameSize = framePixels(state.window.get()).size();
    return true;
}

/// Wayland cannot be reached without the folder that holds its socket, and its library says so on standard error.
bool canReachWayland() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    return (runtimeFolder && *runtimeFolder) || (socket && *socket == '/');
}

/// Unless the user chose one, only the drivers that show something are tried, in SDL's order: without a display SDL
/// would fall back to one that shows nothing.
void chooseDisplayDrivers() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver == kOffscreenDriver || driver == "dummy" || driver == "evdev") continue;
        if (driver == "wayland" && !canReachWayland()) continue;
        drivers += fmt::format("{}{}", drivers.empty() ? "" : ",", driver);
    }
    // An empty list would mean any driver at all.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.empty() ? "none" : drivers.c_str());
}

Size largestWindow() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return director().getVisibleSize();
    return fitFrame({screen.w, screen.h - kDecorationHeight}).size();
}

constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

/// On X11 a frame's changes can go to the screen alone through GLX, where EGL sends the whole window with every
/// swap. SDL takes its choice between the two as its video starts. Where GLX cannot load a GL driver it answers with
/// an X error, and the window goes to EGL instead.
std::unique_ptr<Window::State> openThroughGlx(const std::string& title, const Application::GlAttributes& attributes) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    // Before the state, so that it still catches what the display answers as a failed state closes.
    const XErrorTrap trap;
    auto state = std::make_unique<Window::State>();
    if (!state->video || std::string_view(SDL_GetCurrentVideoDriver()) != "x11" ||
        !openGl(*state, title, largestWindow(), kWindowFlags | SDL_WINDOW_HIDDEN, attributes)) {
        return nullptr;
    }
    state->copy = SubBufferCopy::find(state->window.get());
    if (!state->copy || trap.caughtOn(state->window.get())) return nullptr;
    state->shown.emplace();
    SDL_ShowWindow(state->window.get());
    return state;
}

/// A frame in which nothing changed is neither drawn nor shown.
void present(Window::State& state, Application& application) {
    SDL_Window* window = state.window.get();
    if (state.copy && state.copy->fitWindow()) state.shown->forget();
    const Rect frame = framePixels(window);
    if (frame.size() != director().getView().frameSize) {
        application.applicationScreenSizeChanged(frame.width, frame.height);
    }
    if (!state.shown) {
        director().draw(frame.origin());
    } else if (!director().draw(*state.shown, frame.origin())) {
        return;
    }
    if (!state.copy) return SDL_GL_SwapWindow(window);
    // A frame drawn whole also cleared the bars beside it.
    const std::vector<PixelRect>& redrawn = director().getRedrawn();
    const bool whole = redrawn.size() == 1 && static_cast<float>(redrawn.front().area()) >= frame.width * frame.height;
    if (!state.copy->show(whole ? std::span<const PixelRect>() : redrawn)) state.shown->forget();
}

}  // namespace

Window::Window(std::unique_ptr<State> state) : m_state(std::move(state)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::open(const std::string& title, const Application::GlAttributes& attributes) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    chooseDisplayDrivers();
    // Mesa's warnings about a driver that it cannot load would come before our one line; where GLX cannot load one,
    // it still says so in a line of its own.
    setenv("EGL_LOG_LEVEL", "fatal", false);
    setenv("LIBGL_DEBUG", "quiet", false);
    limitSoftwareThreads();
    if (auto state = openThroughGlx(title, attributes)) return std::make_unique<Window>(std::move(state));
    // EGL, as off screen: a missing driver makes it fail.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    auto state = std::make_unique<State>();
    if (!state->video) {
        report("there is no display to open the window on");
        return nullptr;
    }
    if (!openGl(*state, title, largestWindow(), kWindowFlags, attributes)) return fail("OpenGL ES 2 is not available");
    if (keepPixelsAcrossSwaps()) state->shown.emplace();
    return std::make_unique<Window>(std::move(state));
}

std::unique_ptr<Window> Window::openOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
    // Nobody polls for the quit event that SDL would turn an interrupt into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    limitSoftwareThreads();
    auto state = std::make_unique<State>();
    if (!state->video) return fail("offscreen drawing is not available");
    if (!openGl(*state, {}, director().getVisibleSize(), SDL_WINDOW_HIDDEN, {})) {
        return fail("OpenGL ES 2 is not available");
    }
    return std::make_unique<Window>(std::move(state));
}

void Window::setIcon(const Image& icon) {
    Bytes pixels = withStraightAlpha(icon.pixels);
    const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width, icon.height, 32, 4 * icon.width, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(m_state->window.get(), surface.get());
}

void Window::run(Application& application) {
    WindowEvents events(m_state->window.get(), application);
    SDL_GL_SetSwapInterval(1);
    auto last = std::chrono::steady_clock::now();
    while (!director().isEndRequested()) {
        SDL_Event event;
        if (events.isInBackground()) {
            if (SDL_WaitEvent(&event)) events.handle(event);
            last = std::chrono::steady_clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) events.handle(event);
        if (events.takeExposure() && m_state->shown) m_state->shown->forget();
        const auto now = std::chrono::steady_clock::now();
        if (director().advance(Seconds(now - std::exchange(last, now)).count()) > 0) {
            present(*m_state, application);
        } else {
            std::this_thread::sleep_for(Seconds(director().timeToNextStep()));
        }
    }
}

}  // namespace orb
