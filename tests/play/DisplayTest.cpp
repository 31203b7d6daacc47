/*
 * Checks what the play scene displays: goals, score gauge, move warning, tutorials, long texts and
 * flags. Most tests shape the stage first, open it, then write the solver's counters directly and
 * ask for a refresh, which avoids playing real moves. Display changes may be delayed or animated,
 * so the waits are part of what is tested. open returns with the opening popups still ahead,
 * whereas untilIdle or start leads on to the running play.
 */
#include <fmt/core.h>

#include "play/PlayTest.h"
#include "play/tutorial/TutorialDemo.h"

namespace orb {
namespace {

using Display = PlayTest;

TEST_F(Display, GoalsCountDownToACheckMark) {
    m_stage.missionindex_1 = MissionKind::Jewel;
    m_stage.missionindex_2 = MissionKind::Grass;
    // The indexes are jewel kinds. Both belong to the single jewel goal, so its row gets two
    // entries: kind 2 first, the bomb second.
    m_stage.mission_removeblockcnt[2] = 7;
    m_stage.mission_removeblockcnt[kBombJewelKind] = 4;
    m_stage.maps[0].addCellBlockData({0, 0}, BlockKind::Grass);
    open(GAMEMODE_STAGE, 20);
    const auto& popup = ui().missionPopup->rows;
    EXPECT_EQ(popup[0].jewels[1].icon->getSpriteFrame()->name, "common/jewel_goal1.webp");
    EXPECT_EQ(popup[0].jewels[1].count->getString(), "4");
    EXPECT_EQ(popup[1].text->getString(), localText("menu_mission_info_grass"));
    EXPECT_EQ(popup[1].pieces.icon->getSpriteFrame()->name, "common/block_gold.webp");

    untilIdle();
    const auto& rows = ui().stageHud->goals.rows;
    // Nine collected of seven overshoots the goal and must give a check mark, not a negative
    // count. The bomb entry goes from 4 to 3.
    solver().counters().jewels[2] = 9;
    solver().counters().jewels[kBombJewelKind] = 1;
    // The new counts are due after 0.7 s: at 0.6 s the old number still stands, and at 0.8 s the
    // change must be visible.
    scene().refresh_game_info(true, 0.7f);
    wait(0.6f);
    EXPECT_EQ(rows[0].jewels[1].count->getString(), "4") << "until the jewel has flown in";
    wait(0.2f);
    EXPECT_TRUE(rows[0].jewels[0].check->isShown());
    EXPECT_FALSE(rows[0].jewels[0].count->isShown());
    EXPECT_EQ(rows[0].jewels[1].count->getString(), "3");
    EXPECT_FALSE(rows[0].pieces.icon->isShown());
    EXPECT_EQ(rows[1].pieces.count->getString(), "80");
}

TEST_F(Display, AScoreGoalShowsItsTargetUntilTheCheckMarkReplacesIt) {
    m_stage.missionindex_1 = MissionKind::Score;
    m_stage.t_mission_score = 9000;
    start(GAMEMODE_STAGE, 20);
    const auto& row = ui().stageHud->goals.rows[0];
    // The two scores lie on either side of the limit: 8999 still shows the target, and exactly
    // 9000 already counts as reached.
    for (const int score : {8999, 9000}) {
        solver().counters().score = score;
        scene().refresh_game_info(true, 0);
        wait(0.1f);
        EXPECT_EQ(row.scoreTarget->isShown(), score < 9000) << score;
        EXPECT_EQ(row.scoreCheck->isShown(), score >= 9000) << score;
    }
    EXPECT_EQ(row.scoreTarget->getString(), "9,000");
}

TEST_F(Display, TheGaugeFollowsTheScoreAndTheLastFiveMovesFlash) {
    start(GAMEMODE_STAGE, 20);
    const StageHud& hud = *ui().stageHud;
    // The second star sits halfway along a track that starts at 15 and is 469 long, at x = 249.5.
    EXPECT_FLOAT_EQ(hud.starMarkers[1]->getPosition().x, 15 + 469 / 2.0f);
    struct Case {
        int score, movesLeft;
        float width;
        int stars;
        bool flashes;
    };
    // A score of 25,000 fills a quarter of the 497 wide bar, 124.25, and lights one star. 900,000
    // is far beyond the end and must stop at the full width. The move counts test the edge of the
    // warning: 6 left is calm, 5 flashes.
    for (const Case& turn : {Case{25'000, 6, 497 / 4.0f, 1, false}, {900'000, 5, 497, 3, true}}) {
        solver().counters().score = turn.score;
        // The solver counts moves used, so the wanted remainder is subtracted from the total.
        solver().counters().movesUsed = kMoves - turn.movesLeft;
        solver().changeTurn();
        wait(0.3f);
        EXPECT_FLOAT_EQ(hud.gauge.bar->getTextureRect().width, turn.width);
        EXPECT_EQ(std::ranges::count_if(hud.litStars, &Node::isShown), turn.stars);
        EXPECT_EQ(hud.movesPanel->getColor() != kWhite, turn.flashes);
    }
}

// A picture that a demo lacks fails the test through the fixture.
TEST_F(Display, EveryTutorialStageLoopsItsOwnDemo) {
    m_stage.missionindex_2 = MissionKind::Mirror;
    std::set<std::string> texts;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        SCOPED_TRACE(stage);
        // Stages are opened by an index from 0, while demos are looked up by a number from 1.
        open(GAMEMODE_STAGE, stage - 1);
        const TutorialDemo* demo = TutorialDemo::forStage(stage);
        // The solver and the demo table must agree on which stages have a tutorial. A stage
        // without one is done here.
        ASSERT_EQ(demo != nullptr, solver().isTutorialStage());
        if (!demo) continue;

        const TutorialPanel& panel = ui().tutorial;
        ASSERT_TRUE(runUntil([&] { return panel.layer->isVisible(); }));
        texts.insert(panel.description->getString());
        // A copy that holds references, so the nodes of the first run can still be examined after
        // the demo has replaced them.
        const std::vector<RefPtr<Node>> firstRun = panel.demoHolder->getChildren();
        wait(demo->coverDelay + 0.5f);
        // The cover is nearly opaque as the run ends and gone 0.1 s later. By then the holder has
        // the same number of nodes, and none of the first run has a parent any more.
        EXPECT_GT(panel.demoCover->getOpacity(), 200);
        wait(0.1f);
        EXPECT_EQ(panel.demoCover->getOpacity(), 0);
        EXPECT_EQ(panel.demoHolder->getChildren().size(), firstRun.size());
        EXPECT_TRUE(std::ranges::none_of(firstRun, &Node::getParent));

        // Dismisses the tutorial. The demo must stop and leave its holder empty, and the player
        // must be able to move.
        tap({360, 126});
        wait(5);
        EXPECT_TRUE(solver().canUserInput());
        EXPECT_TRUE(panel.demoHolder->getChildren().empty());
    }
    // An empty description is not counted as a text. The set keeps distinct ones, so stages that
    // share a text count once.
    texts.erase("");
    EXPECT_EQ(texts.size(), 16U);
}

TEST_F(Display, TextsOfAnyLengthAreShownWhole) {
    m_host.answers["getLanguage"] = std::string("th");
    std::string longText;
    while (longText.size() < 600) longText += "สลับอัญมณีที่อยู่ติดกัน ";
    // Supplies the strings for the language that the host reports; it has to exist before the
    // stage is opened. The length limit above counts bytes, and Thai letters take several each in
    // UTF-8.
    m_assets.write("raw/gm_string_th.xml",
                   fmt::format("<plist><dict><key>tutor_desc_1</key><string>{0}</string>"
                               "<key>menu_mission_info_score</key><string>{0}</string></dict></plist>",
                               longText));
    open(GAMEMODE_STAGE, 0);
    EXPECT_EQ(ui().missionPopup->rows[0].text->getString(), longText);
    ASSERT_TRUE(runUntil([] { return ui().tutorial.layer->isVisible(); }));
    EXPECT_EQ(ui().tutorial.description->getString(), longText);
}

TEST_F(Display, OnlyLettersNameAFlag) {
    launchGame();
    const auto flagOf = [](std::string_view country) { return makeFlag(country)->getTexture(); };
    // The texture for an unknown country serves as the reference that the refused names below must
    // also give.
    const Texture* none = flagOf("none");
    EXPECT_NE(flagOf("KR"), none);
    EXPECT_EQ(flagOf("KR"), flagOf("kr"));
    // The explicit length keeps the zero byte inside the name; without it the string would end
    // there and read as a plain "kr". Letters alone are not enough either: "zzz" has no flag, and
    // neither has a name of 5000 letters.
    for (const std::string& country : {std::string(), std::string("zzz"), std::string("../country/kr"),
                                       std::string("./kr"), std::string("kr\0x", 4), std::string(5000, 'k')}) {
        EXPECT_EQ(flagOf(country), none) << country.substr(0, 20);
    }
}

}  // namespace
}  // namespace orb
