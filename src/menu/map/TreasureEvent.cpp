/*
 * Matches the treasure event's chests to stages and switches the event off once its end time has
 * passed, both from the saved record.
 */
#include "menu/map/TreasureEvent.h"

#include "app/AppManager.h"

namespace orb {

bool hasTreasureChest(int stage) {
    constexpr int kChestSpacing = 3;
    const SaveData& record = saveData();
    if (!record.getEventOn()) return false;
    for (int chest = 0; chest < SaveData::kEventChestCount; ++chest) {
        // With start stage 10, chest 2 belongs to stage 16, since 16 - 3 * 2 = 10.
        if (stage - kChestSpacing * chest == record.getEventStartStage()) return !record.getEventStageCleared(chest);
    }
    return false;
}

std::string runTreasureCountdown() {
    const std::int64_t timeLeft = saveData().getEventEndTime() - app().m_nowMs;
    if (timeLeft <= 0) saveData().setEventOn(false);
    return vtutils::countdownText(timeLeft / 1000);
}

}  // namespace orb
