/*
 * Checks the stage map in two layers. The geometry tests call the layout functions directly,
 * position by position, to prove that whatever shows is built and little else. The others launch
 * the menu with a prepared save and stage file, then tap and drag tiles on the running map. They
 * cover locking, scrolling, stars, event chests and the missions that the stage popup reads from
 * the file.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "board/BoardHost.h"
#include "board/format/StageFile.h"
#include "engine/input/Input.h"
#include "menu/MenuTest.h"
#include "menu/map/StageMap.h"
#include "menu/popups/StageDataOnlyData.h"

namespace orb {
namespace {

using namespace stagemap;
using testing::IsSupersetOf;

constexpr std::string_view kStartButton = "common/btn_start.webp";
constexpr std::string_view kChest = "menu/stage_treasurebox.webp";

// Rows hold five stages, 140 apart, and rise by 150; every second row runs backwards, so stage 5
// stands right above stage 4. Stage 22 is in the middle of row 4: x = 80 + 2 * 140, y = 114 + 4 *
// 150.
TEST(MapGeometry, StagesSnakeUpwards) {
    EXPECT_EQ(tileCenter(0), Vec2(80, 114));
    EXPECT_EQ(tileCenter(4), Vec2(640, 114));
    EXPECT_EQ(tileCenter(5), Vec2(640, 264));
    EXPECT_EQ(tileCenter(22), Vec2(360, 714));
    EXPECT_EQ(mapHeight(23), 978);
    EXPECT_EQ(stagesAround(-3000, 5000), (StageRange{60, 130}));
}

TEST(MapGeometry, EveryTileThatShowsIsBuiltAndFewOthers) {
    constexpr int kStages = 200;
    // Runs from 400 points past the bottom end to beyond the top, so pulling the map over its
    // edges is covered too.
    for (int y = 400; y > -mapHeight(kStages); --y) {
        const StageRange built = stagesAround(static_cast<float>(y), kStages);
        // The upper bound keeps the map cheap: without it, building all the stages would also
        // pass.
        ASSERT_LE(built.last - built.first, 70);
        for (int stage = 0; stage < kStages; ++stage) {
            const float inView = tileCenter(stage).y + static_cast<float>(y);
            // A tile reaches 57 points up and down from its centre, so it counts as showing while
            // any part of it is inside the view.
            const bool showing = inView > -57 && inView < kViewSize.height + 57;
            ASSERT_TRUE(!showing || built.contains(stage)) << "stage " << stage << " at " << y;
        }
    }
}

TEST(MapGeometry, EveryIsleThatShowsIsBuilt) {
    constexpr int kStages = 200;
    constexpr float kHalfHeight = 220;
    for (int y = 400; y > -mapHeight(kStages); y -= 7) {
        const StageRange built = islesAround(stagesAround(static_cast<float>(y), kStages), kStages);
        ASSERT_LE(built.last - built.first, 7);
        // Goes through the isles by their own position and not by the range under test, so one
        // that the range forgets is still found.
        for (int slot = 0; isleAt(slot).center.y < mapHeight(kStages); ++slot) {
            const Isle isle = isleAt(slot);
            // The half height belongs to the unscaled picture, so a larger isle shows earlier and
            // longer.
            const float low = isle.center.y - kHalfHeight * isle.scale + static_cast<float>(y);
            const float high = isle.center.y + kHalfHeight * isle.scale + static_cast<float>(y);
            const bool showing = high > 0 && low < kViewSize.height;
            ASSERT_TRUE(!showing || built.contains(slot)) << "isle " << slot << " at " << y;
        }
    }
}

TEST(MapGeometry, IslesChangeAllAlongTheMap) {
    std::set<int> inRun;
    std::set<std::uint32_t> lights;
    for (int slot = 0; slot < 2000; ++slot) {
        const Isle isle = isleAt(slot);
        if (slot > 0) {
            const Isle below = isleAt(slot - 1);
            ASSERT_NE(isle.picture, below.picture) << slot;
            // The first stands in the middle.
            if (slot > 1) {
                ASSERT_NE(isle.center.x > 360, below.center.x > 360) << "sides alternate, " << slot;
            }
        }
        // Packs the three colour bytes into one number, so the set counts distinct tints.
        lights.insert(isle.tint.r << 16 | isle.tint.g << 8 | isle.tint.b);
        // Every run of seven, the first of which lies behind the first hundred stages, shows every picture.
        inRun.insert(isle.picture);
        // True at slots 6, 13, 20 and so on. The set is then emptied, so each run has to be
        // complete by itself.
        if (slot % kIslePictures == kIslePictures - 1) {
            ASSERT_EQ(inRun.size(), static_cast<std::size_t>(kIslePictures)) << slot;
            inRun.clear();
        }
    }
    EXPECT_EQ(isleAt(0).picture, 0);
    // The last isle of the first run is centred below the tile of stage 104.
    EXPECT_LT(isleAt(kIslePictures - 1).center.y, tileCenter(104).y);
    EXPECT_GE(lights.size(), 4u);
}

class Map : public MenuTest {
protected:
    /// Where a stage's tile is on the screen.
    static Vec2 tile(int stage) { return view().getInnerContainer()->convertToWorldSpace(tileCenter(stage)); }
    // The inner position falls as the map moves up, so the sign is turned to let larger numbers
    // mean further along.
    static float scrolled() { return -view().getInnerContainerPosition().y; }

    // Looks the map up anew on each call, since launching the menu again replaces it. The result
    // is used unchecked, so the map must be showing.
    static StageMap& view() {
        const auto nodes = shownNodes();
        return *static_cast<StageMap*>(
            *std::ranges::find_if(nodes, [](Node* n) { return dynamic_cast<StageMap*>(n); }));
    }

    static void tapTile(int stage) {
        tap(tile(stage));
        wait(0.3f);
    }

    // Replaces the sample stages that the fixture has written. Stages already opened in the save
    // are not affected.
    void writeStages(const std::vector<StageRecord>& stages) {
        m_assets.write(stageFileName(GAMEMODE_STAGE), writeStageFile(stages));
    }

    /// One row of cells of these kinds.
    static StageRecord stageOf(std::initializer_list<KindSet> cells) {
        StageRecord stage;
        MapRecord& map = stage.maps.emplace_back();
        // The cells lie side by side in row 0, and x moves on after each one.
        for (int x = 0; const KindSet kinds : cells) map.addCellData({x++, 0}).setBlockKind(kinds);
        return stage;
    }
};

TEST_F(Map, AnOpenStageStartsAndALockedOneDoesNot) {
    // Opens stages 0 to 2, which leaves 3 as the first locked one.
    launchMenu([] { reachStage(2); });
    tapTile(3);
    EXPECT_FALSE(shows(kStartButton));

    tapTile(2);
    tapOn(kStartButton);
    ASSERT_TRUE(playLoads());
    EXPECT_EQ(BoardHost::m_gamemode, GAMEMODE_STAGE);
    EXPECT_EQ(BoardHost::m_stageIdx, 2);
    EXPECT_FALSE(app().m_menuActive);
    // The menu registers itself for rewards and has to withdraw when play replaces it, or a late
    // reward would reach a scene that is gone.
    EXPECT_EQ(app().m_rewardListener, nullptr);
}

TEST_F(Map, ADragOnATileScrollsAndOpensNothing) {
    launchMenu([] { reachStage(102); });
    // The map opens with the last reached stage in the middle: stage 102 is centred at 114 + 20 *
    // 150 = 3114, and half of the 870 points of view is 435.
    EXPECT_EQ(scrolled(), 2679);
    drag(tile(102), tile(102) + Vec2(0, -200));
    // 2679 plus the 200 points dragged; the tolerance leaves room for the map to glide on a
    // little.
    EXPECT_NEAR(scrolled(), 2879, 30);
    EXPECT_FALSE(shows(kStartButton));

    // The tile's place is asked for again because the first drag has moved it.
    drag(tile(102), tile(102) + Vec2(0, 20));
    EXPECT_TRUE(shows(kStartButton)) << "an unsteady finger still taps";
}

TEST_F(Map, ATileAnswersOnlyInsideTheView) {
    launchMenu([] { reachStage(102); });
    // 2664 on the map less 2679 scrolled, plus the 150 at which the view begins. The centre is
    // thus just below the view, while the tile reaches up to 192. Both taps hit the tile, but only
    // the one at 160 is inside the view.
    ASSERT_NEAR(tile(85).y, 135, 1);
    tap({tile(85).x + 55, 140});
    EXPECT_FALSE(shows(kStartButton));
    tap({tile(85).x + 55, 160});
    EXPECT_TRUE(shows(kStartButton));
}

TEST_F(Map, NeitherFingerNorWheelScrollsItUnderAPopupOrPanel) {
    launchMenu([] { reachStage(102); });
    const auto moves = [] {
        const float before = scrolled();
        input().wheelTurned({600, 700}, 1);
        wait(1);
        input().touchBegan({600, 700});
        input().touchMoved({600, 500});
        step();
        const bool moved = scrolled() != before;
        // Lifts the finger without a tap, so nothing is pressed and the next opener starts fresh.
        input().cancelTouches();
        return moved;
    };
    for (const auto* opener :
         {"103", "menu/menu_google.webp", "menu/ui_spin.webp", "menu/exit.webp", "menu/btn_shop.webp"}) {
        tapOn(opener);
        EXPECT_FALSE(moves()) << opener;
        back();
    }
    // With nothing open the same gestures do scroll, which shows that the answers above were due
    // to the popups.
    EXPECT_TRUE(moves());
}

TEST_F(Map, CostsTheSameAtTheFarEndAndAfterALongScroll) {
    launchMenu([] { reachStage(100); });
    // A launch in the middle of the map sets the limit on nodes for all that follows.
    const std::size_t nearStart = shownNodes().size();

    launchMenu([] { reachStage(kMaxStageCount - 1); });
    EXPECT_TRUE(reads("5000"));
    const float end = scrolled();
    for (int pull = 0; pull < 30; ++pull) {
        drag({360, 200}, {360, 900});
        // Checked after each pull, so tiles that are left behind but not removed would soon exceed
        // the limit.
        ASSERT_LE(shownNodes().size(), nearStart);
    }
    // Thirty pulls of 700 points make 21,000 at most; this makes sure that the map really
    // travelled.
    EXPECT_GT(end - scrolled(), 15'000);

    // A tile that stays near the view is kept, not made again.
    const RefPtr<Node> kept = pictures("menu/stage_unlock.webp").at(35);
    // Little more than one row, so a tile from the middle of the list stays near the view.
    drag({360, 200}, {360, 400});
    EXPECT_TRUE(kept->isRunning());
}

TEST_F(Map, TheIslesBehindThePathAreNotTheSameFurtherOn) {
    const auto islesShown = [] {
        std::set<int> isles;
        for (int picture = 0; picture < kIslePictures; ++picture) {
            if (shows(fmt::format("bg/isle{}.webp", picture))) isles.insert(picture);
        }
        return isles;
    };
    launchMenu([] { reachStage(5); });
    const std::set<int> nearStart = islesShown();
    EXPECT_TRUE(nearStart.contains(0)) << "the shrine stands behind the first stages";

    launchMenu([] { reachStage(900); });
    EXPECT_FALSE(islesShown().empty());
    EXPECT_NE(islesShown(), nearStart);
}

TEST_F(Map, TilesAndThePopupShowStarsOnlyOnceCleared) {
    launchMenu([] {
        reachStage(2);
        saveData().setSingleStageCleared(0, 0, 1, 1);
        saveData().setSingleStageStarPoint(0, 0, 1, 2);
        // Stars are stored for stage 2 although it is not cleared; neither its tile nor its popup
        // may show them.
        saveData().setSingleStageStarPoint(0, 0, 2, 3);
    });
    EXPECT_EQ(placeOf("menu/stage_clear1.webp"), tile(1));
    EXPECT_FALSE(shows("menu/stage_clear2.webp"));
    for (const auto& [stage, stars] : {std::pair{1, 2u}, {2, 0u}}) {
        tapTile(stage);
        EXPECT_EQ(pictures("menu/star1.webp").size(), stars);
        back();
    }
}

TEST_F(Map, ChestsCountDownAndGoWhenTheEventEnds) {
    launchMenu([] {
        reachStage(40);
        saveData().setEventOn(true);
        saveData().setEventStartStage(40);
        saveData().setEventStageCleared(1, true);
        // The missing 400 ms put the countdown inside a second, at 47:59:59.6, so the few frames
        // of the launch do not change the text expected below.
        saveData().setEventEndTime(app().m_nowMs + 48 * kHour * 1000 - 400);
    });
    std::vector<int> stages;
    for (const Node* chest : pictures(kChest)) stages.push_back(chest->getTag());
    // The event has a chest at its first stage, 40, and another at 46. The one of index 1 was
    // marked as cleared above and is not shown.
    EXPECT_THAT(stages, testing::UnorderedElementsAre(40, 46));
    EXPECT_TRUE(reads("47:59:59"));

    // The event is over at the very moment of its end time, not only after it.
    app().m_nowMs = saveData().getEventEndTime();
    wait(0.2f);
    EXPECT_FALSE(shows(kChest));
    EXPECT_FALSE(saveData().getEventOn());
}

TEST_F(Map, MissionTargetsAreCountedOverAllBoards) {
    using K = BlockKind;
    StageRecord stage =
        stageOf({K::Lava, K::Grass, K::Ice | K::Wood, K::Mirror | K::Ice, K::Mirror | K::Jewel, K::Totem});
    stage.maps.push_back(stage.maps[0]);
    stage.maps[1].index = 1;
    stage.stage_mission_mini = 7;
    writeStages({stage});

    const auto loaded = StageDataOnlyData::load(0);
    using enum MissionKind;
    // Each board counts, so a single Wood cell gives 2. Of the two Mirror cells on a board one
    // counts, and Grass counts four of the six cells although just one holds grass. Mini is taken
    // from the record and is not doubled.
    for (const auto& [mission, target] :
         {std::pair{Grass, 8}, {Ice, 4}, {Wood, 2}, {Mirror, 2}, {Totem, 2}, {Swamp, 0}, {Mini, 7}}) {
        EXPECT_EQ(loaded.target(mission), target) << static_cast<int>(mission);
    }
}

TEST_F(Map, AStageBeyondTheFileShowsTheRecordItReplays) {
    // The records are alike except for number 501, so its figures on the screen prove which record
    // was read.
    std::vector<StageRecord> stages(1000, stageOf({0}));
    stages[501].t_mission_score = 12500;
    stages[501].missionindex_2 = MissionKind::Jewel;
    stages[501].mission_removeblockcnt = {0, 44, 0, 0, 0, 0, 0, 0, 77};
    writeStages(stages);
    launchMenu([] { reachStage(1501); });

    tapTile(1501);
    EXPECT_THAT(texts(), IsSupersetOf<std::string>({"12,500", "44", "77", localText("menu_mission_info_jewel")}));
    EXPECT_TRUE(shows("common/jewel_1.webp") && shows("common/jewel_color.webp"));
    // The level rises between stages 1499 and 1501, although both lie between one and two lengths
    // of the file, so it is not simply the stage divided by 1000.
    EXPECT_EQ(app().m_stageLoopLevel, 2);

    back();
    tapTile(1499);
    EXPECT_FALSE(reads("44"));
    EXPECT_EQ(app().m_stageLoopLevel, 1);
}

TEST_F(Map, ADamagedStageFileGivesThePlainScoreMission) {
    launchMenu();
    Bytes file = writeStageFile(std::vector{stageOf({BlockKind::Wood})});
    // The cut comes after the launch, so the popup meets a file that ends too early and has to
    // fall back instead of failing.
    file.resize(file.size() - 5);
    m_assets.write(stageFileName(GAMEMODE_STAGE), file);
    tapTile(0);
    EXPECT_TRUE(reads(localText("menu_mission_info_score")));
}

}  // namespace
}  // namespace orb
