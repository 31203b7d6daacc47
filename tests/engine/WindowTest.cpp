#include "engine/platform/Window.h"

#include <gmock/gmock.h>

#include "engine/input/Listeners.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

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
    WindowTest() { VirtualDisplay::forgetDisplays(); }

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

    const VirtualDisplay display;
    setenv("LIBGL_DRIVERS_PATH", "/no/drivers", true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Window::open("Test window"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("orbvale: OpenGL ES 2 is not available \\([^\n]*\\)\n"));
}

}  // namespace
}  // namespace orb
