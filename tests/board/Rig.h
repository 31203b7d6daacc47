#pragma once

#include <gmock/gmock.h>

#include "Pictures.h"
#include "app/save/AppData.h"
#include "board/StageSolver.h"
#include "board/control/PlayServices.h"
#include "board/control/QuietHost.h"
#include "board/format/StageFile.h"
#include "engine/scene/Scheduler.h"

namespace orb {

struct Drag {
    GridPos from;
    GridPos to;
};

/// A play without a view that notes what it asks of its host and services, and can be stopped in any state.
class Rig : public QuietHost {
public:
    using Overlay = std::pair<EffectLayerKind, int>;

    explicit Rig(const StageRecord& stage, GameMode mode = GAMEMODE_STAGE, std::uint32_t seed = 7)
        : random(seed), solver(*this, std::make_unique<Services>(*this), random) {
        solver.setUpGame(mode, stage, moveLimitFor(stage, mode, 0));
        solver.startGame();
    }

    MapData& map() { return *solver.getCurrentMap(); }
    Picture picture() { return pictureOf(map()); }

    /// Returns the steps taken; a minute without the condition fails the test.
    int runUntil(const std::function<bool()>& done) {
        int steps = 0;
        for (; !done() && steps < 3600; ++steps) solver.onTimer(kFrameTime);
        EXPECT_TRUE(done()) << "stuck in state " << static_cast<int>(map().getTurnState());
        return steps;
    }
    int runUntil(TurnState state) {
        return runUntil([&] { return map().getTurnState() == state; });
    }
    int runUntilIdle() {
        return runUntil([this] { return solver.canUserInput() || solver.isEnded(); });
    }
    void wait(float seconds) {
        for (int i = 0; i < std::lround(seconds / kFrameTime); ++i) solver.onTimer(kFrameTime);
    }

    /// Stops before the end of the turn is judged, so that no shuffle disturbs the picture.
    int play(Drag drag) {
        runUntilIdle();
        map().checkSwapBlock(drag.from, drag.to);
        return runUntil([this] { return map().getTurnState() == TurnState::EndCheck || solver.canUserInput(); });
    }

    void showEffectLayer(EffectLayerKind kind, int value) override { overlays.emplace_back(kind, value); }
    void checkMultiEvent(bool, int score, std::string_view) override { scoresSent.push_back(score); }
    void expirePlayClock() override { clockExpired = true; }
    void setTimeOver() override { solver.endGame(false, false); }

    std::vector<Overlay> overlays;
    std::vector<std::string> sounds;
    std::vector<AchievementCounter> achievements;
    std::vector<ItemState> itemsSpent;
    std::vector<int> scoresSent;
    bool clockExpired = false;
    RandomGenerator random;
    StageSolver solver;

private:
    struct Services : PlayServices {
        explicit Services(Rig& rig) : rig(rig) {}
        void playSound(std::string_view name) override { rig.sounds.emplace_back(name); }
        void spendItem(ItemState item) override { rig.itemsSpent.push_back(item); }
        bool raiseCounter(AchievementCounter counter) override {
            rig.achievements.push_back(counter);
            return true;
        }

        Rig& rig;
    };
};

/// Completes the line of a bottom row that starts "r r . r".
inline constexpr Drag kCloseTheGap{{3, 0}, {2, 0}};

}  // namespace orb
