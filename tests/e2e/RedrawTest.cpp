#include <fmt/core.h>

#include "app/AppManager.h"
#include "board/Pictures.h"
#include "board/format/StageFile.h"
#include "e2e/GameTest.h"
#include "support/OnScreen.h"

namespace orb {
namespace {

constexpr std::string_view kStart = "common/btn_start.webp";
constexpr std::string_view kPause = "gameui/btn_puese.webp";
constexpr std::string_view kHammer = "common/item_hammer.webp";
constexpr std::string_view kSwitch = "common/item_switch.webp";

/// Pairs of specials side by side, each pair a combination when swapped, over a board that never matches by itself.
const Picture kSpecials = {
    "./+ ./+ ./+ ./+ ./+ ./+ ./+ ./+ ./+",
    ". . . . . . . . .",
    "r- g| . r* g* . @ b- .",
    ". . . . . . . . .",
    "@ g* . @ @ . r- g* .",
    ". . . . . . . . .",
    ". . . . m . k . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
};
/// The first stage that offers items.
constexpr int kItemStage = 20;
/// The swaps of those pairs, by their left cells, from the bottom row up.
constexpr GridPos kPairs[] = {{0, 4}, {3, 4}, {6, 4}, {0, 6}, {3, 6}, {6, 6}};

Vec2 onScreen(GridPos cell) {
    return kBoardOrigin + cell.center();
}

/// Every frame is drawn as the window draws it, only what changed onto the frame before, and compared with the whole
/// frame; the driver ends a run of commands at the first that differs.
class Redraws : public GameTest {
protected:
    Redraws() {
        m_options.checkRedraws = true;
        std::vector<StageRecord> stages(kItemStage, drawStage(kSpecials));
        for (int index = 0; index < kItemStage; ++index) {
            stages[index].stageIndex = index + 1;
            stages[index].maxmove = 12;
        }
        m_assets.write(stageFileName(GAMEMODE_STAGE), writeStageFile(stages));
    }

    void expectNoneWrong() {
        const RedrawCheck& check = game().getRedrawCheck();
        EXPECT_EQ(check.wrong, 0) << "first at step " << check.firstWrongStep;
    }
};

TEST_F(Redraws, EveryFrameOfTheMenuMatchesTheWholeFrame) {
    ASSERT_TRUE(launch().untilMenu());
    run("drag 360 900 360 500\nwait 1\ndrag 360 400 360 1000\nwait 1");
    tapOn("menu/ui_spin.webp");
    tapOn("menu/btn_stop_on.webp");
    ASSERT_TRUE(game().until([] { return shows("menu/btn_get.webp"); }, 10));
    tapOn("menu/btn_get.webp", 1);
    for (const std::string_view opener : {"menu/btn_shop.webp", "menu/menu_option.webp", "1", "menu/exit.webp"}) {
        tapOn(opener, 1);
        run("back\nwait 1");
    }
    expectNoneWrong();
    const RedrawCheck& check = game().getRedrawCheck();
    EXPECT_GT(check.frames, 1000);
}

TEST_F(Redraws, EveryFrameOfAPlayMatchesTheWholeFrame) {
    ASSERT_TRUE(launch().untilMenu());
    saveData().setAmount(WalletSlot::Touch, 1);
    saveData().setAmount(WalletSlot::Hand, 1);
    run(fmt::format("play 0 {}\nuntil idle", kItemStage));
    if (shows(kStart)) tapOn(kStart);
    for (const GridPos pair : kPairs) game().drag(onScreen(pair), onScreen({pair.x + 1, pair.y}));
    run("until idle");

    tapOn(kHammer);
    game().tap(onScreen({4, 4}));
    tapOn(kSwitch);
    game().drag(onScreen({4, 2}), onScreen({5, 2}));
    // Long enough for the hint to pulse.
    run("until idle\nwait 8");
    tapOn(kPause, 1);
    run("back\nwait 1\nauto\nuntil result\nwait 4");
    expectNoneWrong();
    const RedrawCheck& check = game().getRedrawCheck();
    EXPECT_GT(check.still, 0) << "a still screen draws nothing";
}

}  // namespace
}  // namespace orb
