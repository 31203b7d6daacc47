/*
 * Takes the play scene through its popups, effect layers, results and tutorial demos in each
 * listed language and hands every screen to inspectScreen under a name built from language and
 * screen. No text is compared here; judging a screen is left to the inspection. The screens come
 * in the order play allows: the review question has to be declined before the chest appears, and
 * the chest emptied before the clear panel. Values are set on m_stage, the save data or the app
 * just ahead of the step that shows them.
 */
#include <fmt/core.h>

#include "play/PlayTest.h"
#include "play/tutorial/TutorialDemo.h"
#include "support/Inspection.h"

namespace orb {
namespace {

/// Brings up every overlay and demo in one language, with long numbers and names.
class EveryOverlay : public PlayTest, public testing::WithParamInterface<std::string> {
protected:
    EveryOverlay() {
        // Answered in the constructor because the app is launched only later, from the test body.
        m_host.answers["getLanguage"] = GetParam();
        // Something for the missions to ask for, or the stage would clear itself.
        m_stage.maps[0].setCellBlockData({0, 0}, BlockKind::Totem);
        m_stage.maps[0].setCellBlockData({8, 8}, BlockKind::Mirror);
    }

    static void look(std::string_view screen, float after = 0.4f) {
        wait(after);
        inspectScreen(fmt::format("{}-play-{}", GetParam(), screen));
    }
    // The value becomes part of the screen name: in German, EFFECT_ENDINFO with 2 and "end" is
    // inspected as "de-play-end2". The layer is hidden afterwards so that it does not cover the
    // next screen.
    static void lookAt(EffectLayerKind kind, int value, std::string_view screen, float after = 0.4f) {
        scene().showEffectLayer(kind, value);
        look(fmt::format("{}{}", screen, value), after);
        scene().hideEffectLayer();
    }
    static void lookAtPause(std::string_view screen) {
        tap(kPauseButton);
        look(screen);
        pressBack();
    }
};

TEST_P(EveryOverlay, OfAStage) {
    m_stage.mission_removeblockcnt[4] = 120;
    m_stage.mission_removeblockcnt[kStripeJewelKind] = 12;
    // Two missions fit on one screen, so the step is two: 1 with 2, then 3 with 4. The modulo
    // pairs a 9 with 0 instead of running on to 10.
    for (int kind = 1; kind <= static_cast<int>(MissionKind::Totem); kind += 2) {
        m_stage.missionindex_1 = static_cast<MissionKind>(kind);
        m_stage.missionindex_2 = static_cast<MissionKind>((kind + 1) % 10);
        // Launched anew in each pass, since launchGame is what writes the changed missions into
        // the stage files. The look comes before untilIdle, while the missions are still being
        // presented.
        launchGame();
        open(GAMEMODE_STAGE, 77);
        look(fmt::format("mission{}", kind));
    }
    untilIdle();
    saveData().setAmount(WalletSlot::Gold, 1'234'567);
    for (int item = 0; item < static_cast<int>(kItemKindCount); ++item) {
        scene().showItemBuyLayer(static_cast<ItemBuyKind>(item));
        look(fmt::format("buy{}", item));
        pressBack();
        // Every kind can be bought, but only the first ones, as many as kBoardItems holds, have a
        // use state to look at.
        if (item >= std::ssize(kBoardItems)) continue;
        solver().setUseItemState(static_cast<ItemState>(item));
        look(fmt::format("use{}", item));
        pressBack();
    }
    for (int value = 0; value < 4; ++value) {
        lookAt(EFFECT_ENDINFO, value, "end");
        lookAt(EFFECT_COMBO, value, "combo", 0.3f);
    }
    lookAtPause("pause");
    tap(kPauseButton);
    tap(kPauseRetry);
    look("retry");
    // Declining the retry question leaves the pause popup beneath it open, so the back key has to
    // close that too.
    tap(kLowNo);
    pressBack();

    // Stage 77 lies six after the event's start at 71, which makes this win bring a chest. The
    // review count of 9 puts the review question in front of it.
    saveData().setEventOn(true);
    saveData().setEventStartStage(71);
    app().setReviewPlayCnt(9);
    finish(true, 1'234'567);
    look("review");
    tap(kNo);
    look("chest");
    tap(ui().result.chest.openButton);
    look("gifts", 1.2f);
    tap(ui().result.chest.getButton);
    // Reports a video as ready; until then the result's video button does nothing.
    app().onChangeState(true);
    look("clear", 2);
    scene().showRewardPop();
    look("video");
    tap(kNo);
    lookAt(EFFECT_FAILRESULT, 0, "fail");
}

TEST_P(EveryOverlay, OfArcadeAndMatch) {
    open(GAMEMODE_ARCADE, 0);
    look("arcade-info");
    untilIdle();
    solver().counters().score = 123'456'789;
    playMove();
    look("arcade");
    lookAtPause("arcade-pause");
    lookAt(EFFECT_ENDINFO, 1, "arcade-continue");
    finish(false, 123'456'789);
    look("arcade-result");

    app().m_myInfo.m_country = "KR";
    // The name mixes tags, a line break and great length. It is set before open, which builds the
    // scene.
    app().m_oppInfo = {.m_name = "<b>Maximiliane</b>\nvon Hohenzollern-Sigmaringen", .m_country = "de"};
    open(GAMEMODE_MULTI, 0);
    // "lv" counts from 0, so this offers the stage whose stageIndex is 1.
    scene().onMessage(R"({"cmd": "mg_int", "lv": 0})");
    look("match-intro");
    look("match-start", 3);
    untilIdle();
    scene().onMessage(R"({"cmd": "mg_trnd", "sc": 123456})");
    look("match");
    lookAt(EFFECT_START, 1, "match-wait");
    for (int result = 0; result < 3; ++result) lookAt(EFFECT_MULTIRESULT, result, "match-result");
    scene().onSetData(R"({"setdatacom": "oppout"})");
    look("match-left");
}

TEST_P(EveryOverlay, OfTheTutorials) {
    m_stage.missionindex_1 = MissionKind::Mini;
    m_stage.missionindex_2 = MissionKind::Mirror;
    start(GAMEMODE_STAGE, 20);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // Stages without a demo give null and are passed over. The others are looked at 40 percent
        // into their cover delay: a delay of 2 seconds would mean a look after 0.8.
        if (const TutorialDemo* demo = TutorialDemo::forStage(stage)) {
            lookAt(EFFECT_TUTORIAL, stage, "demo", demo->coverDelay * 0.4f);
        }
    }
}

// The parameter itself ends the test's name, as in OfAStage/de, so a new language code must be
// unique and free of characters such as a hyphen, which GoogleTest does not accept there.
INSTANTIATE_TEST_SUITE_P(Languages, EveryOverlay, testing::Values("en", "de", "th", "ko"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace orb
