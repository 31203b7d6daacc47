#include "engine/platform/Window.h"

#include <gmock/gmock.h>

#include <csignal>

#include "engine/input/Listeners.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

/// A shell command that runs beside the test, which waits for it in the end.
class Command {
public:
    explicit Command(const std::string& line) : m_output(popen(line.c_str(), "r")) {}
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    ~Command() { pclose(m_output); }

    int readNumber() {
        int number = -1;
        return std::fscanf(m_output, "%d", &number) == 1 ? number : -1;
    }

private:
    std::FILE* m_output;
};

/// A real X server of 1000 x 688 pixels, which leaves 360 x 640 to the window.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& options = {})
        : m_server("echo $$; exec Xvfb -displayfd 1 -screen 0 1000x688x24 -nolisten tcp -noreset " + options +
                   " 2>/dev/null") {
        setenv("DISPLAY", (':' + std::to_string(m_server.readNumber())).c_str(), 1);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() { kill(m_pid, SIGTERM); }

private:
    Command m_server;
    pid_t m_pid = m_server.readNumber();
};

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
        for (const char* variable : {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "DISPLAY"}) {
            unsetenv(variable);
        }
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

TEST_F(WindowTest, WithoutADisplayOrGlItSaysSoInOneLine) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Window::open("Test window"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "orbvale: there is no display to open the window on\n");

    const VirtualDisplay withoutGl("-extension GLX");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Window::open("Test window"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("orbvale: OpenGL ES 2 is not available \\([^\n]*\\)\n"));
}

}  // namespace
}  // namespace orb
