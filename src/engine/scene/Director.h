#pragma once

#include <functional>
#include <mutex>

#include "engine/image/Image.h"
#include "engine/render/Damage.h"
#include "engine/scene/Layer.h"
#include "engine/scene/View.h"

namespace orb {

class RenderTexture;
class ShownFrame;

/// Runs the scenes: steps game time, switches between them and draws them.
class Director {
public:
    View& getView() { return m_view; }
    Size getVisibleSize() const { return m_view.designSize; }

    /// The switch happens before the next step. With a fade, the old scene gets onExitTransitionDidStart and the new
    /// one onEnter at once, the picture goes through black, and no input arrives until onEnterTransitionDidFinish.
    void replaceScene(RefPtr<Scene> scene, float fadeSeconds = 0);
    void runWithScene(RefPtr<Scene> scene) { replaceScene(std::move(scene)); }
    /// During a fade, the incoming scene.
    Scene* getRunningScene() const { return m_scene; }
    /// A switch is waiting or its fade is under way.
    bool isSwitching() const { return m_nextScene || m_leavingScene; }
    /// A node that is always running and is drawn over every scene and fade. It takes no input.
    Node& getOverlay();

    /// One step of kFrameTime: what other threads have posted, a waiting switch, actions and timers.
    void step();
    /// The one place where real time enters: runs the steps that are due after `seconds` more of it and says how many.
    int advance(double seconds);
    /// Real seconds until advance() will have a step to run.
    double timeToNextStep() const;
    /// Draws into the current GL target, with the frame's lower-left corner at `framePosition` pixels.
    void draw(Vec2 framePosition = {});
    /// The same into a target that keeps its pixels, drawing only what differs from the frame it shows. False, and the
    /// target untouched, if nothing does.
    bool draw(ShownFrame& shown, Vec2 framePosition = {});
    /// Draws the frame off screen at the design size.
    Image capture();
    /// Draws what changed into a canvas of the design size that shows `shown`; as draw().
    bool draw(ShownFrame& shown, RenderTexture& canvas);
    /// Of the last draw() or capture().
    int getDrawCalls() const { return m_drawCalls; }
    /// Pixels the last draw() or capture() painted.
    long getPixelsDrawn() const { return m_pixelsDrawn; }
    /// Where the last draw() into a shown frame painted, in the target's pixels: the whole target when it was not kept.
    const std::vector<PixelRect>& getRedrawn() const { return m_redrawn; }

    /// While paused, step() does nothing.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    /// Runs the task on the main thread at the start of the next step. Any thread.
    void post(std::function<void()> task);

    /// Asks whoever runs the frames to stop and shut the application down.
    void requestEnd() { m_endRequested = true; }
    bool isEndRequested() const { return m_endRequested; }
    /// Takes every scene through its exit hooks and releases it. Not from within a step.
    void closeScenes();
    /// closeScenes(), then stops the engine's threads and empties its caches. The engine can be used again afterwards.
    void end();

private:
    void runPostedTasks();
    void beginSwitch();
    void finishSwitch();
    void drawScenes(Renderer& renderer);
    /// Whether anything was drawn.
    bool drawFrame(Renderer& renderer);

    View m_view;
    RefPtr<Scene> m_scene;
    RefPtr<Scene> m_nextScene;
    RefPtr<Scene> m_leavingScene;
    RefPtr<Node> m_overlay;
    float m_nextFade = 0;
    float m_fadeLength = 0;
    float m_fadeElapsed = 0;
    double m_owedTime = 0;
    int m_drawCalls = 0;
    long m_pixelsDrawn = 0;
    std::vector<PixelRect> m_redrawn;
    bool m_paused = false;
    bool m_endRequested = false;
    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

Director& director();

}  // namespace orb
