#pragma once

#include <string>
#include <string_view>

#include "board/format/StageRecord.h"

// The JSON forms of docs/stage-format.md.
namespace orb {

std::string getDataJson(const CellData& cell);
std::string getDataJson(const PipeData& pipe);
std::string getDataJson(const MapRecord& map);
std::string getDataJson(const StageRecord& stage);

/// False, with the record unchanged, if the text is not JSON. A missing key reads as 0. The values are not judged: ask
/// StageRecord::isSound before playing the result.
bool setDataJson(CellData& cell, std::string_view text);
bool setDataJson(PipeData& pipe, std::string_view text);
bool setDataJson(MapRecord& map, std::string_view text);
bool setDataJson(StageRecord& stage, std::string_view text);

}  // namespace orb
