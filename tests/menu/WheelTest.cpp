/*
 * Tests the daily prize wheel, first as plain arithmetic and then through the menu. The Wheel
 * tests check the odds and that braking ends on the chosen sector. The DayGift tests open the
 * wheel, stop it, collect the prize and compare the wallet before and after. Time is part of the
 * input: a gift is used up at Stop, not at collection, and the next one comes at midnight.
 */
#include "menu/wheel/Wheel.h"

#include <cmath>

#include "app/config/VarList.h"
#include "engine/audio/Audio.h"
#include "menu/MenuTest.h"

namespace orb {
namespace {

constexpr std::string_view kOpen = "menu/ui_spin.webp";
constexpr std::string_view kFree = "menu/ui_spin_free.webp";
constexpr std::string_view kWheel = "menu/spin.webp";
constexpr std::string_view kStop = "menu/btn_stop_on.webp";
constexpr std::string_view kGet = "menu/btn_get.webp";

TEST(Wheel, PrizesHaveTheirOdds) {
    std::array<int, 6> wins{};
    // A run of 100 consecutive numbers is counted by slot, so the results read as percentages: 3 +
    // 1 + 15 + 30 + 1 + 50 = 100. A slot outside 0 to 5 would make at() throw.
    for (unsigned random = 700; random < 800; ++random) ++wins.at(pickPrizeSlot(random));
    EXPECT_THAT(wins, testing::ElementsAre(3, 1, 15, 30, 1, 50));
}

TEST(Wheel, ComesToRestOnThePickedSectorFromAnyAngle) {
    for (int degrees = 0; degrees < 360; ++degrees) {
        for (int target = 0; target < 6; ++target) {
            Wheel wheel;
            // One step of a different length per case gives the wheel a different starting angle.
            // Braking then has 600 frames to end, and the needle must be back at exactly 0.
            wheel.step(static_cast<float>(degrees) / 360);
            wheel.brakeTowards(target);
            for (int frame = 0; frame < 600; ++frame) wheel.step(kFrameTime);
            ASSERT_TRUE(wheel.isAtRest());
            ASSERT_EQ(wheel.sector(), target) << "from " << degrees;
            ASSERT_EQ(wheel.needleAngle(), 0);
        }
    }
}

class DayGift : public MenuTest {
protected:
    using Wallet = std::array<int, 8>;

    static Wallet wallet() {
        Wallet amounts{};
        // Slot numbers double as array indexes; entry 0 is left at zero.
        for (int slot = 1; slot < 8; ++slot) amounts[slot] = saveData().amount(static_cast<WalletSlot>(slot));
        return amounts;
    }

    static void spinToTheEnd() {
        tapOn(kOpen);
        tapOn(kStop);
        // A fatal failure leaves this helper but not the test that called it.
        ASSERT_TRUE(runUntil([] { return shows(kGet); }, 10));
    }
};

TEST_F(DayGift, PaysThePrizeUnderTheNeedle) {
    // Wallet slot and amount for each sector, in wheel order.
    constexpr std::array<std::pair<int, int>, 6> kSlotAndAmount{{{2, 1}, {7, 1}, {3, 1}, {1, 5}, {4, 1}, {1, 2}}};
    launchMenu();
    for (int day = 0; day < 20; ++day) {
        Wallet expected = wallet();
        spinToTheEnd();
        // Reads the result from the drawn picture, 60 degrees a sector. A rotation of 1500 gives
        // 25, and 25 % 6 = 1, so slot 7 must grow by one.
        const auto sector = std::lround(pictures(kWheel).at(0)->getRotation() / 60) % 6;
        EXPECT_TRUE(shows(kPrizeSlots.at(sector).image));
        expected.at(kSlotAndAmount.at(sector).first) += kSlotAndAmount.at(sector).second;

        tapOn(kGet);
        ASSERT_EQ(wallet(), expected);
        EXPECT_FALSE(shows(kWheel));
        EXPECT_TRUE(reads(std::to_string(saveData().gold())));
        // A day later the gift is due again; the short wait lets the open menu notice before the
        // next pass.
        app().m_nowMs += 24 * kHour * 1000;
        wait(0.2f);
    }
}

TEST_F(DayGift, IsTakenAtStopAndComesBackAtMidnightOnly) {
    launchMenu();
    tapOn(kOpen);
    tapOn(kStop);
    back();
    EXPECT_TRUE(shows(kWheel)) << "the back key must not skip the prize";

    // This is 23:59:57 of the same day. The uncollected spin above has already used the gift, so a
    // countdown shows and the wheel does not open.
    launchMenu([] {}, kNoon + 12 * kHour - 3);
    EXPECT_TRUE(reads("00:00:02") || reads("00:00:03"));
    tapOn(kOpen);
    EXPECT_FALSE(shows(kWheel) || shows(kFree));

    wait(3.5f);
    ASSERT_TRUE(shows(kFree));
    spinToTheEnd();
    // One hour past midnight, on the day whose gift was just taken, no further one may be offered.
    launchMenu([] {}, kNoon + 13 * kHour);
    EXPECT_FALSE(shows(kFree));
}

TEST_F(DayGift, AMenuLeftOpenOverMidnightGivesOneGift) {
    // Starts at 23:59:59 with the day's gift unused. Midnight passes during the wait, and the two
    // days must not add up to two gifts.
    launchMenu([] {}, kNoon + 12 * kHour - 1);
    wait(2);
    spinToTheEnd();
    tapOn(kGet);
    EXPECT_FALSE(shows(kFree));
}

TEST_F(DayGift, ClosingBeforeStopKeepsTheGiftAndSilencesTheWheel) {
    launchMenu();
    tapOn(kOpen);
    tapOn("common/btn_close.webp");
    int sounds = 0;
    // Effects are counted from here on, after the close. Four silent seconds show that the wheel
    // is no longer turning unseen.
    audio().setEffectObserver([&](std::string_view) { ++sounds; });
    wait(4);
    EXPECT_EQ(sounds, 0);
    EXPECT_TRUE(shows(kFree));
}

TEST_F(DayGift, StopDuringTheLingeringCloseStillPays) {
    launchMenu([] { saveData().setReviewClicked(true); });
    tapOn(kOpen);
    tapOn("common/btn_close.webp");
    tapOn(kStop);
    ASSERT_TRUE(runUntil([] { return shows(kGet); }, 10));
    const Wallet before = wallet();
    // tap does not wait for the wheel to go, so the button is still there for a second tap, which
    // must not pay again.
    tap(placeOf(kGet));
    const Wallet paid = wallet();
    EXPECT_NE(paid, before);
    tapOn(kGet);
    wait(0.3f);
    EXPECT_EQ(wallet(), paid);
    EXPECT_FALSE(shows(kWheel));
}

}  // namespace
}  // namespace orb
