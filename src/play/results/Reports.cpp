/*
 * Turns the player's saved progress into achievement and leaderboard messages. Each function reads
 * the current totals when it is called, so new results have to be stored before a report is sent.
 * Achievements pass through sendAchievement, which drops counts out of range; leaderboard values
 * go out unfiltered, even when they are 0.
 */
#include "play/results/Reports.h"

#include <json/value.h>

#include <limits>

#include "app/AppManager.h"
#include "app/online/Commands.h"
#include "board/Kinds.h"

namespace orb::reports {
namespace {

constexpr int kStageMode = static_cast<int>(GAMEMODE_STAGE);

// Pairs an achievement's id with the saved counter that drives it. sendSingleAchievement goes
// through the whole table, so a new counted achievement needs just a new row.
constexpr std::pair<const char*, AchievementCounter> kCountedAchievements[]{
    {"achievement_5_firststripestripe", AchievementCounter::StripeStripe},
    {"achievement_6_firststripebomb", AchievementCounter::BombStripe},
    {"achievement_7_firststripecopy", AchievementCounter::ColorBombStripe},
    {"achievement_8_firstbombbomb", AchievementCounter::BombBomb},
    {"achievement_9_firstbombcopy", AchievementCounter::ColorBombBomb},
    {"achievement_10_firstcopycopy", AchievementCounter::ColorBombColorBomb},
    {"achievement_11_10comboover", AchievementCounter::LongCombo},
    {"achievement_12_first3starstage", AchievementCounter::ThreeStars},
};

/// A count of nothing, or one that has passed its goal, is not reported.
void sendAchievement(const char* id, int count, int goal = std::numeric_limits<int>::max()) {
    // With a goal of 50, the counts 1 to 50 are sent and 51 is not. Without a goal the upper limit
    // is the largest int, so a count from 1 up is sent.
    if (count < 1 || count > goal) return;
    Json::Value command;
    command["cmd"] = "unlockachivement";
    command["value"] = id;
    command["subvalue"] = count;
    vtPlayGameMessage(command);
}

int stageProgress() {
    return saveData().getQuestIndex(kStageMode, 0);
}

int totalStars() {
    return saveData().getSingleStageStarAllTotalPoint(kStageMode);
}

}  // namespace

void sendSingleAchievement() {
    sendAchievement("achievement_1_firstclear", stageProgress());
    for (const auto& [id, counter] : kCountedAchievements) sendAchievement(id, saveData().counter(counter));
}

void sendProgressAchievement() {
    // One total serves three goals. With 450 stars the goal of 300 is passed and skipped, while
    // 600 and 1200 both receive 450.
    const int stars = totalStars();
    sendAchievement("achievement_2_50thclear_p", stageProgress(), 50);
    sendAchievement("achievement_13_300starcollect_p", stars, 300);
    sendAchievement("achievement_14_600starcollect_p", stars, 600);
    sendAchievement("achievement_15_1200starcollect_p", stars, 1200);
}

void sendMultiAchievement() {
    sendAchievement("achievement_3_firstwinmulti", app().m_myInfo.m_win);
}

void sendMultiWinProgressAchievement() {
    sendAchievement("achievement_4_100winmulti_p", app().m_myInfo.m_win, 100);
}

void sendLeaderBoardScore_SingleClear() {
    sendGameCommand("changeleaderboard_1", stageProgress());
}

void sendLeaderBoardScore_SingleStar() {
    sendGameCommand("changeleaderboard_2", totalStars());
}

void sendLeaderBoardScore_ArcadeScore() {
    // The arcade score is read from level 0, stage 0 of the arcade mode, whatever mode is being
    // played.
    sendGameCommand("changeleaderboard_3",
                    Json::Int64{saveData().getSingleStageScore(static_cast<int>(GAMEMODE_ARCADE), 0, 0)});
}

void sendLeaderBoardScore_MultiWin() {
    // Takes the wins from the save data, whereas the two win achievements above read them from
    // m_myInfo.
    sendGameCommand("changeleaderboard_4", saveData().getWin());
}

}  // namespace orb::reports
