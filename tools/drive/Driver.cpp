#include "drive/Driver.h"

#include <fmt/core.h>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "desktop/DesktopGame.h"
#include "engine/base/Clock.h"
#include "engine/base/Report.h"
#include "engine/files/Files.h"
#include "engine/files/Preferences.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/Window.h"
#include "engine/render/TextureCache.h"

namespace orb {
namespace {

using Steps = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

constexpr int kDragSteps = 8;
/// The finger rests before it lifts, so that a scroll view does not run on.
constexpr float kDragRest = 0.2f;
/// A driver that has fallen further behind, as when it waited for a command, does not race to catch up.
constexpr std::chrono::milliseconds kMaxLag{250};

std::int64_t stepsIn(float seconds) {
    return std::llround(static_cast<double>(seconds) * Steps::period::den);
}

void setWallClock(std::int64_t launchSeconds, std::int64_t steps) {
    fixWallClock(WallTime(std::chrono::seconds(launchSeconds)) + std::chrono::floor<WallTime::duration>(Steps(steps)));
}

}  // namespace

std::unique_ptr<Driver> Driver::launch(const DriveOptions& options) {
    return setUpFolders(options.game) ? std::make_unique<Driver>(options) : nullptr;
}

Driver::Driver(const DriveOptions& options) : m_options(options) {
    setenv("TZ", "UTC", 1);
    tzset();
    setWallClock(m_options.now, 0);
    preferences().unload();
    // Not only for shots: the board draws its glows into textures.
    m_context = Window::openOffscreen();
    m_game = std::make_unique<DesktopGame>(m_options.game);
    m_game->applicationDidFinishLaunching();
    step();
}

Driver::~Driver() = default;

DesktopHost& Driver::host() {
    return m_game->host();
}

void Driver::step() {
    // Waiting for the other threads puts their results into the same step on every machine.
    textures().waitForLoader();
    if (m_options.realtime) {
        keepPace();
    } else {
        http().waitForTransfers();
    }
    setWallClock(m_options.now, ++m_steps);
    director().step();
    if (!director().isPaused()) attendAutoPlay();
    if (m_options.checkRedraws) checkRedraw();
}

void Driver::checkRedraw() {
    const Size size = director().getVisibleSize();
    if (!m_kept) m_kept = std::make_unique<RenderTexture>(size.width, size.height);
    ++m_redraws.frames;
    if (!director().draw(m_shown, *m_kept)) ++m_redraws.still;
    m_redraws.pixels += director().getPixelsDrawn();
    if (m_kept->read().pixels == director().capture().pixels) return;
    if (m_redraws.wrong++ == 0) m_redraws.firstWrongStep = m_steps;
}

void Driver::keepPace() {
    m_nextStep = std::max(m_nextStep, std::chrono::steady_clock::now() - kMaxLag);
    m_nextStep += std::chrono::floor<std::chrono::nanoseconds>(Steps(1));
    std::this_thread::sleep_until(m_nextStep);
}

void Driver::wait(float seconds) {
    until([] { return false; }, seconds);
}

bool Driver::until(const std::function<bool()>& condition, float seconds) {
    for (std::int64_t left = stepsIn(seconds); !condition(); --left) {
        if (left <= 0 || director().isEndRequested()) return false;
        step();
    }
    return true;
}

void Driver::tap(Vec2 location) {
    input().touchBegan(location);
    step();
    input().touchEnded(location);
    step();
}

void Driver::drag(Vec2 from, Vec2 to) {
    input().touchBegan(from);
    for (int part = 1; part <= kDragSteps; ++part) {
        step();
        input().touchMoved(from + (to - from) * (static_cast<float>(part) / kDragSteps));
    }
    wait(kDragRest);
    input().touchEnded(to);
    step();
}

void Driver::back() {
    input().keyPressed(KeyCode::Back);
    input().keyReleased(KeyCode::Back);
    step();
}

void Driver::background() {
    if (director().isPaused()) return;
    input().cancelTouches();
    m_game->applicationDidEnterBackground();
}

void Driver::foreground() {
    if (director().isPaused()) m_game->applicationWillEnterForeground();
}

std::optional<Image> Driver::capture() {
    if (!m_context) return std::nullopt;
    Image image = director().capture();
    m_drawCalls = director().getDrawCalls();
    return image;
}

bool Driver::shot(const std::filesystem::path& file) {
    // A picture replaces a file or takes a new name; a pipe, a device, a link or a folder there is left as it is.
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::symlink_status(file, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular) {
        report(fmt::format("{} is not a regular file: a shot goes over a file or to a new name", file.string()));
        return false;
    }
    const std::optional<Image> image = capture();
    return image && writeFileAtomically(std::filesystem::absolute(file), encodePng(*image));
}

}  // namespace orb
