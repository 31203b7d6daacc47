/*
 * Plays stages the way a player does, with real taps and drags, and checks the score, the wallet
 * and the save afterwards. The moves are not scripted: each is looked up in the solver's list of
 * legal swaps just before it is made, so the tests hold for whatever board is dealt. `until idle`
 * after each action lets the board settle, because the next swap and the next check need a board
 * at rest. Relaunching on the same data folder shows what was really saved.
 */
#include <fmt/core.h>

#include "app/AppManager.h"
#include "app/config/VarList.h"
#include "board/MapData.h"
#include "board/StageSolver.h"
#include "board/format/StageFile.h"
#include "e2e/DriveProcess.h"
#include "e2e/GameTest.h"
#include "engine/files/Files.h"
#include "play/PlayScene.h"
#include "support/OnScreen.h"

namespace orb {
namespace {

constexpr std::string_view kStart = "common/btn_start.webp";
constexpr std::string_view kClose = "common/btn_close.webp";
constexpr std::string_view kPause = "gameui/btn_puese.webp";
constexpr std::string_view kRetry = "common/btn_retry.webp";
constexpr std::string_view kYes = "common/btn_yes.webp";
constexpr std::string_view kMoreMoves = "gameui/btn_moveplus.webp";
constexpr std::string_view kBuy = "common/btn_itembuy.webp";
constexpr std::string_view kShop = "shop/shop_board.webp";
constexpr std::string_view kResult = "common/result_panel.webp";

/// The first stage without a tutorial.
constexpr int kPlainStage = 11;
constexpr int kFewMoves = 5;

/// A player's way through the play scene: taps on what is shown and drags on the board.
class PlayJourney : public GameTest {
protected:
    /// The game's own stages; the plain one has only a few moves.
    PlayJourney() {
        const std::string_view name = stageFileName(GAMEMODE_STAGE);
        const Bytes file = readFile(builtAssetFolder() / name).value();
        std::vector<StageRecord> stages;
        // Every stage is copied over, because the file written here takes the place of the whole
        // built one. Only the plain stage is changed, at index 10, since stages are numbered from
        // 1.
        for (int index = 0; index < stageFileCount(file); ++index)
            stages.push_back(readStageFromFile(file, index).value());
        stages[kPlainStage - 1].maxmove = kFewMoves;
        m_assets.write(name, writeStageFile(stages));
    }

    std::int64_t score() { return game().state()["score"].asInt64(); }

    /// Through the drive's own command, as the start button would.
    void startStage(int mode, int number) {
        run(fmt::format("play {} {}\nuntil idle", mode, number));
        ASSERT_EQ(game().state()["scene"], "play");
        // The tutorial lies over the board and must be dismissed before a move can be made.
        if (shows("gameui/tutorial0.webp")) {
            tapOn(kStart);
            run("until idle");
        }
    }

    // Looked up on each call and not kept, since a retry or a relaunch may put another scene in
    // its place. It may be called only while a play is on the screen.
    static PlayScene& play() { return *Driver::screen<PlayScene>(); }
    static Vec2 onScreen(GridPos cell) { return kBoardOrigin + cell.center(); }

    /// Two jewels that a player could swap to make a line, on the screen.
    static std::pair<Vec2, Vec2> legalSwap() {
        // With no legal swap on the board, at(0) throws rather than reading past the end. The two
        // places are worked out before the drag, which changes the board.
        const SwapBlockData swap = play().getSolver().getCurrentMap()->getLegalSwaps().at(0);
        return {onScreen(swap.first->pos), onScreen(swap.second->pos)};
    }

    /// Drags a legal swap, as a player would, and waits for the board.
    void playMove() {
        const auto [from, to] = legalSwap();
        game().drag(from, to);
        run("until idle");
    }

    /// Plays until the board asks for more moves or the play is over.
    void playUntilIdleWithoutMoves(int most) {
        // `most` bounds the loop, so that a play that never ends cannot hang the test. Callers
        // check afterwards which of the conditions stopped it.
        for (int move = 0; move < most && !shows(kMoreMoves) && !play().getSolver().isEnded(); ++move) playMove();
    }
};

TEST_F(PlayJourney, StageOneIsWonAndItsRecordOutlivesARelaunch) {
    ASSERT_TRUE(launch().untilMenu());
    tapOn("1");
    tapOn(kStart, 1);
    run("until idle");
    ASSERT_TRUE(shows("gameui/tutorial0.webp"));
    tapOn(kStart);
    run("until idle");
    const Json::Value board = game().state();
    EXPECT_EQ(board["stage"], 1);
    EXPECT_EQ(board["playState"], static_cast<int>(PlayState::Playing));
    ASSERT_EQ(board["blocks"].size(), 81u);
    ASSERT_EQ(board["tiles"].size(), 81u);
    EXPECT_TRUE(board["blocks"][0].isNull()) << "the corner of the first board is empty";
    // Cells are listed row by row, nine to a row, so 4 * 9 + 4 = 40 is the middle of the board.
    EXPECT_EQ(board["blocks"][4 * 9 + 4].size(), 2u);
    // The bound only keeps the loop finite; a play that has not ended by then fails at the check
    // below.
    for (int move = 0; move < 25 && !play().getSolver().isEnded(); ++move) playMove();
    ASSERT_TRUE(game().untilResult());
    const Json::Value result = game().state();
    EXPECT_TRUE(result["won"].asBool());
    const std::int64_t best = result["score"].asInt64();
    // The save counts stages from 0, so the last argument 0 means stage 1.
    const int stars = saveData().getSingleStageStarPoint(0, 0, 0);
    EXPECT_GE(stars, 1);
    // A new save has 100 gold, so anything above that was earned by this win.
    EXPECT_GT(result["gold"].asInt(), 100);
    EXPECT_TRUE(shows("menu/star1.webp"));
    game().wait(3);
    tapOn(kClose);
    ASSERT_TRUE(game().untilMenu());

    // The new game has only the data folder to go by, so what matches from here on was written to
    // disk.
    ASSERT_TRUE(launch().untilMenu());
    const Json::Value relaunched = game().state();
    EXPECT_EQ(relaunched["progress"], 1);
    EXPECT_EQ(relaunched["gold"], result["gold"]);
    EXPECT_EQ(saveData().getSingleStageStarPoint(0, 0, 0), stars);
    EXPECT_EQ(saveData().getSingleStageScore(0, 0, 0), best);
    // The pictures are numbered from 0: three stars show `stage_clear2`.
    EXPECT_TRUE(shows(fmt::format("menu/stage_clear{}.webp", stars - 1)));
}

TEST(PlayDrive, TheSamePlayTwiceGivesTheSameOutput) {
    const auto session = [] {
        const TempFolder folder;
        // A data folder of its own for each session, so the second does not start from the first
        // one's progress.
        DriveProcess game({"--data", (folder.path() / "data").string()});
        game.send("until menu\nplay 0 1\nauto\nuntil result\nwait 2");
        game.send("shot " + (folder.path() / "shot.png").string());
        const Json::Value state = game.state();
        EXPECT_EQ(game.finish(), 0);
        EXPECT_EQ(game.errors(), "");
        return std::pair(state, folder.read("shot.png"));
    };
    // These checks make sure that the first session really played, since two equal failures would
    // also compare equal.
    const auto first = session();
    EXPECT_EQ(first.first["scene"], "play");
    EXPECT_TRUE(first.first["won"].asBool());
    EXPECT_GT(first.first["score"].asInt(), 0);
    EXPECT_FALSE(first.second.empty());
    EXPECT_TRUE(session() == first);
}

TEST_F(PlayJourney, MovesRunOutAreBoughtOnceThenShortOfGoldAndDeclined) {
    ASSERT_TRUE(launch().untilMenu());
    ASSERT_NO_FATAL_FAILURE(startStage(0, kPlainStage));
    // The stage allows just these five moves, so the offer of more must be showing afterwards.
    playUntilIdleWithoutMoves(kFewMoves);
    ASSERT_TRUE(shows(kMoreMoves));
    // The first offer costs exactly the 100 gold of a new save, which leaves 0.
    EXPECT_TRUE(reads("100"));
    tapOn(kMoreMoves);
    run("until idle");
    EXPECT_EQ(state("gold"), 0);
    EXPECT_FALSE(shows(kMoreMoves));
    EXPECT_EQ(play().getSolver().getMovesLeft(), 5);

    playUntilIdleWithoutMoves(5);
    ASSERT_TRUE(shows(kMoreMoves));
    // The price has doubled and there is no gold left, so the tap leads to the shop instead of
    // buying.
    EXPECT_TRUE(reads("200"));
    tapOn(kMoreMoves);
    EXPECT_TRUE(shows(kShop));
    EXPECT_EQ(state("gold"), 0);
    run("back\nwait 0.4");
    EXPECT_FALSE(shows(kShop));
    // Leaving the shop without buying goes back to the offer, which can still be declined.
    ASSERT_TRUE(shows(kMoreMoves));

    // Declining the offer ends the play as lost.
    tapOn(kClose);
    ASSERT_TRUE(game().untilResult());
    EXPECT_FALSE(game().state()["won"].asBool());
    EXPECT_EQ(state("gold"), 0);
    EXPECT_TRUE(shows("gameui/result_btn_retry.webp"));
}

TEST_F(PlayJourney, EachItemIsBoughtThroughTheShopWhenShortAndSpentWhenUsed) {
    struct Item {
        std::string_view button;
        WalletSlot wallet;
        int pack;
        /// Where it is used on the board: a tap, or a drag to the next cell.
        bool drag;
    };
    // The order matters. The first item is the one that leads through the shop, and automatic play
    // comes last because it uses up moves, while the other items are checked to use none.
    const Item items[] = {{"common/item_switch.webp", WalletSlot::Hand, 3, true},
                          {"common/item_hammer.webp", WalletSlot::Touch, 3, false},
                          {"common/item_cross.webp", WalletSlot::Rainbow, 3, false},
                          {"common/item_eraser.webp", WalletSlot::Color, 3, false},
                          {"gameui/btn_nextview0.webp", WalletSlot::NextShow, 10, false},
                          {"gameui/btn_auto0.webp", WalletSlot::AutoPlay, 10, false}};
    ASSERT_TRUE(launch().untilMenu());
    // With none in stock, the first tap on each button has to offer a purchase.
    for (const Item& item : items) saveData().setAmount(item.wallet, 0);
    ASSERT_NO_FATAL_FAILURE(startStage(0, 20));

    // 100 gold buys none of the first: the shop opens over the offer, and its gold buys the rest.
    tapOn(items[0].button);
    tapOn(kBuy);
    ASSERT_TRUE(shows(kShop));
    EXPECT_EQ(state("gold"), 100);
    tapOn("shop/shop_cash3.webp", 5);
    // The pack adds 3600 to the 100 already there.
    EXPECT_EQ(state("gold"), 3700);
    run("back\nwait 0.4");
    EXPECT_FALSE(shows(kShop));

    int gold = 3700;
    for (const Item& item : items) {
        SCOPED_TRACE(item.button);
        // The first item's offer is still open behind the shop that was just closed; the others
        // have to be opened.
        if (!shows(kBuy)) tapOn(item.button);
        tapOn(kBuy);
        EXPECT_EQ(saveData().amount(item.wallet), item.pack);
        EXPECT_LT(state("gold"), gold);
        gold = state("gold");

        // The item is now in stock, so the same button puts it to use.
        tapOn(item.button);
        if (item.wallet == WalletSlot::AutoPlay) {
            // Automatic play is left on until it has made a move, and is then switched off by its
            // other button, so that the board can come to rest.
            ASSERT_TRUE(game().until([this] { return state("movesUsed") > 0; }));
            tapOn("gameui/btn_auto1.webp");
            run("until idle");
        } else if (item.wallet != WalletSlot::NextShow) {
            // Choosing one of these items costs nothing yet. It is taken from the wallet only when
            // it is applied to the board.
            EXPECT_EQ(saveData().amount(item.wallet), item.pack) << "paid only once used";
            const auto [first, second] = legalSwap();
            item.drag ? game().drag(first, second) : game().tap(first);
            run("until idle");
            // Using an item does not count as a move, even when it is a drag between two cells.
            EXPECT_EQ(state("movesUsed"), 0);
        }
        // By now one of the pack is gone, whichever way the item was used.
        EXPECT_EQ(saveData().amount(item.wallet), item.pack - 1);
        EXPECT_EQ(state("gold"), gold);
    }
    // The six prices add up to 2600, which leaves 1100.
    EXPECT_EQ(gold, 3700 - 600 - 200 - 800 - 800 - 100 - 100);
}

TEST_F(PlayJourney, PauseRetriesExitsAndHoldsThePlayInTheBackground) {
    ASSERT_TRUE(launch().untilMenu());
    ASSERT_NO_FATAL_FAILURE(startStage(0, kPlainStage));
    playMove();
    ASSERT_EQ(state("movesUsed"), 1);

    tapOn(kPause);
    EXPECT_EQ(state("playState"), static_cast<int>(PlayState::Paused));
    tapOn(kRetry);
    tapOn(kYes);
    run("until idle");
    // A retry starts the stage over, so the move made before the pause is forgotten.
    EXPECT_EQ(state("movesUsed"), 0);
    EXPECT_EQ(state("score"), 0);

    playMove();
    const Json::Value before = game().state();
    // The five seconds in the background must change neither the score nor the board, and coming
    // back must leave the play paused until the player continues.
    run("background\nwait 5\nforeground\nwait 1");
    Json::Value after = game().state();
    EXPECT_EQ(after["playState"], static_cast<int>(PlayState::Paused));
    EXPECT_EQ(after["score"], before["score"]);
    EXPECT_EQ(after["blocks"], before["blocks"]);
    tapOn("common/btn_continue.webp");
    EXPECT_EQ(state("playState"), static_cast<int>(PlayState::Playing));
    playMove();
    // The move made before going to the background and the one just made.
    EXPECT_EQ(state("movesUsed"), 2);

    tapOn(kPause);
    tapOn("common/btn_exit.webp");
    tapOn(kYes);
    ASSERT_TRUE(game().untilResult());
    EXPECT_FALSE(game().state()["won"].asBool());
    // The stage was begun twice, counting the retry, but the save counts one play.
    EXPECT_EQ(saveData().getSingleStagePlayCnt(0, 0, kPlainStage - 1), 1);
    tapOn(kClose);
    EXPECT_TRUE(game().untilMenu());
}

TEST_F(PlayJourney, AnArcadeGameIsSavedThroughThePauseAndResumedFromTheMenu) {
    ASSERT_TRUE(launch().untilMenu());
    // With no saved game this starts a new one at once. Later the same button asks first, and the
    // answer yes resumes the saved game.
    tapOn("menu/btn_arcade.webp", 1);
    run("until idle");
    ASSERT_EQ(state("mode"), static_cast<int>(GAMEMODE_ARCADE));
    for (int move = 0; move < 3; ++move) playMove();
    const Json::Value saved = game().state();
    ASSERT_GT(saved["score"].asInt(), 0);

    tapOn(kPause);
    tapOn("gameui/btn_saveexit.webp");
    tapOn(kYes);
    ASSERT_TRUE(game().untilMenu());
    // Relaunching drops everything held in memory, so the game resumed below comes from the data
    // folder.
    ASSERT_TRUE(launch().untilMenu());
    tapOn("menu/btn_arcade.webp");
    tapOn(kYes, 1);
    run("until idle");
    const Json::Value resumed = game().state();
    EXPECT_EQ(resumed["score"], saved["score"]);
    EXPECT_EQ(resumed["movesUsed"], saved["movesUsed"]);
    // The whole board is compared, not just the totals.
    EXPECT_EQ(resumed["blocks"], saved["blocks"]);

    // Unlike the search, these moves seldom earn back what they cost.
    playUntilIdleWithoutMoves(200);
    ASSERT_TRUE(shows(kMoreMoves));
    tapOn(kClose);
    ASSERT_TRUE(game().untilResult());
    game().wait(3);
    EXPECT_TRUE(shows("gameui/result_btn_retry.webp"));
    // The play went on from the saved score, so the final one cannot be lower.
    EXPECT_GE(state("score"), saved["score"].asInt());
}

TEST_F(PlayJourney, AChestIsPaidOnce) {
    // A stage without a tutorial that the search wins on every seed it was measured with.
    static constexpr int kChestStage = 16;
    constexpr int kFirstChest = 0;
    ASSERT_TRUE(launch().untilMenu());
    constexpr std::int64_t kTwoDaysMs = 48 * 3600 * 1000;
    // The event is switched on in the save itself. It ends 48 * 3600 * 1000 = 172800000
    // milliseconds from the game's present time, and starts at the chest stage, counted from 0.
    saveData().setEventOn(true);
    saveData().setEventEndTime(app().m_nowMs + kTwoDaysMs);
    saveData().setEventStartStage(kChestStage - 1);
    // Used for both wins, so that the second differs from the first only in what the save already
    // holds.
    const auto winStage = [this] {
        run(fmt::format("play 0 {}\nauto\nuntil result\nwait 3", kChestStage));
        EXPECT_GT(saveData().getSingleStageStarPoint(0, 0, kChestStage - 1), 0) << "a star pays 1 gold";
        return game().state()["won"].asBool();
    };
    ASSERT_TRUE(winStage());
    ASSERT_TRUE(shows("menu/btn_open.webp"));
    const int gold = state("gold");
    const int hammers = saveData().amount(WalletSlot::Touch);
    const int giftGold = vars().getTreasure_Gift_RubyCnt(kFirstChest);
    const int giftHammers = vars().getTreasure_Gift_HammerCnt(kFirstChest);
    // The product is 0 if either gift is, and an empty gift would let the checks below pass
    // without a payment.
    ASSERT_GT(giftGold * giftHammers, 0);
    tapOn("menu/btn_open.webp", 1.5f);
    tapOn("menu/btn_get.webp", 3);
    ASSERT_TRUE(shows("gameui/result_btn_next.webp"));
    // The 1 is the star's gold, which is added after `gold` was read.
    EXPECT_EQ(state("gold"), gold + giftGold + 1);
    EXPECT_EQ(saveData().amount(WalletSlot::Touch), hammers + giftHammers);
    tapOn(kClose);
    ASSERT_TRUE(game().untilMenu());

    // Read before the second win. From here the star's 1 gold is all that may be added, and the
    // number of hammers must stay as the chest left it.
    const int before = state("gold");
    ASSERT_TRUE(winStage());
    EXPECT_FALSE(shows("menu/btn_open.webp"));
    EXPECT_TRUE(shows("gameui/result_btn_next.webp"));
    EXPECT_EQ(state("gold"), before + 1);
    EXPECT_EQ(saveData().amount(WalletSlot::Touch), hammers + giftHammers);
    // The event is still on, so its end is not the reason why no second chest appeared.
    EXPECT_TRUE(saveData().getEventOn());
}

}  // namespace
}  // namespace orb
