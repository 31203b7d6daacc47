/*
 * Pins down the JSON text of the two save records and how they read text that is old, mistyped or
 * inconsistent. SaveData takes a text only if its counter is higher than the record's own, so the
 * tests either raise the counter through take() or start from a fresh record. It also shares the
 * stage counts with its owner: reading a record can raise m_openStageCount in the fixture's
 * m_counts. SaveInfoData is tested alone at the end.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/save/SaveData.h"
#include "app/save/SaveInfoData.h"
#include "engine/base/Json.h"

namespace orb {
namespace {

class SaveRecordTest : public testing::Test {
protected:
    /// Applies a text with these members and a higher counter.
    bool take(std::string_view members) {
        // The doubled braces are fmt's way to write a single one. The members are spliced in after
        // a comma, so an empty text would leave invalid JSON. Braces inside the members are left
        // alone, since they arrive as an argument and not as part of the format.
        return m_record.setfromJsonString(
            fmt::format(R"({{"m_saveIdx": {}, {}}})", m_record.getSaveIdx() + 1, members));
    }

    // Declared before m_record, which refers to it for its whole life; members are built in this
    // order and destroyed in reverse.
    StageCounts m_counts{.m_stageFileCount = 1000, .m_openStageCount = 1000};
    SaveData m_record{m_counts};
};

TEST_F(SaveRecordTest, TheStoredFormIsFixed) {
    // Two open stages keep the packed text at the end of this test short enough to spell out.
    m_counts = {.m_openStageCount = 2};
    m_record.setStartingValues();
    m_record.setSaveIdx(5'000'000'000);
    m_record.setWin(1);
    m_record.setDraw(2);
    m_record.setLose(3);
    m_record.setItemZeroTime(4);
    m_record.setDayChangeTime(5);
    m_record.setLoginTime(6);
    m_record.setAttendanceCnt(7);
    m_record.setNotiGiftCnt(1, 8);
    m_record.setEventStartStage(9);
    m_record.setEventEndTime(10);
    m_record.setEventOn(true);
    m_record.setEventStageCleared(1, true);
    m_record.setQuestIndex(0, 0, 1);
    m_record.setSingleStageStarPoint(0, 0, 0, 3);
    // One bit wider than the four bytes that a packed score has, as the play count below is for
    // its two bytes. The packed text keeps the low part: 0a0b0c0d and 0102.
    m_record.setSingleStageScore(0, 0, 0, 0x1'0a0b0c0d);
    m_record.setSingleStagePlayCnt(0, 0, 0, 0x1'0102);
    m_record.setSingleStageCleared(0, 0, 0, 1);
    // Mode 2 is stored in levelStageDataList, not in the packed text, so its score may pass 32
    // bits.
    m_record.setSingleStageScore(2, 0, 2, 6'000'000'000);

    const std::string text = m_record.toJsonStr();
    Json::Value stored = parseJson(text).value();
    EXPECT_EQ(toCompactJson(stored["questidxlist"][0]), R"({"level":0,"mode":0,"value":1})");
    EXPECT_EQ(toCompactJson(stored["levelStageDataList"][3]),
              R"({"c":6000000000,"d":0,"k":0,"l":0,"m":2,"p":0,"s":2,"t":0})");
    EXPECT_EQ(toCompactJson(stored["appdatalist"][1]), R"({"m":0,"s":1,"v":100.0})");
    // The long lists were sampled above. All other members are compared as a whole, so one that is
    // added, renamed or dropped fails the test.
    for (const char* list : {"questidxlist", "levelStageDataList", "appdatalist"}) stored.removeMember(list);
    // The packed text starts with the stage count 2 and the total length 0x1a, four bytes each.
    // Nine bytes follow for each stage, so 8 + 2 * 9 = 26 = 0x1a. The first stage begins with its
    // 3 stars and its score; the second is all zero.
    EXPECT_EQ(stored, parseJson(R"({
        "m_savename": "local", "m_savenameon": false, "m_saveIdx": 5000000000, "file_version": 0,
        "breviewclicked": false, "m_win": 1, "m_draw": 2, "m_lose": 3, "zerotime": 4, "daychtm": 5, "logtime": 6,
        "attcnt": 7, "notigold": 8, "dygetend": false, "evtstartstg": 9, "evtendtime": 10, "evton": true,
        "evtstartrate": 50, "evtcleared0": 0, "evtcleared1": 1, "evtcleared2": 0,
        "questidxcnt": 3, "levelStageDataListCnt": 4, "appdatacnt": 43,
        "levelStageDataString": "000000020000001a030a0b0c0d01010201000000000000000000"})"));

    SaveData copy(m_counts);
    ASSERT_TRUE(copy.setfromJsonString(text));
    EXPECT_EQ(copy.toJsonStr(), text);
    EXPECT_EQ(copy.getSingleStageScoreAllTotalPoint(0), 0x0a0b0c0d);
    EXPECT_EQ(copy.getSingleStageScoreAllTotalPoint(2), 6'000'000'000);
    EXPECT_EQ(copy.getSingleStageStarAllTotalPoint(0), 3);
    EXPECT_EQ(copy.getSingleStageClearedAllTotal(0), 1);
    // There are modes 0 to 2; asking for another one gives 0.
    EXPECT_EQ(copy.getSingleStageStarAllTotalPoint(3), 0);
}

TEST_F(SaveRecordTest, OnlyAHigherCounterReplacesTheRecord) {
    m_record.setSaveIdx(5);
    // An equal counter, a counter that is a string, an array, broken JSON and no text at all. A
    // refused text must leave the record as it was.
    for (const char* text : {R"({"m_saveIdx": 5, "m_win": 1})", R"({"m_saveIdx": "9", "m_win": 1})", "[6]", "{", ""}) {
        EXPECT_FALSE(m_record.setfromJsonString(text)) << text;
    }
    EXPECT_EQ(m_record.getWin(), 0);
    EXPECT_TRUE(m_record.setfromJsonString(R"({"m_saveIdx": 6, "m_win": 1})"));
    EXPECT_EQ(m_record.getWin(), 1);
}

TEST_F(SaveRecordTest, WrongTypesReadAsDefaultsAndCountsStayInsideTheirLists) {
    // Set beforehand to show that a mistyped member falls back to its default of 0 and does not
    // keep the old value.
    m_record.setWin(4);
    // Each count disagrees with its list or leaves part of it out. The quest count is far beyond
    // two entries, one of which is not an object; the stage entries name a stage and a mode that
    // do not exist; the app data count of 1 hides the second entry.
    ASSERT_TRUE(take(R"("m_savename": 3, "m_win": "many", "evton": [], "evtstartrate": {}, "logtime": 1e300,
        "questidxcnt": 2000000000, "questidxlist": [{"mode": 2, "value": 1}, 7],
        "levelStageDataListCnt": 2, "levelStageDataList": [{"m": 2, "s": 2000000000, "t": 3}, {"m": -1, "t": 3}],
        "appdatacnt": 1, "appdatalist": [{"s": 1, "v": 2.5}, {"s": 2, "v": 9}], "levelStageDataString": false)"));
    EXPECT_EQ(m_record.getSaveName(), "local");
    EXPECT_EQ(m_record.getWin(), 0);
    EXPECT_FALSE(m_record.getEventOn());
    EXPECT_EQ(m_record.getEventStartRate(), 50);
    EXPECT_EQ(m_record.getLoginTime(), 0);
    EXPECT_EQ(m_record.getQuestIndex(2, 0), 1);
    EXPECT_EQ(m_record.getSingleStageStarAllTotalPoint(2), 0);
    // The stored 2.5 loses its fraction.
    EXPECT_EQ(m_record.getAppData(AppDataGroup::Wallet, 1), 2);
    EXPECT_EQ(m_record.amount(WalletSlot::Hand), 0);
}

TEST_F(SaveRecordTest, ThePackedStagesRaiseTheOpenCountButNeverPastTheCapOrTheirBytes) {
    // Each block is a header of stage count and total length, with or without stage bytes. 0x4b0
    // is 1200 and 0x2a38 is 8 + 1200 * 9 = 10808, so the first block opens 1200 stages though no
    // stage bytes follow. With a count of 0, progress decides: 1000 + 7 = 1007, while 1000 + 4300
    // stops at 5000. Progress of 2147483647 must not overflow in that sum, and a count of ffffffff
    // opens nothing. Without a whole header, not even the progress of 7 counts.
    const struct {
        const char* block;
        int progress;
        int openCount;
        int stars;
    } cases[] = {
        {"000004b000002a38", 7, 1200, 0},
        {"0000000000000008", 7, 1007, 0},
        {"0000000000000008", 4300, 5000, 0},
        {"0000000000000008", 2147483647, 5000, 0},
        {"7fffffff7fffffff", 0, 5000, 0},
        {"ffffffffffffffff", 0, 1000, 0},
        {"000004b0000000", 7, 1000, 0},                         // no whole header
        {"000000020000001a020000000001000001030", 0, 1000, 2},  // one record and a half
        {"0000000100000012020000000001000001", 0, 1000, 0},     // a wrong length
    };
    for (const auto& [block, progress, openCount, stars] : cases) {
        // Reading raises the open count and does not lower it, and a block without stage bytes
        // leaves old stars in place, so both are reset for each case.
        m_counts.m_openStageCount = 1000;
        m_record.setSingleStageStarPoint(0, 0, 0, 0);
        take(fmt::format(R"("questidxcnt": 1, "questidxlist": [{{"value": {}}}], "levelStageDataString": "{}")",
                         progress, block));
        EXPECT_EQ(m_counts.m_openStageCount, openCount) << block;
        EXPECT_EQ(m_record.getSingleStageStarAllTotalPoint(0), stars) << block;
    }
}

TEST_F(SaveRecordTest, CreditedPurchasesAreKeptWithTheRecordAndOnlyTheLatestOnes) {
    m_record.addCreditedPurchase(7);
    EXPECT_TRUE(take(R"("m_win": 1)")) << "a record from before the list";
    EXPECT_EQ(m_record.getCreditedPurchases(), std::vector<std::int64_t>{7});
    SaveData older(m_counts);
    ASSERT_TRUE(older.setfromJsonString(R"({"m_saveIdx": 1, "m_win": 1})"));
    EXPECT_TRUE(older.getCreditedPurchases().empty());

    // Ids beyond 32 bits, as a store may give.
    for (std::int64_t id = 1; id <= 40; ++id) m_record.addCreditedPurchase(id * 1'000'000'000);
    // Of the ids 1 to 40, in thousands of millions, the oldest eight and the earlier 7 have
    // dropped out, which leaves 9 to 40.
    EXPECT_EQ(m_record.getCreditedPurchases().size(), SaveData::kCreditedPurchaseCount);
    EXPECT_FALSE(m_record.isCredited(7));
    EXPECT_FALSE(m_record.isCredited(8'000'000'000));
    EXPECT_TRUE(m_record.isCredited(9'000'000'000));
    EXPECT_TRUE(m_record.isCredited(40'000'000'000));
    SaveData copy(m_counts);
    ASSERT_TRUE(copy.setfromJsonString(m_record.toJsonStr()));
    EXPECT_EQ(copy.getCreditedPurchases(), m_record.getCreditedPurchases());

    std::string list;
    // Reading has to trim as adding does: 40 stored entries come in and the first one left is 9.
    for (int id = 1; id <= 40; ++id) list += fmt::format("{}{{\"id\": {}}}", id > 1 ? ", " : "", id);
    EXPECT_TRUE(take(fmt::format(R"("creditedcnt": 40, "creditedlist": [{}])", list)));
    EXPECT_EQ(m_record.getCreditedPurchases().front(), 9);
    EXPECT_EQ(m_record.getCreditedPurchases().size(), SaveData::kCreditedPurchaseCount);
}

TEST_F(SaveRecordTest, WholeAmountsStayExactAndStopAtTheLargestStorableValue) {
    // A fresh copy takes only a counter above its own, so the record needs at least 1.
    m_record.setSaveIdx(1);
    // Values at which a 32-bit float loses whole steps: 16'777'217 is 2^24 + 1, and 167'773 is the
    // first whole number whose hundredfold passes 2^24. Reaching each by adding 1 shows that the
    // last unit is not lost.
    for (const int gold : {167'773, 1'342'181, 16'777'217, kMaxAmount}) {
        m_record.setAmount(WalletSlot::Gold, gold - 1);
        m_record.addGold(1);
        SaveData copy(m_counts);
        copy.setfromJsonString(m_record.toJsonStr());
        EXPECT_EQ(copy.gold(), gold);
    }
    // The balance is already at its largest, so a plain 64-bit sum would overflow before it could
    // be limited.
    m_record.addGold(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(m_record.gold(), 21'474'836);

    // One below the largest 16-bit value: the first raise succeeds, the second reports false and
    // changes nothing.
    m_record.setAppData(AppDataGroup::Achievement, static_cast<int>(AchievementCounter::LongCombo), 32766);
    EXPECT_TRUE(m_record.raiseCounter(AchievementCounter::LongCombo));
    EXPECT_FALSE(m_record.raiseCounter(AchievementCounter::LongCombo));
    EXPECT_EQ(m_record.getAppData(AppDataGroup::Achievement, 9), 32767);
}

TEST(SaveInfoTest, KeepsItsStoredFormAndSurvivesAnAbsurdSlotCount) {
    SaveInfoData info;
    info.setSlotCount(2);
    info.setUserIndexName(1, "Mira");
    info.setAppData(SaveInfoGroup::Attendance, 27, 1);
    const Json::Value stored = parseJson(info.toJsonStr()).value();
    EXPECT_EQ(stored["appdatacnt"], 59);
    // The groups are stored one after another in a flat list, so place 27 of this group is entry
    // 30.
    EXPECT_EQ(toCompactJson(stored["appdatalist"][30]), R"({"maincode":2,"subcode":27,"value":1.0})");
    EXPECT_EQ(toCompactJson(stored["saveidnamelist"]), R"([{"uid":0,"uname":"local"},{"uid":1,"uname":"Mira"}])");

    SaveInfoData copy;
    ASSERT_TRUE(copy.setfromJsonString(info.toJsonStr()));
    EXPECT_EQ(copy.toJsonStr(), info.toJsonStr());
    // Both counts exceed what the text holds, and the value is huge. An entry written for each of
    // so many slots would break the size limit below.
    copy.setfromJsonString(R"({"appdatacnt": 9, "appdatalist": [{"value": 2e7}], "saveidcnt": 9})");
    EXPECT_LT(copy.toJsonStr().size(), 20'000u);
}

}  // namespace
}  // namespace orb
