#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "board/format/StageRecord.h"
#include "engine/base/Bytes.h"

// The byte forms of docs/stage-format.md. A reader gives nothing unless every offset and count fits and the record is
// sound. A writer keeps the low bytes of each value.
namespace orb {

/// The asset that holds a mode's stages.
std::string_view stageFileName(GameMode mode);
/// The file of the writable folder that holds an arcade slot's game; empty unless the slot is 0 to 2.
std::string_view arcadeFileName(int slot);

/// Where stage mode finds a stage: those beyond the file replay its records 500 to 999.
struct StageLocation {
    int recordIndex = 0;
    /// 0 for a stage of the file.
    int loopLevel = 0;
};
StageLocation locateStage(int stageIndex, int fileStageCount);

/// A legal swap costs 100 of these.
inline constexpr int kArcadeMoveBudget = 2000;
/// The move limit that a play of a stored stage gets.
int moveLimitFor(const StageHeader& stage, GameMode mode, int loopLevel);

/// 0 if the table of offsets is cut short.
int stageFileCount(ByteView file);
/// Reads only the record asked for, counted from 0.
std::optional<StageRecord> readStageFromFile(ByteView file, int index);
/// Every record, or nothing if any cannot be read.
std::optional<std::vector<StageRecord>> loadStageDataAll(ByteView file);
Bytes writeStageFile(std::span<const StageRecord> stages);

std::optional<StageRecord> readStageRecord(ByteView record);
Bytes writeStageRecord(const StageRecord& stage);

std::optional<ArcadeRecord> readArcadeRecord(ByteView file);
Bytes writeArcadeRecord(const ArcadeRecord& game);

}  // namespace orb
