// Plays the game with seeded random taps, drags, back keys and trips to the background for a span of game time, and
// now and then makes sure that the menu can still be reached. A catalogue on a loopback server lets the splash lead to
// the more-games screen. Fails on a missing asset or a screen that cannot be
// left; the sanitizers catch the rest. With ORBVALE_SOAK_LOG naming a file, it writes what it did as commands for
// orbvale-drive.
#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "app/save/StageCounts.h"
#include "desktop/CommandLine.h"
#include "drive/Driver.h"
#include "engine/base/Clock.h"
#include "engine/base/Report.h"
#include "engine/files/Files.h"
#include "support/CatalogueServer.h"

namespace {

using namespace orb;

/// Game time in one scene, other than the menu, after which the soak asks whether it can be left.
constexpr double kLongInOneScene = 20 * 60;
/// Game time between two checks that the menu can be reached from wherever the play has got to.
constexpr double kEscapeInterval = 10 * 60;
constexpr int kEscapeTries = 40;
/// The play state of a paused play, and where its popup has the button that leaves the play.
constexpr int kPausedState = 6;
constexpr Vec2 kPauseExitButton{360, 240};
/// The yes of the question that follows in some modes.
constexpr Vec2 kLeaveQuestionYes{522, 180};
constexpr float kCell = 80;
constexpr int kEarlyStages = 40;
/// In per cent, the chance that a launch shows the more-games screen.
constexpr int kMoreGamesRate = 50;

class Soak {
public:
    Soak(Driver& driver, std::uint32_t seed, std::int64_t launch, std::ofstream* log)
        : m_driver(driver), m_random(seed), m_launch(launch), m_log(log) {}

    /// The game time played, until the time is up or the player has quit; nothing if it found a fault, which it has
    /// named.
    std::optional<double> run(double seconds) {
        while (gameTime() < seconds && !director().isEndRequested()) {
            act();
            if (!assetsAreWhole()) return std::nullopt;
            if (needsEscape() && !escape()) return std::nullopt;
        }
        fmt::print("{:.0f} s of game time, {} actions, {} escapes to the menu, scenes seen:{}{}\n", gameTime(),
                   m_actions, m_escapes, m_seen, director().isEndRequested() ? ", then quit" : "");
        return gameTime();
    }

private:
    double gameTime() const { return static_cast<double>(wallClockSeconds() - m_launch); }
    std::string scene() const { return m_driver.state()["scene"].asString(); }

    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_random); }
    int upTo(int high) { return std::uniform_int_distribution<int>(0, high)(m_random); }
    Vec2 anywhere() { return {uniform(0, 720), uniform(0, 1280)}; }

    void note(const std::string& command) {
        ++m_actions;
        if (m_log) *m_log << command << '\n';
    }

    void act() {
        const std::string now = scene();
        if (now != m_scene) {
            m_scene = now;
            m_sceneSince = gameTime();
            if (m_seen.find(" " + now) == std::string::npos) m_seen += " " + now;
        }
        const int roll = upTo(99);
        if (roll < 35) return tap(anywhere());
        if (roll < 60) return swipe(now == "play");
        if (roll < 67) return back();
        if (roll < 70) return trip();
        if (roll < 74 && now == "play") return autoPlay();
        if (roll < 78 && now == "menu") return startPlay();
        wait(uniform(0.05f, 3));
    }

    void tap(Vec2 at) {
        note(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
        m_driver.tap(at);
    }

    /// On a board, mostly a swap of two neighbours; elsewhere a scroll.
    void swipe(bool onBoard) {
        const Vec2 from = onBoard ? Vec2{uniform(0, 720), uniform(240, 960)} : anywhere();
        static constexpr Vec2 kDirections[] = {{kCell, 0}, {-kCell, 0}, {0, kCell}, {0, -kCell}};
        const Vec2 to = onBoard ? from + kDirections[upTo(3)] : anywhere();
        note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
        m_driver.drag(from, to);
    }

    void back() {
        note("back");
        m_driver.back();
    }

    void wait(float seconds) {
        note(fmt::format("wait {:.2f}", seconds));
        m_driver.wait(seconds);
    }

    /// To the background and back, now and then for longer than a match waits.
    void trip() {
        note("background");
        m_driver.background();
        wait(upTo(9) == 0 ? uniform(20, 40) : uniform(0, 2));
        note("foreground");
        m_driver.foreground();
    }

    void autoPlay() {
        note("auto");
        m_driver.startAutoPlay();
    }

    /// Mostly an early stage; now and then one of the map's 5000, those beyond the file's 1000 included.
    void startPlay() {
        const bool arcade = upTo(5) == 0;
        const int number = arcade ? 1 + upTo(2) : 1 + upTo(upTo(3) == 0 ? kMaxStageCount - 1 : kEarlyStages);
        note(fmt::format("play {} {}", arcade ? 2 : 0, number));
        m_driver.play(arcade ? 2 : 0, number);
    }

    bool assetsAreWhole() {
        const std::vector<std::string> bad = takeBadAssets();
        for (const std::string& name : bad) fmt::print(stderr, "after action {}: bad asset {}\n", m_actions, name);
        return bad.empty();
    }

    bool needsEscape() const {
        const bool longInOne = m_scene != "menu" && gameTime() - m_sceneSince > kLongInOneScene;
        return longInOne || gameTime() - m_lastEscape > kEscapeInterval;
    }

    /// Presses back until the menu shows, and leaves a play through its pause popup: the back key pauses a play,
    /// closes what covers the board and leaves a shown result.
    bool escape() {
        const std::string from = scene();
        note("# to the menu");
        for (int tries = 0; tries < kEscapeTries && !director().isEndRequested(); ++tries) {
            const Json::Value state = m_driver.state();
            if (state["scene"] == "menu") {
                ++m_escapes;
                m_lastEscape = gameTime();
                m_sceneSince = m_lastEscape;
                return true;
            }
            if (state["scene"] == "play" && state["playState"] == kPausedState) {
                tap(kPauseExitButton);
                wait(0.5f);
                tap(kLeaveQuestionYes);
            } else {
                back();
            }
            wait(1.5f);
        }
        if (director().isEndRequested()) return true;
        fmt::print(stderr, "after action {}: the menu cannot be reached from the {} scene; stuck in {}\n", m_actions,
                   from, scene());
        return false;
    }

    Driver& m_driver;
    std::mt19937 m_random;
    std::int64_t m_launch;
    std::ofstream* m_log;
    std::string m_scene;
    std::string m_seen;
    double m_sceneSince = 0;
    double m_lastEscape = 0;
    int m_actions = 0;
    int m_escapes = 0;
};

}  // namespace

int main(int argc, char** argv) {
    DriveOptions options;
    std::int64_t seed = 1;
    std::int64_t seconds = 600;
    std::string logFile;
    CommandLine commandLine("Plays Orbvale at random for a span of game time", options.game);
    commandLine.addSeconds("--now", options.now, "The wall clock at launch");
    commandLine.addSeconds("--seed", seed, "Chooses the input");
    commandLine.addSeconds("--seconds", seconds, "Game time to play");
    if (const auto status = commandLine.parse(argc, argv)) return *status;
    if (options.game.data.empty()) {
        fmt::print(stderr, "--data is needed: the soak plays on in that folder from one launch to the next\n");
        return EXIT_FAILURE;
    }
    if (const char* log = std::getenv("ORBVALE_SOAK_LOG")) logFile = log;

    std::ofstream log;
    if (!logFile.empty()) log.open(logFile);
    CatalogueServer catalogue;
    catalogue.catalogue["RATE"] = kMoreGamesRate;
    const std::string settings = fmt::format(R"({{"moreGamesCatalogue": "{}"}})", catalogue.publish());
    // The player may quit the game; it is then launched again, on the clock where it stopped.
    for (double played = 0; played < static_cast<double>(seconds);) {
        // The server's port is new in every run.
        std::filesystem::create_directories(options.game.data);
        // On a full disk the game plays without the catalogue.
        if (!writeFileAtomically(options.game.data / "settings.json", asBytes(settings))) {
            fmt::print(stderr, "settings.json could not be written: no more-games screen\n");
        }
        const auto driver = Driver::launch(options);
        if (!driver) return EXIT_FAILURE;
        Soak soak(*driver, static_cast<std::uint32_t>(seed++), options.now, logFile.empty() ? nullptr : &log);
        const std::optional<double> session = soak.run(static_cast<double>(seconds) - played);
        if (!session) return EXIT_FAILURE;
        // Even a player who quits at once takes a second.
        played += std::max(*session, 1.0);
        options.now += static_cast<std::int64_t>(std::ceil(*session)) + 1;
    }
    return EXIT_SUCCESS;
}
