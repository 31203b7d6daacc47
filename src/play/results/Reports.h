#pragma once

// Reports to the online-play service. Each repeats its full current value, so one that is lost does no harm.
namespace orb::reports {

/// The first clear, the combinations of specials, the long combo and the three stars.
void sendSingleAchievement();
/// The way towards 50 stages and towards 300, 600 and 1200 stars.
void sendProgressAchievement();
void sendMultiAchievement();
void sendMultiWinProgressAchievement();

void sendLeaderBoardScore_SingleClear();
void sendLeaderBoardScore_SingleStar();
void sendLeaderBoardScore_ArcadeScore();
void sendLeaderBoardScore_MultiWin();

}  // namespace orb::reports
