/*
 * Covers the items and the offer to continue: unlocking, buying, using, and what happens when gold
 * runs short. Tests set the wallet directly and then tap the real buttons, so price, stock and
 * counters are checked through the same path a player takes. An item that is out of stock opens a
 * purchase popup, and a continue that cannot be paid for opens the shop over the offer. The later
 * tests check that closing, declining or leaving takes the right layer away and leaves nothing
 * running.
 */
#include "play/PlayTest.h"

namespace orb {
namespace {

class Items : public PlayTest {
protected:
    static constexpr Vec2 kBuy{360, 500};
    static constexpr Vec2 kClosePopup{671, 855};

    // The next-view and auto-play items have buttons of their own. For the other kinds the enum
    // value is the index into the board items.
    static const GxTouchSprite* buttonOf(ItemBuyKind item) {
        if (item == ItemBuyKind::NextShow) return ui().items.nextView;
        if (item == ItemBuyKind::AutoPlay) return ui().items.autoItem;
        return ui().items.boardItems[static_cast<int>(item)].button;
    }

    void runOutOfMoves() {
        // Leaves a single move and then plays it for real, so the offer appears through the normal
        // end of a turn.
        solver().counters().movesUsed = kMoves - 1;
        playMove();
        ASSERT_TRUE(ui().continueOffer.layer->isVisible());
    }
};

TEST_F(Items, UnlockWithTheirStagesAndStayUnlocked) {
    // One mark per board item in bar order, so "-+--" means that the second is unlocked and the
    // others are not.
    const auto enabled = [] {
        std::string marks;
        for (const ItemBuyKind item : kBoardItems) marks += buttonOf(item)->isEnabled() ? '+' : '-';
        return marks;
    };
    start(GAMEMODE_STAGE, 5);
    // The start is index 5, stage 6, with nothing unlocked. Each win leads on by one stage, and up
    // to the tenth each brings one more item.
    for (const char* expected : {"----", "-+--", "++--", "+++-", "++++"}) {
        EXPECT_EQ(enabled(), expected) << "on stage " << PlayScene::m_stageIdx + 1;
        finish(true, 0);
        tap(ui().result.stage.nextButton);
        untilIdle();
    }
    // Going back to the first stage must not lock anything again.
    open(GAMEMODE_STAGE, 0);
    EXPECT_EQ(enabled(), "++++");
}

TEST_F(Items, EachIsBoughtWithExactlyItsPriceAndSpentOnlyWhenUsed) {
    struct Pack {
        ItemBuyKind item;
        int price, size;
    };
    using enum ItemBuyKind;
    start(GAMEMODE_STAGE, 20);
    for (const auto& [item, price, size] : {Pack{Hand, 600, 3},
                                            {Touch, 200, 3},
                                            {Rainbow, 800, 3},
                                            {Color, 800, 3},
                                            {NextShow, 100, 10},
                                            {AutoPlay, 100, 10}}) {
        SCOPED_TRACE(itemInfo(item).analyticsName);
        // An empty stock makes the tap open the purchase popup, and gold equal to the price proves
        // that the exact amount is enough: 600 gold buys three of Hand and leaves 0.
        saveData().setAmount(itemInfo(item).wallet, 0);
        saveData().setAmount(WalletSlot::Gold, price);
        tap(buttonOf(item));
        tap(kBuy);
        EXPECT_EQ(saveData().gold(), 0);
        EXPECT_EQ(itemCount(item), size);

        tap(buttonOf(item));
        // Items with an unlock stage act on a board cell: one tap arms them, the next disarms
        // them, and neither costs anything. The remaining two take effect at the tap itself, which
        // is when they are spent.
        if (itemInfo(item).unlock) {
            tap(buttonOf(item));
            EXPECT_FALSE(solver().isItemMode()) << "the second tap cancels";
            tap(buttonOf(item));
            EXPECT_EQ(itemCount(item), size);
            // Hand needs a drag from one cell to its neighbour; the others need one cell. Neither
            // way may use up a move.
            item == Hand ? drag(onScreen({4, 4}), onScreen({5, 4})) : tap(onScreen({4, 4}));
            untilIdle();
            EXPECT_FALSE(ui().itemBar.layer->isVisible());
            EXPECT_EQ(solver().getMovesUsed(), 0);
        }
        EXPECT_EQ(itemCount(item), size - 1);
        EXPECT_EQ(ui().items.counts[static_cast<int>(item)]->getString(), std::to_string(size - 1));
    }
    EXPECT_FALSE(ui().items.nextView->isVisible());
}

TEST_F(Items, AutoPlayIsPaidOnceAPlayAndSwitchesFreely) {
    start(GAMEMODE_STAGE, 20);
    saveData().setAmount(WalletSlot::AutoPlay, 2);
    const Node* button = ui().items.autoItem;
    tap(button);
    ASSERT_TRUE(runUntil([] { return solver().getMovesUsed() == 2; }));
    tap(button);
    // Long enough for several automatic moves, so an unchanged count shows that the switch is
    // really off.
    wait(20);
    EXPECT_EQ(solver().getMovesUsed(), 2);
    tap(button);
    EXPECT_TRUE(runUntil([] { return solver().getMovesUsed() == 3; }));
    // Two were in stock and it was switched on twice, yet one was spent: switching on again within
    // a play is free.
    EXPECT_EQ(itemCount(ItemBuyKind::AutoPlay), 1);

    // A retry is a new play and must start with auto-play off, so no move happens unless the
    // player makes it.
    tap(kPauseButton);
    tap(kPauseRetry);
    tap(kLowYes);
    wait(20);
    EXPECT_EQ(solver().getMovesUsed(), 0);
    EXPECT_TRUE(button->isShown());
}

TEST_F(Items, ShortOfGoldOpensTheShopOverTheOffer) {
    start(GAMEMODE_STAGE, 20);
    // One short of the price of 100, so the purchase must fail without taking the 99.
    saveData().setAmount(WalletSlot::Gold, 99);
    runOutOfMoves();
    tap(kBuy);
    ASSERT_TRUE(scene().isShopShown());
    EXPECT_EQ(saveData().gold(), 99);
    // Being sent to the background must not pause a play whose shop is open.
    scene().onPause();
    EXPECT_EQ(state(), PlayState::Playing);

    saveData().addGold(1);
    pressBack();
    wait(0.2f);
    EXPECT_FALSE(scene().isShopShown());
    // The offer lies under the shop and must show the new total once the shop closes, without
    // being opened again.
    EXPECT_EQ(ui().continueOffer.gold->getString(), "100");
    tap(kBuy);
    untilIdle();
    EXPECT_EQ(solver().getMovesLeft(), 5);
}

TEST_F(Items, NothingOutlivesASceneThatGoesWithItsShopOpen) {
    launchGame();
    step();
    // The number of timers before any play is the reference. Returning to it shows that the play
    // and its shop have left none behind.
    const std::size_t timers = scheduler().size();
    start(GAMEMODE_STAGE, 20);
    saveData().setAmount(WalletSlot::Gold, 0);
    runOutOfMoves();
    tap(kBuy);
    // The shop was added last and is therefore the final child. Holding it here makes its
    // reference count readable after the scene is gone.
    const RefPtr<Node> shop = scene().getChildren().back();
    director().closeScenes();
    // Clears the polls made while the shop was open, so a later getPayment can come only from a
    // timer that outlived it.
    m_host.calls.clear();
    wait(3);
    EXPECT_EQ(shop->getReferenceCount(), 1);
    EXPECT_EQ(callsOf("getPayment"), 0);
    EXPECT_EQ(scheduler().size(), timers);
}

TEST_F(Items, ContinuesGrowDearerUntilOneIsDeclined) {
    start(GAMEMODE_STAGE, 20);
    saveData().setAmount(WalletSlot::Gold, 1000);
    for (const auto& [bought, price] : {std::pair{0, 100}, {1, 200}, {10, 500}}) {
        // The first two passes buy for real and raise the counter themselves. The third jumps to
        // 10 to reach the upper end, where the price is 500. Together they cost 800 of the 1000
        // gold.
        if (bought > 1) solver().notes().continues = bought;
        const int gold = saveData().gold();
        runOutOfMoves();
        EXPECT_EQ(ui().continueOffer.price->getString(), std::to_string(price));
        tap(kBuy);
        untilIdle();
        EXPECT_EQ(saveData().gold(), gold - price);
        EXPECT_EQ(ui().stageHud->movesLeft->getString(), "5");
    }
    runOutOfMoves();
    // Declining ends the play. After the retry the offer starts at 100 again, although the last
    // one bought cost 500.
    tap(kClosePopup);
    untilState(PlayState::Result);
    tap(ui().result.stage.retryButton);
    untilIdle();
    runOutOfMoves();
    EXPECT_EQ(ui().continueOffer.price->getString(), "100");
}

TEST_F(Items, TheBackKeyClosesWhatIsOnTopBeforeItPauses) {
    start(GAMEMODE_STAGE, 20);
    saveData().setAmount(WalletSlot::Touch, 1);
    // With none in stock, the tap brings up the purchase popup, while the single Touch lets its
    // button arm the item.
    saveData().setAmount(WalletSlot::Color, 0);
    tap(buttonOf(ItemBuyKind::Color));
    pressBack();
    EXPECT_FALSE(ui().buyPopup.layer->isVisible());
    tap(buttonOf(ItemBuyKind::Touch));
    // While an item is armed, this tap must not leave the game paused: after one press of the back
    // key both the item mode and any pause are gone.
    tap(kPauseButton);
    pressBack();
    EXPECT_FALSE(solver().isItemMode());
    EXPECT_EQ(state(), PlayState::Playing);
    runOutOfMoves();
    // On the offer the back key declines and leads to the result; on the result it leads to the
    // menu.
    pressBack();
    untilState(PlayState::Result);
    pressBack();
    EXPECT_TRUE(reachesMenu());
}

}  // namespace
}  // namespace orb
