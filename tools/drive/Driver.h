#pragma once

#include <json/value.h>
#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string_view>

#include "desktop/GameOptions.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace orb {

class DesktopGame;
class DesktopHost;
class Window;

/// No default depends on the machine, so equal options and commands give equal output.
struct DriveOptions {
    GameOptions game{.language = "en", .country = "US"};
    /// The wall clock at launch, in UTC, and so the random seed: noon on 15 January 2026.
    std::int64_t now = 1'768'478'400;
    /// Keeps pace with the real clock, as a match with another process needs.
    bool realtime = false;
    /// After every step, draws only what changed onto the frame before, as the window does, and compares the picture
    /// with the whole frame.
    bool checkRedraws = false;
};

/// What the frames drawn by their changes came to, with DriveOptions::checkRedraws.
struct RedrawCheck {
    std::int64_t frames = 0;
    /// Those in which nothing changed, so that nothing was drawn.
    std::int64_t still = 0;
    /// Redrawn in all of them.
    std::int64_t pixels = 0;
    /// Those that differed from the whole frame in any pixel, and the step of the first.
    std::int64_t wrong = 0;
    std::int64_t firstWrongStep = 0;
};

/// Runs the real game without a display, on fixed steps of game time. One at a time in a process; destroying it shuts
/// the game down as closing the window does. Locations are in design coordinates.
class Driver {
public:
    static constexpr float kPatience = 3600;

    /// Null, and reported, if the data folder cannot be written to.
    static std::unique_ptr<Driver> launch(const DriveOptions& options);
    /// Through launch().
    explicit Driver(const DriveOptions& options);
    ~Driver();

    /// Runs commands, one a line, until the input ends or the game quits. False, and reported, after a bad command or
    /// a time-out. See Commands.cpp.
    bool run(std::istream& commands, std::ostream& output);

    void step();
    void wait(float seconds);
    /// Each is false if it has not come true within that much game time.
    bool until(const std::function<bool()>& condition, float seconds = kPatience);
    /// The menu, or a popup of it, takes input.
    bool untilMenu();
    /// The play waits for the player (on the board, a tutorial or the offer to continue), or is over.
    bool untilIdle();
    bool untilResult();

    /// From the menu, loads a stage (mode 0) or an arcade slot (mode 2), counted from 1, locked or not.
    bool play(int mode, int number);
    /// Hands the play under way to the search, free of charge, closing tutorials and declining continues. False outside
    /// a play.
    bool startAutoPlay();

    void tap(Vec2 location);
    void drag(Vec2 from, Vec2 to);
    void back();
    void background();
    void foreground();

    /// Nothing if there is no usable GL.
    std::optional<Image> capture();
    bool shot(const std::filesystem::path& file);
    Json::Value state() const;
    const RedrawCheck& getRedrawCheck() const { return m_redraws; }

    /// The running scene's screen, if it is a T.
    template <class T>
    static T* screen() {
        if (const Scene* scene = director().getRunningScene()) {
            for (Node* child : scene->getChildren()) {
                if (T* found = dynamic_cast<T*>(child)) return found;
            }
        }
        return nullptr;
    }
    DesktopHost& host();

private:
    enum class AutoPlay { Off, Wanted, Running };

    void keepPace();
    void attendAutoPlay();
    void checkRedraw();
    static void describePlay(Json::Value& state);

    DriveOptions m_options;
    std::int64_t m_steps = 0;
    std::chrono::steady_clock::time_point m_nextStep;
    int m_drawCalls = 0;
    AutoPlay m_autoPlay = AutoPlay::Off;
    RedrawCheck m_redraws;
    ShownFrame m_shown;
    // In this order, because the game gives back its textures as it shuts down.
    std::unique_ptr<Window> m_context;
    std::unique_ptr<RenderTexture> m_kept;
    std::unique_ptr<DesktopGame> m_game;
};

}  // namespace orb
