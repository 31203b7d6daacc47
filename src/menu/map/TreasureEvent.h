#pragma once

#include <string>

namespace orb {

/// The event is on, and a chest that has not been opened stands on the stage.
bool hasTreasureChest(int stage);

/// The event's time left as "HH:MM:SS". Ends the event when there is none.
std::string runTreasureCountdown();

}  // namespace orb
