// Measures the real game against a bare frame drawn in the same run, so the figures hold from machine to machine.
#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>

#include "BareFrame.h"
#include "Ratios.h"
#include "app/AppManager.h"
#include "board/MapData.h"
#include "board/StageSolver.h"
#include "board/search/MoveSearch.h"
#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "menu/MenuScene.h"
#include "play/PlayScene.h"

namespace orb {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRepetitions = 5;
constexpr int kPlayFrames = 1200;
constexpr int kCells = 81;

/// The game at its menu. Its data folder is in memory, which leaves the disk's flush out of every figure.
class Game {
public:
    explicit Game(int clearedStages = 0) {
        launch();
        if (clearedStages == 0) return;
        recordProgress(clearedStages);
        launch();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() {
        m_driver.reset();
        std::filesystem::remove_all(m_options.game.data);
    }

    Driver* operator->() const { return m_driver.get(); }

    /// Starts auto play of an arcade game, whose board is full and whose play is long. Null if it is not.
    const MapData* playFullBoard(benchmark::State& state) const {
        const bool playing =
            m_driver->play(static_cast<int>(GAMEMODE_ARCADE), 1) && m_driver->untilIdle() && m_driver->startAutoPlay();
        const MapData* map = playing ? Driver::screen<PlayScene>()->getSolver().getCurrentMap() : nullptr;
        if (map && map->getBlocks().size() == kCells) return map;
        state.SkipWithError("no play on a full board");
        return nullptr;
    }

    /// Starts a stage of one board and waits for the player's first move, as a player would.
    bool playStage(int number) const {
        return m_driver->play(static_cast<int>(GAMEMODE_STAGE), number) && m_driver->untilIdle();
    }

    /// As the window draws it, only what changed onto the frame before. Out of line, so that a profiler can count
    /// frames alone: see docs/figures.md.
    [[gnu::noinline]] void finishFrame() const {
        m_driver->step();
        director().draw(m_shown);
        glFinish();
    }

    /// Drawn whole, as every frame was before.
    [[gnu::noinline]] void finishWholeFrame() const {
        m_driver->step();
        director().draw();
        glFinish();
    }

private:
    void launch() {
        m_options.game.data = fmt::format("/dev/shm/orbvale-bench-{}", getpid());
        m_driver.reset();
        m_driver = Driver::launch(m_options);
        if (!m_driver || !m_driver->untilMenu()) std::exit(EXIT_FAILURE);
    }

    static void recordProgress(int clearedStages) {
        app().m_openStageCount = kMaxStageCount;
        for (int stage = 0; stage < clearedStages; ++stage) {
            saveData().setSingleStageLocked(0, 0, std::min(stage + 1, kMaxStageCount - 1), 1);
            saveData().setSingleStageCleared(0, 0, stage, 1);
            saveData().setSingleStageStarPoint(0, 0, stage, 1 + stage % 3);
            saveData().setSingleStageScore(0, 0, stage, 50'000 + 37 * stage);
            saveData().setSingleStagePlayCnt(0, 0, stage, 1 + stage % 5);
        }
        saveData().setQuestIndex(0, 0, std::min(clearedStages, kMaxStageCount - 1));
        app().saveSaveData();
    }

    DriveOptions m_options;
    std::unique_ptr<Driver> m_driver;
    /// What the offscreen surface holds, which keeps its pixels.
    mutable ShownFrame m_shown;
};

void requireStillPlaying(benchmark::State& state) {
    if (Driver::screen<PlayScene>()->getSolver().isEnded()) state.SkipWithError("the play ended too soon");
}

void bare(benchmark::State& state) {
    const auto context = Window::openOffscreen();
    const BareFrame frame;
    frame.draw();
    while (state.KeepRunning()) frame.draw();
}

void frame(benchmark::State& state) {
    const Game game;
    if (!game.playFullBoard(state)) return;
    game.finishFrame();
    while (state.KeepRunning()) game.finishFrame();
    requireStillPlaying(state);
}

void logic(benchmark::State& state) {
    const Game game;
    if (!game.playFullBoard(state)) return;
    std::vector<double> seconds;
    while (state.KeepRunning()) {
        const auto start = Clock::now();
        game->step();
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters[Ratios::kPercentile] = percentile(seconds, 0.99);
    requireStillPlaying(state);
}

void ai(benchmark::State& state) {
    const Game game;
    const MapData* map = game.playFullBoard(state);
    while (map && state.KeepRunning()) benchmark::DoNotOptimize(ai_RemoveTotal(*map));
}

void save(benchmark::State& state) {
    const Game game(kMaxStageCount);
    while (state.KeepRunning()) app().saveSaveData();
}

/// The first stage without a tutorial, whose board waits for a move and shows its hint.
constexpr int kPlainStage = 11;
/// Long enough for the hint to show.
constexpr float kIdleSeconds = 6;

/// An idle screen, the menu or a board waiting for the player, drawn whole or by its changes.
void idle(benchmark::State& state, bool onBoard, bool whole) {
    const Game game;
    if (onBoard && !game.playStage(kPlainStage)) return state.SkipWithError("no board");
    game->wait(kIdleSeconds);
    game.finishFrame();
    while (state.KeepRunning()) whole ? game.finishWholeFrame() : game.finishFrame();
}

/// A finger swings the map by several rows and back, into the map from whichever end it starts at, so tiles are made
/// and removed all the time. It starts on the map's sky, clear of the counters, the wheel and the buttons, which
/// would take the touch.
void scrollMap(benchmark::State& state, int stage) {
    constexpr float kSwing = 700;
    const Game game(stage - 1);
    // At the first stages the map lies at its bottom end and the finger pulls it down; at the last, the other way.
    const bool atTop = stage > kMaxStageCount / 2;
    const Vec2 start{360, atTop ? 250.0f : 900.0f};
    const float direction = atTop ? 1 : -1;
    while (Driver::screen<VtLayer>()->isUpLayerExistAndModal()) {
        game->back();
        game->wait(1);
    }
    game.finishFrame();
    input().touchBegan(start);
    for (float time = 0; state.KeepRunning(); time += kFrameTime) {
        input().touchMoved(start + Vec2(0, direction * kSwing * std::abs(std::sin(3 * time))));
        game.finishFrame();
    }
    input().cancelTouches();
}

/// A tap on a tile until the frame that shows its popup is drawn, far along the map, on stages of every kind of
/// mission.
void startPopup(benchmark::State& state) {
    constexpr int kFarStage = 4990;
    constexpr int kStages = 10;
    const Game game(kFarStage - 1);
    MenuScene* menu = Driver::screen<MenuScene>();
    std::vector<double> seconds;
    for (int tap = 0; state.KeepRunning(); ++tap) {
        const auto start = Clock::now();
        menu->showStartPop(tap % 2 == 0 ? kFarStage + tap / 2 % kStages : tap / 2 % kStages);
        game.finishFrame();
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        menu->hideStartPop();
        game.finishFrame();
    }
    state.counters[Ratios::kPercentile] = percentile(seconds, 0.99);
}

/// Draw calls of a frame drawn by its changes when nothing has changed since the last.
int stillDraws() {
    const Game game;
    game.finishFrame();
    ShownFrame shown;
    director().draw(shown);
    director().draw(shown);
    return director().getDrawCalls();
}

template <class... Args>
benchmark::internal::Benchmark* add(const char* name, int iterations, Args... benchmarkAndArguments) {
    return benchmark::RegisterBenchmark(name, benchmarkAndArguments...)
        ->Iterations(iterations)
        ->Repetitions(kRepetitions)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace
}  // namespace orb

int main(int argc, char** argv) {
    using namespace orb;
    // Interleaved, so that a busy spell of the machine weighs on the game and on its yardstick alike.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc++);
    arguments.insert(arguments.begin() + 1, interleave.data());
    benchmark::Initialize(&argc, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(argc, arguments.data())) return EXIT_FAILURE;
    add("bare", 600, bare);
    add("frame", kPlayFrames, frame);
    add("logic", kPlayFrames, logic);
    add("ai", 2000, ai);
    add("save", 100, save);
    add("map_first", 300, scrollMap, 1);
    add("map_far", 300, scrollMap, 4990);
    add("start_popup", 200, startPopup);
    // Their processor time takes in the rasteriser's threads, which draw a whole frame side by side.
    add("menu_whole", 120, idle, false, true)->MeasureProcessCPUTime();
    add("menu_idle", 600, idle, false, false)->MeasureProcessCPUTime();
    add("board_whole", 120, idle, true, true)->MeasureProcessCPUTime();
    add("board_idle", 600, idle, true, false)->MeasureProcessCPUTime();

    Ratios ratios;
    benchmark::RunSpecifiedBenchmarks(&ratios);
    fmt::print("frame={:.2f} logic={:.3f} ai={:.3f} save={:.2f} map={:.2f} popup={:.2f}\n", ratios.of("frame", "bare"),
               ratios.of("logic", "bare"), ratios.of("ai", "bare"), ratios.of("save", "bare"),
               ratios.of("map_far", "map_first"), ratios.of("start_popup", "bare"));
    fmt::print("idle_menu={:.3f} idle_board={:.3f} idle_menu_cpu={:.3f} idle_board_cpu={:.3f} still_draws={}\n",
               ratios.of("menu_idle", "menu_whole"), ratios.of("board_idle", "board_whole"),
               ratios.processorOf("menu_idle", "menu_whole"), ratios.processorOf("board_idle", "board_whole"),
               stillDraws());
    // A tap must show its popup in the next frame, whatever the yardstick makes of the machine.
    fmt::print("start_popup_ms={:.1f} (a frame is {:.1f})\n", ratios.median("start_popup") * 1000, kFrameTime * 1000);
}
