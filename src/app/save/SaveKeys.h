#pragma once

#include <fmt/core.h>
#include <string>

/// The names under which a slot record keeps its values.
namespace orb::save_key {

inline constexpr const char* kName = "SVDT_SVNAME";
inline constexpr const char* kNameBound = "SVDT_SVNAMEON";
inline constexpr const char* kSaveCounter = "SVDT_SVIDX";
inline constexpr const char* kFileVersion = "SVDT_FLVRSN";
inline constexpr const char* kWins = "SVDT_WIN";
inline constexpr const char* kDraws = "SVDT_DRAW";
inline constexpr const char* kLosses = "SVDT_LOSE";
inline constexpr const char* kItemZeroTime = "SVDT_ITMZROTM";
inline constexpr const char* kDayChangeTime = "SVDT_ITMDYCHGTM";
inline constexpr const char* kLoginTime = "SVDT_LGNTM";
inline constexpr const char* kAttendance = "SVDT_HNTCNT";
inline constexpr const char* kDayGiftTaken = "SVDT_DYGFTGTED";
inline constexpr const char* kReviewClicked = "SVDT_RVWCLKD";
inline constexpr const char* kEventOn = "SVDT_TEVTON";
inline constexpr const char* kEventStartStage = "SVDT_TEVTSTRTSTG";
inline constexpr const char* kEventStartRate = "SVDT_TEVTSTRTRT";
inline constexpr const char* kEventEndTime = "SVDT_TEVTENDGTM";

inline std::string notiGift(int counter) {
    return fmt::format("SVDT_NTIGFT{}K", counter);
}

inline std::string chestCleared(int chest) {
    return fmt::format("SVDT_EVTSTAGE{}CLRD", chest);
}

inline std::string questIndex(int mode, int level) {
    return fmt::format("SVDT_QSTIDXMD{}LV{}", mode, level);
}

inline std::string appData(int group, int slot) {
    return fmt::format("SVDT_MAINCD{}SUBCD{}", group, slot);
}

}  // namespace orb::save_key
