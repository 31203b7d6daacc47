/*
 * Puts the real engine under a test's control. The constructor points the shared engine objects at
 * the test's own folders, and the destructor shuts them down so that the next test in the process
 * starts afresh. In between, time passes only through step(), on which wait(), runUntil() and the
 * touch helpers are built, so a test advances by frames and not by real time.
 */
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Report.h"
#include "engine/files/Files.h"
#include "engine/files/Preferences.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/Window.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace orb {

Image solidImage(int width, int height, Color4 color) {
    Image image(width, height);
    // Images hold premultiplied pixels, so a translucent color is converted once here and its four
    // bytes are then copied throughout.
    const Color4 pixel = premultiplied(color.rgb(), color.a);
    for (std::size_t i = 0; i < image.pixels.size(); i += sizeof pixel) {
        std::memcpy(&image.pixels[i], &pixel, sizeof pixel);
    }
    return image;
}

Color4 pixelAt(const Image& image, Vec2 position) {
    // Image rows count from the top, positions from the bottom: at height 10, y = 0 reads row 9
    // and y = 9.5 reads row 0. A y equal to the height would be outside the image.
    const std::uint8_t* pixel = image.at(position.x, image.height - 1 - static_cast<int>(position.y));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

EngineTest::EngineTest() {
    files().setRoots({m_assets.path(), builtAssetFolder()});
    files().setWritableFolder(m_data.path());
    director().getView() = {};
}

EngineTest::~EngineTest() {
    // The scene goes first, while the audio and preferences that its nodes may use are still up.
    // The temporary folders are members and go after this body, so nothing is unloaded from a
    // deleted folder.
    director().end();
    audio().end();
    audio().setEffectObserver(nullptr);
    preferences().unload();
    fixWallClock({});
    // A failure added here still counts, because GoogleTest destroys the fixture before it closes
    // the test's result.
    for (const std::string& name : takeBadAssets()) ADD_FAILURE() << "Missing or damaged asset: " << name;
}

void EngineTest::needGl() {
    // Never closed, since GL objects that statics hold may die after any owner of the context would.
    static const Window* const kWindow = Window::openOffscreen().release();
    // The window is opened once and its result kept, so if that failed, later calls fail as well
    // without another try.
    ASSERT_NE(kWindow, nullptr);
}

void EngineTest::step(int steps) {
    for (int i = 0; i < steps; ++i) {
        // Loading ends at the same step in every run this way, however slow the loader thread is.
        textures().waitForLoader();
        director().step();
    }
}

void EngineTest::wait(float seconds) {
    // Rounded, since the division may land just below a whole number and cutting it off would lose
    // a step.
    step(std::lround(seconds / kFrameTime));
}

bool EngineTest::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first step and again after the last: with two steps
    // allowed it is checked three times, and if it already holds no step is run.
    for (long left = std::lround(seconds / kFrameTime); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void EngineTest::finishRequests() {
    EXPECT_TRUE(runUntil([] {
        // Waiting brings the transfers in; the step that follows an unmet condition lets their
        // callbacks run, which may start further requests for the next round.
        http().waitForTransfers();
        return http().pending() == 0;
    }));
}

void EngineTest::tap(Vec2 location) {
    input().touchBegan(location);
    step();
    input().touchEnded(location);
    step();
}

void EngineTest::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 8;
    constexpr int kRestingSteps = 12;
    input().touchBegan(from);
    // Going from x = 0 to x = 80, the finger is at 10, 20 and so on up to 80, with a step before
    // each move.
    for (int i = 1; i <= kMoves; ++i) {
        step();
        input().touchMoved(from + (to - from) * i / kMoves);
    }
    // The finger lies still for these steps, so that the release does not carry the speed of the
    // drag.
    step(kRestingSteps);
    input().touchEnded(to);
    step();
}

void EngineTest::pressBack() {
    input().keyPressed(KeyCode::Back);
    input().keyReleased(KeyCode::Back);
    step();
}

Image EngineTest::capture() {
    needGl();
    return director().capture();
}

void EngineTest::addFrame(std::string_view name, Size size, Color4 color, bool opaque) {
    // The counter gives each list a file name of its own, so a second frame does not overwrite the
    // first. The name goes into the XML as it is and must not contain characters such as < or &.
    const std::string list = fmt::format("frame{}.plist", ++m_frameLists);
    m_assets.write(list, fmt::format("<plist><dict><key>frames</key><dict><key>{}</key><dict>"
                                     "<key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                                     "<key>width</key><integer>{}</integer><key>height</key><integer>{}</integer>{}"
                                     "</dict></dict></dict></plist>",
                                     name, size.width, size.height, opaque ? "<key>opaque</key><true/>" : ""));
    spriteFrames().addSheet(list, makeRef<Texture>(solidImage(size.width, size.height, color)));
}

std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << fmt::format("({}, {})", point.x, point.y);
}

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << fmt::format("{} x {}", size.width, size.height);
}

std::ostream& operator<<(std::ostream& out, Color4 color) {
    return out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace orb
