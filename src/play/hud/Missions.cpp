/*
 * Turns a mission kind and the solver's current stage into what the displays need: an icon frame,
 * an amount remaining and a text key. The picture and text tables are indexed by distance from
 * MissionKind::Score, while jewel icons are indexed by the jewel kind itself. A new kind therefore
 * needs its entry at the matching place in each table.
 */
#include "play/hud/Missions.h"

#include <span>
#include <string>
#include <vector>

#include "board/StageSolver.h"

namespace orb {
namespace {

// The order must follow JewelKind, whose value is used directly as the icon frame.
constexpr std::array kJewelPictures{"jewel_0", "jewel_1",     "jewel_2",     "jewel_3",    "jewel_4",
                                    "jewel_5", "jewel_goal0", "jewel_goal1", "jewel_color"};

/// These two follow MissionKind, from Score on.
constexpr std::array kMissionPictures{"blank",      "jewel_0",     "block_wood0", "block_box0",   "block_key",
                                      "block_gold", "block_lava1", "block_ice",   "block_totem_0"};
constexpr std::array kMissionTexts{"menu_mission_info_score", "menu_mission_info_jewel",  "menu_mission_info_wood",
                                   "menu_mission_info_mini",  "menu_mission_info_mirror", "menu_mission_info_grass",
                                   "menu_mission_info_swamp", "menu_mission_info_ice",    "menu_mission_info_totem"};

constexpr int tableIndex(MissionKind kind) {
    // Score gives 0 and kinds declared before it give a negative index, so callers must check
    // before reading a table.
    return static_cast<int>(kind) - static_cast<int>(MissionKind::Score);
}

RefPtr<GxTiledSprite> makeIcon(std::string_view folder, std::span<const char* const> pictures) {
    std::vector<std::string> frames;
    for (const char* picture : pictures) frames.push_back(std::string(folder) + picture + ".webp");
    return GxTiledSprite::createWithSpriteFrameName(frames);
}

int piecesLeft(const StageData& stage, KindSet kind) {
    if (kind & kBlockKinds) return stage.getAllMapBlockCnt(kind);
    // Grass is a goal to spread, not to remove: with 20 removable tiles and 12 under grass, 8
    // remain.
    if (kind == BlockKind::Grass) return stage.getRemovableTileCnt() - stage.getAllMapTileCnt(kind);
    return stage.getAllMapTileCnt(kind);
}

}  // namespace

RefPtr<GxTiledSprite> makeJewelIcon(std::string_view folder) {
    return makeIcon(folder, kJewelPictures);
}

RefPtr<GxTiledSprite> makeMissionIcon(std::string_view folder) {
    return makeIcon(folder, kMissionPictures);
}

MissionStatus::MissionStatus(const StageSolver& solver, MissionKind mission) : kind(mission) {
    // The check keeps tableIndex and kindOfMission to missions that count pieces; otherwise pieces
    // keeps its default.
    if (countsPieces()) pieces = {tableIndex(kind), piecesLeft(solver.getStage(), kindOfMission(kind))};
    const std::array<JewelKind, 2> targets = solver.getStage().jewelTargets();
    // Jewel amounts are filled in for every mission kind, so it is for the display to show them
    // only for a jewel mission.
    for (std::size_t i = 0; i < jewels.size(); ++i) jewels[i] = {targets[i], solver.getJewelsMissing(targets[i])};
}

std::string_view MissionStatus::textKey() const {
    const int index = tableIndex(kind);
    return index >= 0 && index < std::ssize(kMissionTexts) ? kMissionTexts[index] : "";
}

}  // namespace orb
