#include "engine/platform/Window.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/base/Handle.h"
#include "engine/input/Listeners.h"
#include "engine/nodes/DrawNode.h"
#include "engine/platform/SdlSubsystem.h"
#include "engine/platform/SubBufferCopy.h"
#include "engine/platform/XErrorTrap.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

// Last: Xlib's macros would clash with names of ours.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orb {
namespace {

struct PlainApplication : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
    void applicationScreenSizeChanged(int width, int height) override {
        director().getView().frameSize = {width, height};
    }

    int backgrounds = 0;
    int foregrounds = 0;
};

class WindowTest : public EngineTest {
protected:
    WindowTest() {
        VirtualDisplay::forgetDisplays();
        s_xErrors = 0;
    }

    /// Runs the window while xdotool acts on it and then presses Escape.
    void play(Window& window, const std::string& actions) {
        KeyListener keys;
        keys.onReleased = [](KeyCode key) {
            EXPECT_EQ(key, KeyCode::Back);
            director().requestEnd();
        };
        keys.attach(*m_screen);
        const Command player("xdotool search --sync --onlyvisible --name '^Test window$' " + actions +
                             " windowfocus --sync %1 && xdotool key Escape");
        window.run(m_application);
    }

    /// The copy to the window that was opened last, fitted to it, and the X display and window behind it; no copy
    /// when the window is not drawn through GLX on X11.
    struct ShownCopy {
        std::optional<SubBufferCopy> copy;
        Display* display = nullptr;
        ::Window window = 0;
    };
    static ShownCopy shownCopy() {
        SDL_Window* shown = SDL_GL_GetCurrentWindow();
        std::optional<SubBufferCopy> copy = SubBufferCopy::find(shown);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!copy || !SDL_GetWindowWMInfo(shown, &info)) return {};
        copy->fitWindow();
        return {copy, info.info.x11.display, info.info.x11.window};
    }

    /// An X error handler that only counts, into `s_xErrors`.
    static int countXError(Display* /*display*/, XErrorEvent* /*error*/) {
        ++s_xErrors;
        return 0;
    }

    static inline int s_xErrors = 0;
    PlainApplication m_application;
    Node* m_screen = show(Node::create());
};

TEST_F(WindowTest, TakesRealClicksBetweenItsBarsAndGoesToTheBackground) {
    const VirtualDisplay display;
    const auto window = Window::open("Test window");
    ASSERT_TRUE(window);
    EXPECT_EQ(director().getView().frameSize, Size(360, 640));

    std::vector<Vec2> touches;
    MultiTouchListener finger;
    finger.onEnded = [&](Touches lifted) { touches.push_back(lifted[0]->location); };
    finger.attach(*m_screen);
    ScrollView* list = m_screen->add(ScrollView::create());
    list->setContentSize({720, 640});
    list->setInnerContainerSize({720, 3000});
    const float top = list->getInnerContainerPosition().y;
    // The list fills the lower half. Buttons 4 and 5 turn the wheel away and back: twice back leaves it a notch lower.
    play(*window,
         "windowunmap --sync %1 windowmap --sync %1 windowsize --sync %1 580 320 "
         "mousemove --window %1 100 80 click 1 mousemove --window %1 245 80 click 3 click 1 "
         "mousemove --window %1 245 240 click 4 click 5 click 5");

    EXPECT_THAT(touches, testing::ElementsAre(Vec2(180, 960)));
    EXPECT_EQ(m_application.backgrounds, 1);
    EXPECT_EQ(m_application.foregrounds, 1);
    wait(1);
    EXPECT_GT(list->getInnerContainerPosition().y, top);
}

/// What the display shows at a pixel of a window, counted from its top left.
Color3 shownAt(int window, Vec2 pixel) {
    Display* display = XOpenDisplay(nullptr);
    XImage* image =
        XGetImage(display, window, static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1, AllPlanes, ZPixmap);
    const unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    XCloseDisplay(display);
    constexpr unsigned kByte = 0xff;
    return {static_cast<std::uint8_t>(value >> 16 & kByte), static_cast<std::uint8_t>(value >> 8 & kByte),
            static_cast<std::uint8_t>(value & kByte)};
}

/// Through GLX, which copies only what changed to the display, or through EGL, which swaps the whole window.
class WindowShowsTest : public WindowTest, public testing::WithParamInterface<bool> {
protected:
    ~WindowShowsTest() override { unsetenv("SDL_VIDEO_X11_FORCE_EGL"); }
};

TEST_P(WindowShowsTest, WhatEachFrameChangedAndAllOfItAfterAResize) {
    if (GetParam()) setenv("SDL_VIDEO_X11_FORCE_EGL", "1", 1);
    const VirtualDisplay display;
    const auto window = Window::open("Test window");
    ASSERT_TRUE(window);
    constexpr Color3 kBlue{40, 60, 200};
    constexpr Color3 kRed{220, 30, 30};
    m_screen->add(DrawNode::create())->drawSolidRect({0, 0, 720, 1280}, {kBlue.r, kBlue.g, kBlue.b, kOpaque});
    DrawNode* square = m_screen->add(DrawNode::create());
    square->drawSolidRect({0, 0, 100, 100}, {kRed.r, kRed.g, kRed.b, kOpaque});
    square->setPosition({100, 100});

    int id = -1;
    // The frame fills the window of 360 x 640 at half the design size; resized to 580 x 320, it is a quarter, between
    // bars of 200.
    float scale = 0.5f;
    float left = 0;
    float height = 640;
    std::vector<Color3> seen;
    const auto look = [&](std::initializer_list<Vec2> points) {
        for (const Vec2 point : points) seen.push_back(shownAt(id, {left + point.x * scale, height - point.y * scale}));
    };
    const auto then = [](auto step) { return act::sequence(act::delay(0.5f), act::call([step](Node*) { step(); })); };
    m_screen->runAction(
        act::sequence(then([&] {
                          id = Command("xdotool search --sync --onlyvisible --name '^Test window$'").readNumber();
                          look({{150, 150}, {450, 850}});
                          square->setPosition({400, 800});
                      }),
                      then([&] {
                          look({{150, 150}, {450, 850}});
                          const Command resize(fmt::format("xdotool windowsize --sync {} 580 320", id));
                      }),
                      then([&] {
                          scale = 0.25f;
                          left = 200;
                          height = 320;
                          look({{150, 150}, {450, 850}, {-200, 640}});
                          director().requestEnd();
                      })));
    window->run(m_application);

    EXPECT_THAT(seen, testing::ElementsAre(kRed, kBlue, kBlue, kRed, kBlue, kRed, Color3(kBlack)));
}

INSTANTIATE_TEST_SUITE_P(GlxAndEgl, WindowShowsTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ThroughEgl" : "ThroughGlx"; });

// As the benchmark's games and the driver's runs each open a context of their own in one process. The programs of a
// new context may take the names of the last one's, which held other uniforms.
TEST_F(WindowTest, EachContextInTurnDrawsTheSameFrame) {
    constexpr Color4 kRed{220, 30, 30, kOpaque};
    m_screen->add(DrawNode::create())->drawSolidRect({100, 100, 200, 200}, kRed);
    m_screen->add(LayerColor::create({40, 60, 200, kOpaque}, {50, 50}));
    for (int context = 0; context < 3; ++context) {
        const auto window = Window::openOffscreen();
        ASSERT_TRUE(window);
        const Image frame = director().capture();
        EXPECT_EQ(pixelAt(frame, {150, 150}), kRed) << "in context " << context;
        EXPECT_EQ(pixelAt(frame, {25, 25}), Color4(40, 60, 200, kOpaque)) << "in context " << context;
        EXPECT_EQ(pixelAt(frame, {75, 75}), Color4(0, 0, 0, kOpaque)) << "in context " << context;
    }
}

TEST_F(WindowTest, AnErrorOfAnotherRequestDuringACopyReachesItsOwnHandler) {
    const VirtualDisplay display;
    const auto window = Window::open("Test window");
    ASSERT_TRUE(window);
    auto [copy, x, xWindow] = shownCopy();
    ASSERT_TRUE(copy) << "not through GLX";

    const XErrorHandler previous = XSetErrorHandler(countXError);
    constexpr ::Window kNoSuchWindow = 0x7fffffff;
    XMapWindow(x, kNoSuchWindow);
    EXPECT_TRUE(copy->show()) << "another request's error taken for the copy's";
    XSync(x, False);
    XSetErrorHandler(previous);
    EXPECT_EQ(s_xErrors, 1);
}

TEST_F(WindowTest, AnXErrorIsCaughtWhileTheTrapLivesAndPassedOnOnceItIsGone) {
    constexpr ::Window kNoSuchWindow = 0x7fffffff;
    const VirtualDisplay display;
    const XErrorHandler previous = XSetErrorHandler(countXError);
    {
        std::optional<XErrorTrap> trap(std::in_place);
        // As the window opens, SDL sets a handler of its own over the trap's, which calls the trap's in turn.
        const SdlSubsystem video(SDL_INIT_VIDEO);
        const Handle<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("Test window", 0, 0, 90, 160, 0));
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(window && SDL_GetWindowWMInfo(window.get(), &info));
        Display* x = info.info.x11.display;
        const XErrorHandler sdls = XSetErrorHandler(countXError);
        XSetErrorHandler(sdls);
        const auto raise = [x] {
            XMapWindow(x, kNoSuchWindow);
            XSync(x, False);
        };
        EXPECT_FALSE(trap->caughtOn(window.get()));
        XMapWindow(x, kNoSuchWindow);
        EXPECT_TRUE(trap->caughtOn(window.get()));
        EXPECT_EQ(s_xErrors, 0);

        trap.reset();
        EXPECT_EQ(XSetErrorHandler(sdls), sdls) << "SDL's handler went with the trap";
        raise();
        EXPECT_EQ(s_xErrors, 1) << "the handler before the trap does not get what comes after it";

        // A second window while the video runs: SDL's handler is there, over the trap's, before the trap.
        trap.emplace();
        trap.reset();
        raise();
        EXPECT_EQ(s_xErrors, 2);
    }
    XSetErrorHandler(previous);
}

/// With shared memory, Mesa's GLX waits for the server after each copy; without it, only the copy's own wait brings
/// the server's answer.
class RefusedCopyTest : public WindowTest, public testing::WithParamInterface<bool> {};

TEST_P(RefusedCopyTest, ACopyThatTheServerRefusesIsReportedAndEndsNothing) {
    const VirtualDisplay display(GetParam() ? "" : "-extension MIT-SHM");
    // Installed before SDL opens the display, this also gets what fails once the window has gone, up to its end.
    const XErrorHandler previous = XSetErrorHandler(countXError);
    auto window = Window::open("Test window");
    ASSERT_TRUE(window);
    auto [copy, x, xWindow] = shownCopy();
    ASSERT_TRUE(copy) << "not through GLX";
    EXPECT_TRUE(copy->show());

    XDestroyWindow(x, xWindow);
    XSync(x, False);
    s_xErrors = 0;
    const XErrorHandler found = XSetErrorHandler(countXError);
    XSetErrorHandler(found);
    EXPECT_FALSE(copy->show()) << "a refused copy taken for shown";
    EXPECT_EQ(s_xErrors, 0) << "the copy's refusal reached another handler";
    EXPECT_EQ(XSetErrorHandler(found), found) << "the copy did not put back the handler that it found";
    window.reset();
    XSetErrorHandler(previous);
}

INSTANTIATE_TEST_SUITE_P(SharedMemory, RefusedCopyTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "WithSharedMemory" : "WithoutSharedMemory"; });

TEST(SubBufferCopyTest, AreasCloseTogetherGoOutAsOneCopy) {
    constexpr PixelRect kHint{100, 100, 160, 160};
    constexpr PixelRect kBelow{100, 200, 160, 260};
    constexpr PixelRect kFar{600, 1200, 660, 1260};
    const std::pair<std::vector<PixelRect>, std::vector<PixelRect>> cases[] = {
        {{}, {}},
        {{kHint}, {kHint}},
        {{kHint, kBelow}, {{100, 100, 160, 260}}},
        {{kHint, kFar}, {kHint, kFar}},
        {{kHint, kFar, kBelow}, {{100, 100, 160, 260}, kFar}},
        {{kHint, kHint}, {kHint}},
    };
    for (const auto& [areas, copies] : cases) EXPECT_EQ(SubBufferCopy::gather(areas), copies);
}

// Where GLX cannot load a driver, its X error must not end the process, and its own line comes before ours.
TEST_F(WindowTest, WithoutADisplayOrGlItSaysSoInALine) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Window::open("Test window"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "orbvale: there is no display to open the window on\n");

    const VirtualDisplay display;
    setenv("LIBGL_DRIVERS_PATH", "/no/drivers", true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Window::open("Test window"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("(libGL error: [^\n]*\n)?orbvale: OpenGL ES 2 is not available \\([^\n]*\\)\n"));
}

}  // namespace
}  // namespace orb
