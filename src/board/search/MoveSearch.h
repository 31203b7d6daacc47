#pragma once

#include <optional>

#include "board/search/SwapTrial.h"

namespace orb {

struct StageHeader;

/// The legal swap that serves the stage's missions best, to be dragged from its first block; nothing if there is none.
std::optional<SwapBlockData> ai_RemoveTotal(const MapData& map);

int ai_AiResultScore(const AISwapResult& result);
/// The same with more weight on the goals of the stage's missions.
int ai_AiResultScoreMission(const AISwapResult& result, const StageHeader& stage);

}  // namespace orb
