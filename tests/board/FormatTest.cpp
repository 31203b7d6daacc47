/*
 * Pins down the stage formats from both ends: kRecord and sameRecord() hold one stage as bytes and
 * as a struct, and reading or writing either must give the other. Most other tests start from this
 * pair and change a byte or a field, or take varied stages from makeWildStage. They cover round
 * trips through bytes and JSON, the refusal of damaged records, and the playing of accepted ones.
 * The last test leaves the formats and checks how stage numbers past the table are mapped.
 */
#include <gtest/gtest.h>

#include "Pictures.h"
#include "board/HeadlessPlay.h"
#include "board/format/StageFile.h"
#include "board/format/StageJson.h"
#include "engine/base/Json.h"

namespace orb {
namespace {

// clang-format off
const Bytes kRecord{
    0, 0, 1, 2,  9, 8, 7, 6,                            //  0: number, reserved
    25, 1, 2, 9,  0, 0, 0x13, 0x88,                     //  8: moves, scroll, missions, target
    0, 0, 0, 1,  0, 0, 0, 2,  0, 1, 0, 0,               // 16: stars
    4,  0, 0, 0, 10, 0, 0, 5, 0, 0,                     // 28: mini boxes, jewel counts
    0, 1, 6, 6, 7, 7,  16, 17, 18, 19, 20, 21,          // 38: colours, weights
    2,  0, 0, 0, 0,  0, 0, 0, 34,                       // 50: maps
    0,  0, 0, 0, 0,  3,  2,                             // 59: map 0
    4, 8, 1, 1,  0x00, 0x41, 0x48, 0x08,  0,            // 66: a generator with a stripe on wood
    4, 0, 0, 2,  0x00, 0x10, 0x03, 0x00,  2,  1, 2, 1, 7, 6,  // 75: a warp exit with a totem
    1,  3, 5, 0x88,                                     // 89: a pipe
    1,  0, 0, 0, 0,  1,  2,                             // 93: map 1
    7, 6, 0, 0,  0x00, 0x22, 0x00, 0x20,  3,  1, 0,     // 100: a warp entry with a mini box under crystal
    0, 0, 0, 1,  0x00, 0x04, 0x00, 0x00,  4,  1, 3,     // 111: a door with a mirror
    0,
};
// clang-format on

StageRecord sameRecord() {
    // The values stand in the order of the bytes, with the high byte first: 0, 0, 1, 2 is 258,
    // 0x13, 0x88 is 5000 and 0, 1, 0, 0 is 65536. A change here needs the same change in kRecord.
    StageRecord stage{{258,
                       {9, 8, 7, 6},
                       25,
                       true,
                       MissionKind::Jewel,
                       MissionKind::Totem,
                       5000,
                       1,
                       2,
                       65536,
                       4,
                       {0, 0, 0, 10, 0, 0, 5, 0, 0},
                       {0, 1, 6, 6, 7, 7},
                       {16, 17, 18, 19, 20, 21}}};
    stage.maps = {{.index = 0, .nextMapDir = FlowDir::Right}, {.index = 1}};
    MapRecord& first = stage.maps[0];
    first.addCellData({4, 8}).bGenTile = true;
    first.addCellBlockData({4, 8}, BlockKind::Jewel, jewelCode(SpecialKind::RowStripe, 2));
    first.addCellBlockData({4, 8}, BlockKind::Wood, 2);
    first.addCellData({4, 0}).makeExit(CellKind::WarpOut, FlowDir::Left, 1, {7, 6});
    first.setCellBlockData({4, 0}, BlockKind::Totem, 3)->flowDir = FlowDir::Left;
    // 8 | 128 is the 0x88 that ends the pipe in the bytes.
    first.addPipeData({3, 5}).addPipeKind(8 | 128);
    MapRecord& second = stage.maps[1];
    second.addCellData({7, 6}).makeWarpEntry(FlowDir::Up);
    second.addCellBlockData({7, 6}, BlockKind::Mini)->flowDir = FlowDir::Up;
    second.addCellBlockData({7, 6}, BlockKind::Crystal, 1);
    second.addCellData({0, 0}).makeOutputDoor(FlowDir::Right);
    second.addCellBlockData({0, 0}, BlockKind::Mirror);
    return stage;
}

TEST(StageFormat, ReadsAndWritesARecordMadeByHand) {
    EXPECT_EQ(readStageRecord(kRecord), sameRecord());
    EXPECT_EQ(writeStageRecord(sameRecord()), kRecord);
    // Two jewel counts are nonzero, 10 at index 3 and 5 at index 6, and they give the two targets.
    EXPECT_EQ(sameRecord().jewelTargets(), (std::array{3, kStripeJewelKind}));
    // The record stores 1 for the first star, but the score asked for is 20.
    EXPECT_EQ(sameRecord().firstStarScore(), 20);

    // An arcade record is the plain one with nine bytes put in after the first eight: 24 and 65539
    // as four bytes each, the latter as 0, 1, 0, 3, and then a zero.
    Bytes arcade(kRecord.begin(), kRecord.begin() + 8);
    arcade.insert(arcade.end(), {0, 0, 0, 24, 0, 1, 0, 3, 0});
    arcade.insert(arcade.end(), kRecord.begin() + 8, kRecord.end());
    EXPECT_EQ(writeArcadeRecord({sameRecord(), 24, 65539}), arcade);
    EXPECT_EQ(readArcadeRecord(arcade), (ArcadeRecord{sameRecord(), 24, 65539}));
}

TEST(StageFormat, EveryKindOfStageSurvivesBytesAndJson) {
    std::vector<StageRecord> stages;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) stages.push_back(makeWildStage(seed));
    const Bytes file = writeStageFile(stages);
    EXPECT_EQ(loadStageDataAll(file), stages);
    // One missing byte at the end fails the whole file; the complete stages before it are not
    // returned.
    EXPECT_FALSE(loadStageDataAll(ByteView(file).first(file.size() - 1)));
    for (const StageRecord& stage : stages) {
        StageRecord read;
        EXPECT_TRUE(setDataJson(read, getDataJson(stage)));
        EXPECT_EQ(read, stage);
    }
    // Twelve stages were written, so the indices run from 0 to 11 and these two lie just outside.
    EXPECT_FALSE(readStageFromFile(file, -1));
    EXPECT_FALSE(readStageFromFile(file, 12));
}

TEST(StageFormat, JsonHasItsKeysAndForgivesMissingOnes) {
    const Json::Value json = parseJson(getDataJson(sameRecord())).value();
    // The last of the reserved bytes 9, 8, 7, 6. These names count from 1, while the 3 in
    // mission_removeblockcnt3 is an index from 0.
    EXPECT_EQ(json["reservedValue4"].asInt(), 6);
    EXPECT_EQ(json["mission_removeblockcnt3"].asInt(), 10);
    EXPECT_EQ(json["totalMapCnt"].asInt(), 2);
    EXPECT_EQ(json["maplist"][0]["celllist"][0]["bGenTile"], Json::Value(true));
    EXPECT_EQ(json["maplist"][0]["pipelist"][0]["kind"].asInt(), 0x88);

    // A value other than the default shows what a failed read does. Text that is not JSON is
    // refused and leaves the 3 in place, whereas valid JSON is accepted and turns both missing and
    // mistyped fields into defaults, so x becomes 0.
    CellData cell{.x = 3};
    EXPECT_FALSE(setDataJson(cell, "{ nonsense"));
    EXPECT_EQ(cell.x, 3);
    EXPECT_TRUE(setDataJson(cell, R"({"y": 2, "x": "wrong"})"));
    EXPECT_TRUE(cell.pos() == (GridPos{0, 2}) && cell.warpInDir == FlowDir::Up);
}

TEST(StageFormat, RefusesWhatDoesNotFit) {
    // Tries every shorter prefix, down to no bytes at all.
    for (std::size_t size = 0; size < kRecord.size(); ++size)
        EXPECT_FALSE(readStageRecord({kRecord.data(), size})) << size;
    // Each pair is an offset in kRecord and a value that cannot stand there. 38 is a colour, 50
    // the number of maps, 55 the high byte of a map's length, 59 and 93 the maps' indices, 64 a
    // direction past the fourth, 66 a column past the ninth. The 1 at 122 announces a pipe for
    // which no bytes follow.
    const std::pair<int, std::uint8_t> faults[] = {
        {38, 8},   {50, 0}, {50, 200}, {55, 0x7F}, {55, 0x80}, {59, 1}, {64, 4},  {65, 200}, {66, 9},
        {67, 255}, {69, 4}, {85, 4},   {87, 9},    {90, 9},    {93, 2}, {110, 4}, {121, 4},  {122, 1},
    };
    for (const auto& [offset, value] : faults) {
        Bytes record = kRecord;
        record[offset] = value;
        EXPECT_FALSE(readStageRecord(record)) << "byte " << offset;
    }
    for (const int offset : {0, 8}) {
        Bytes file = writeStageFile(std::array{sameRecord()});
        file[offset] = 0xFF;
        EXPECT_FALSE(readStageFromFile(file, 0));
    }
    // Both calls write a well-formed record, so the refusal is due to the values: 24 was accepted
    // above, 26 and -1 are not.
    EXPECT_FALSE(readArcadeRecord(writeArcadeRecord({sameRecord(), 26, 0})));
    EXPECT_FALSE(readArcadeRecord(writeArcadeRecord({sameRecord(), 0, -1})));
}

TEST(StageFormat, RefusesAStageOfFewerThanThreeColours) {
    // On two colours, every turn of the first stage of this table cascaded for some twenty minutes of game time.
    const struct {
        // What counts is how many different colours can be dealt. A 7 adds none and a repeated
        // colour adds nothing, but a 6 with a weight counts: 0, 1 and 6 pass, 0 and 6 alone do
        // not. A slot of weight zero is left out, unless all the weights are zero. Six slots of 7
        // are accepted too.
        ColorSlots colors;
        ColorSlots weights;
        bool sound;
    } cases[] = {
        {{0, 1, 6, 6, 7, 7}, {16, 17, 18, 19, 20, 21}, true},  {{0, 1, 2, 7, 7, 7}, {16, 16, 16, 16, 16, 16}, true},
        {{7, 7, 7, 7, 7, 7}, {16, 16, 16, 16, 16, 16}, true},  {{0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}, true},
        {{0, 1, 7, 7, 7, 7}, {16, 16, 16, 16, 16, 16}, false}, {{0, 1, 2, 3, 4, 5}, {16, 16, 0, 0, 0, 0}, false},
        {{0, 0, 0, 1, 7, 7}, {16, 16, 16, 16, 16, 16}, false}, {{3, 1, 4, 0, 0, 0}, {9, 0, 0, 0, 16, 0}, false},
        {{0, 1, 2, 3, 4, 6}, {16, 0, 0, 0, 0, 5}, false},      {{0, 1, 2, 3, 4, 6}, {16, 16, 0, 0, 0, 5}, true},
    };
    for (const auto& [colors, weights, sound] : cases) {
        StageRecord stage = sameRecord();
        stage.blockAddKind = colors;
        stage.blockAddRate = weights;
        EXPECT_EQ(readStageRecord(writeStageRecord(stage)).has_value(), sound) << testing::PrintToString(colors);
    }
}

TEST(StageFormat, WhateverItAcceptsCanBePlayed) {
    // The fixed seed makes the damage, and so the number of stages played, the same on every run.
    RandomGenerator random(5);
    int played = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Bytes record = writeStageRecord(makeWildStage(seed));
        for (int i = 0; i < 3; ++i) {
            // The first change falls within bytes 0 to 50, the part before the maps that ends with
            // their number. The other two may fall anywhere.
            const int place = random.below(i == 0 ? 51 : record.size());
            record[place] = static_cast<std::uint8_t>(random.next() >> 12);
        }
        const std::optional<StageRecord> stage = readStageRecord(record);
        if (!stage) continue;
        ++played;
        EXPECT_FALSE(simulate(*stage, {.seed = seed, .turnLimit = 4}).stalled) << seed;
    }
    // Refused records are skipped above, so this makes sure that enough were really played.
    EXPECT_GT(played, 40);
}

TEST(StageFormat, StagesBeyondTheFileLoopWithFewerMoves) {
    // Past the 1200 records the stages go round records 500 to 999: 1200 maps to 500, 1699 to 999,
    // and 1700 starts again at 500 with the level raised to 2.
    for (const auto [index, record, level] :
         {std::array{1199, 1199, 0}, {1200, 500, 1}, {1699, 999, 1}, {1700, 500, 2}}) {
        EXPECT_EQ(locateStage(index, 1200).recordIndex, record);
        EXPECT_EQ(locateStage(index, 1200).loopLevel, level);
    }
    // Moves are taken away only in stage mode and at a loop level above zero: at level 3, 25 moves
    // become 23. Multiplayer keeps the stored number.
    for (const auto [stored, looped] : {std::array{20, 19}, {25, 23}, {30, 28}}) {
        EXPECT_EQ(moveLimitFor({.maxmove = stored}, GAMEMODE_STAGE, 0), stored);
        EXPECT_EQ(moveLimitFor({.maxmove = stored}, GAMEMODE_STAGE, 3), looped);
        EXPECT_EQ(moveLimitFor({.maxmove = stored}, GAMEMODE_MULTI, 3), stored);
    }
}

}  // namespace
}  // namespace orb
