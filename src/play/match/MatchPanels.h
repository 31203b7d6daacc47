#pragma once

#include "app/online/PlayerDataInfo.h"
#include "play/panels/Widgets.h"

namespace orb {

/// The flag of a country code, which may come from outside; a neutral one for anything but a known code.
RefPtr<Sprite> makeFlag(std::string_view country);

/// The display of a match: both players with their scores, the time left and the quality of the connection.
struct MatchHud {
    void build(Node& topBar, const PlayerDataInfo& me, const PlayerDataInfo& opponent);

    BitmapLabel* timeLeft = nullptr;
    BitmapLabel* myScore = nullptr;
    BitmapLabel* opponentScore = nullptr;
    GxTiledSprite* ping = nullptr;
};

/// Introduces the players and counts down to the start.
struct MatchIntro {
    void build(VtLayer& screen, const PlayerDataInfo& me, const PlayerDataInfo& opponent);
    void showCountdown(float secondsShown);

    Layer* layer = nullptr;
    Sprite* start = nullptr;
    BitmapLabel* countdown = nullptr;
};

}  // namespace orb
