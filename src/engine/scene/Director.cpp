/*
 * Advances the game in fixed steps and draws its scenes. advance() turns real time into steps; a
 * step runs the posted tasks, moves a scene switch along and then runs the scheduler. A switch
 * moves the waiting scene into m_scene, while the old one stays in m_leavingScene for as long as a
 * fade lasts. All ways of drawing meet in drawFrame(), which also records the figures about the
 * frame.
 */
#include "engine/scene/Director.h"

#include <numeric>

#include "engine/base/Immortal.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace orb {
namespace {

/// A frame this close to one step counts as exactly one, so a 60 Hz screen's jitter never doubles or drops a step.
constexpr double kJitter = 0.004;
/// After a stall the game goes on from where it was instead of racing to catch up.
constexpr int kMaxStepsAtOnce = 6;

// A scene that was replaced while still waiting has never entered, so it is cleaned up without
// onExit().
void dismiss(const RefPtr<Node>& scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
}

}  // namespace

void Director::replaceScene(RefPtr<Scene> scene, float fadeSeconds) {
    dismiss(std::exchange(m_nextScene, std::move(scene)));
    m_nextFade = fadeSeconds;
}

Node& Director::getOverlay() {
    if (!m_overlay) {
        m_overlay = Node::create();
        m_overlay->onEnter();
        m_overlay->onEnterTransitionDidFinish();
    }
    return *m_overlay;
}

void Director::beginSwitch() {
    input().cancelTouches();
    m_leavingScene = std::exchange(m_scene, std::exchange(m_nextScene, nullptr));
    m_fadeLength = m_nextFade;
    m_fadeElapsed = 0;
    if (m_leavingScene) m_leavingScene->onExitTransitionDidStart();
    // Without a fade the old scene exits before the new one enters. With one, both are running
    // until finishSwitch().
    if (m_fadeLength <= 0) dismiss(std::exchange(m_leavingScene, nullptr));
    m_scene->onEnter();
    // The first scene also comes through here, whatever its fade: there is nothing to leave, so
    // both enter hooks run at once.
    if (!m_leavingScene) finishSwitch();
}

void Director::finishSwitch() {
    dismiss(std::exchange(m_leavingScene, nullptr));
    m_scene->onEnterTransitionDidFinish();
}

void Director::step() {
    if (m_paused) return;
    // Tasks come first, so a scene that one of them passes to replaceScene() can enter in this
    // same step. During a fade it waits until the fade has finished.
    runPostedTasks();
    if (m_leavingScene) {
        m_fadeElapsed += kFrameTime;
        // Ends on the step nearest to the length, whatever the rounding of the sum: a fade of 3.4
        // steps ends on the third, one of 3.6 on the fourth.
        if (m_fadeElapsed + kFrameTime / 2 >= m_fadeLength) finishSwitch();
    } else if (m_nextScene) {
        beginSwitch();
    }
    scheduler().step();
}

int Director::advance(double seconds) {
    const bool onTheBeat = std::abs(seconds - kFrameTime) < kJitter;
    m_owedTime += seconds;
    int steps = static_cast<int>(m_owedTime / kFrameTime);
    // Off the beat by a whole step, the screen is not at 60 Hz after all, and the count must make up for it.
    if (onTheBeat && std::abs(m_owedTime - kFrameTime) < kFrameTime) steps = 1;
    // Subtracted before the count is cut, so the surplus is forgotten: a stall of ten steps runs
    // six, and the other four are no longer owed.
    m_owedTime -= steps * double{kFrameTime};
    steps = std::min(steps, kMaxStepsAtOnce);
    for (int i = 0; i < steps; ++i) step();
    return steps;
}

double Director::timeToNextStep() const {
    return std::max(0.0, kFrameTime - m_owedTime);
}

void Director::post(std::function<void()> task) {
    const std::scoped_lock lock(m_postedMutex);
    m_posted.push_back(std::move(task));
}

void Director::runPostedTasks() {
    std::unique_lock lock(m_postedMutex);
    // Taken out under the lock but run without it, so a task can call post() itself. What it posts
    // waits for the next step.
    const auto tasks = std::exchange(m_posted, {});
    lock.unlock();
    for (const auto& task : tasks) task();
}

void Director::drawScenes(Renderer& renderer) {
    const float progress = m_leavingScene ? m_fadeElapsed / m_fadeLength : 1;
    if (Scene* shown = progress < 0.5f ? m_leavingScene : m_scene) shown->visit(renderer, {});
    // Darkness peaks halfway, where the scenes change places. At progress 0.25 the leaving scene
    // is half darkened, at 0.5 all is black, and at 1, or without a fade, nothing is.
    const auto darkness = static_cast<std::uint8_t>(kOpaque * (1 - std::abs(2 * progress - 1)));
    renderer.drawRect({}, {Vec2{}, m_view.designSize}, premultiplied(kBlack, darkness));
    if (m_overlay) m_overlay->visit(renderer, {});
}

bool Director::drawFrame(Renderer& renderer) {
    renderer.clear(premultiplied(kBlack, kOpaque));
    drawScenes(renderer);
    renderer.finish();
    m_drawCalls = renderer.getDrawCalls();
    m_redrawn = renderer.getRedrawn();
    m_pixelsDrawn = std::accumulate(m_redrawn.begin(), m_redrawn.end(), 0L,
                                    [](long sum, const PixelRect& rect) { return sum + rect.area(); });
    return !m_redrawn.empty();
}

void Director::draw(Vec2 framePosition) {
    Renderer renderer({.pixels = {framePosition, m_view.frameSize}, .size = m_view.designSize});
    drawFrame(renderer);
    m_pixelsDrawn = static_cast<long>(m_view.frameSize.width * m_view.frameSize.height);
}

bool Director::draw(ShownFrame& shown, Vec2 framePosition) {
    Renderer renderer({.pixels = {framePosition, m_view.frameSize}, .size = m_view.designSize}, &shown);
    return drawFrame(renderer);
}

Image Director::capture() {
    RenderTexture canvas(m_view.designSize.width, m_view.designSize.height);
    canvas.draw([this](Renderer& renderer) { drawFrame(renderer); });
    m_pixelsDrawn = static_cast<long>(m_view.designSize.width * m_view.designSize.height);
    return canvas.read();
}

bool Director::draw(ShownFrame& shown, RenderTexture& canvas) {
    bool changed = false;
    canvas.draw([&](Renderer& renderer) { changed = drawFrame(renderer); }, &shown);
    return changed;
}

void Director::closeScenes() {
    input().cancelTouches();
    // This scene had its onExitTransitionDidStart() when the fade began, so it is not called
    // again.
    dismiss(std::exchange(m_leavingScene, nullptr));
    if (m_scene) m_scene->onExitTransitionDidStart();
    dismiss(std::exchange(m_scene, nullptr));
    dismiss(std::exchange(m_nextScene, nullptr));
    dismiss(std::exchange(m_overlay, nullptr));
}

void Director::end() {
    closeScenes();
    http().cancelAll();
    spriteFrames().clear();
    textures().clear();
    m_owedTime = 0;
    m_paused = false;
    m_endRequested = false;
    // Emptied last, because the texture loader can still post a result until textures().clear()
    // has joined its thread.
    const std::scoped_lock lock(m_postedMutex);
    m_posted.clear();
}

Director& director() {
    return immortal<Director>();
}

}  // namespace orb
