#pragma once

#include <array>
#include <cstdint>

namespace orb {

enum class GameMode { GAMEMODE_STAGE, GAMEMODE_MULTI, GAMEMODE_ARCADE };
using enum GameMode;

/// A set of BlockKind bits.
using KindSet = std::uint32_t;

/// What can stand on a cell (the first three) and what can lie under or over it.
struct BlockKind {
    static constexpr KindSet Jewel = 1;
    static constexpr KindSet Mini = 2;
    static constexpr KindSet Mirror = 4;
    static constexpr KindSet Cage = 8;
    static constexpr KindSet Totem = 16;
    static constexpr KindSet Crystal = 32;
    static constexpr KindSet Wood = 64;
    static constexpr KindSet Grass = 128;
    static constexpr KindSet Swamp = 256;
    static constexpr KindSet Ice = 512;
    static constexpr KindSet Lava = 1024;
    static constexpr KindSet OutputDoor = 2048;
};

inline constexpr int kKindBitCount = 12;
inline constexpr KindSet kBlockKinds = BlockKind::Jewel | BlockKind::Mini | BlockKind::Mirror;
/// A jewel on one of these takes no part in matches.
inline constexpr KindSet kNoMatchTiles = BlockKind::Totem | BlockKind::Crystal | BlockKind::Swamp | BlockKind::Lava;
/// A block on one of these can be neither swapped nor moved.
inline constexpr KindSet kNoMoveTiles = kNoMatchTiles | BlockKind::Cage;
inline constexpr KindSet kTileKinds = kNoMoveTiles | BlockKind::Wood | BlockKind::Grass | BlockKind::Ice;
/// The kinds that a map keeps a list of.
inline constexpr KindSet kMissionTiles = kTileKinds & ~(BlockKind::Cage | BlockKind::Crystal);
/// The kinds that a hit can take away.
inline constexpr KindSet kBreakableTiles = kTileKinds & ~(BlockKind::Grass | BlockKind::Lava);

enum class CellKind { Plain, NormalOut, WarpOut, WarpIn, Output };
enum class FlowDir { Up, Down, Left, Right };

enum class SpecialKind {
    None,
    RowStripe,
    ColumnStripe,
    Bomb,
    ColorBomb,
    /// Left by a fired bomb; 3 x 3.
    SecondBlast,
    /// Left by two bombs swapped together; 5 x 5.
    WideSecondBlast,
    Mini,
    Mirror,
};

constexpr bool isStripe(SpecialKind special) {
    return special == SpecialKind::RowStripe || special == SpecialKind::ColumnStripe;
}
/// The stripe of the other direction.
constexpr SpecialKind crossStripe(SpecialKind stripe) {
    return stripe == SpecialKind::RowStripe ? SpecialKind::ColumnStripe : SpecialKind::RowStripe;
}
constexpr bool isStripeOrBomb(SpecialKind special) {
    return isStripe(special) || special == SpecialKind::Bomb;
}
constexpr bool isSecondBlast(SpecialKind special) {
    return special == SpecialKind::SecondBlast || special == SpecialKind::WideSecondBlast;
}

/// 0 yellow, 1 blue, 2 red, 3 green, 4 orange, 5 violet, or one of the two constants below.
using BlockColor = int;
inline constexpr int kJewelColorCount = 6;
inline constexpr BlockColor kColorBombColor = 6;
inline constexpr BlockColor kNoBlockColor = -1;

/// What a jewel mission can ask for: one of the six colours, or one of the three constants below.
using JewelKind = int;
inline constexpr JewelKind kStripeJewelKind = 6;
inline constexpr JewelKind kBombJewelKind = 7;
inline constexpr JewelKind kColorBombJewelKind = 8;
inline constexpr int kJewelKindCount = 9;

enum class MissionKind { None, Score, Jewel, Wood, Mini, Mirror, Grass, Swamp, Ice, Totem };

/// The tile or block kind that a mission is about; 0 for a score or jewel mission.
constexpr KindSet kindOfMission(MissionKind mission) {
    switch (mission) {
        case MissionKind::Wood: return BlockKind::Wood;
        case MissionKind::Mini: return BlockKind::Mini;
        case MissionKind::Mirror: return BlockKind::Mirror;
        case MissionKind::Grass: return BlockKind::Grass;
        case MissionKind::Swamp: return BlockKind::Swamp;
        case MissionKind::Ice: return BlockKind::Ice;
        case MissionKind::Totem: return BlockKind::Totem;
        default: return 0;
    }
}

enum class ItemState { Hand, Touch, Rainbow, Color, None = 7 };
enum class StageEndReason { None, OutOfMoves, NoMoveLeft, EndButton };

/// The states of a map's turn machine; docs/one-move.md shows how they follow one another.
enum class AutoProcessState {
    TurnStart,
    MissionInfo,
    Tutorial,
    ScrollIntro,
    Scroll,
    SwapStart,
    SwapOut,
    SwapCommit,
    SwapBack,
    SwapUndone,
    ClearBonusStep,
    Settle,
    Removing,
    SpecialsAppear,
    SpecialsPlaced,
    Refill,
    Stable,
    Spreading,
    EndCheck,
    TurnDone,
    Idle,
    MapFinished,
    MapClearing,
    NextMap,
    Scrolling,
    ShuffleSign,
    FadeOut,
    Mix,
    FadeIn,
    ShuffleDone,
    EndInfo,
    End,
    ClearInfo,
    BonusStart,
    ComboBanner,
};
using TurnState = AutoProcessState;

/// Board time runs at the factor of the controller's speed index.
inline constexpr std::array<float, 11> g_speedFactor{0.01f, 0.05f, 0.1f, 0.2f, 0.5f, 1, 2, 5, 100, 50, 100};
inline constexpr int kNormalSpeedIndex = 5;

}  // namespace orb
