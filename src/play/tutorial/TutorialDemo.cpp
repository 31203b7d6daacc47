/*
 * Keeps the tutorial demos in one table and finds the one for a stage number. Each entry joins a
 * starting grid, props and scripts, which small helpers put together from timed steps. The scripts
 * of a demo start together and know nothing of one another, so they stay in step only because
 * their delays add up to the same moments. The table is built at the first lookup and lives until
 * the program ends, which lets callers keep pointers into it.
 */
#include "play/tutorial/TutorialDemo.h"

#include <algorithm>

#include "play/tutorial/DemoEffects.h"

namespace orb {
namespace {

using Grid = TutorialDemo::Grid;
using Effects = DemoEffects;

constexpr int kCell = TutorialDemo::kCellSize;
// Positive y is up although cell numbers grow downwards: this takes a sprite from cell 12 to cell
// 7.
constexpr DemoStep kUp = DemoStep::Move{{0, kCell}};
constexpr DemoStep kDown = DemoStep::Move{{0, -kCell}};
constexpr DemoStep kLeft = DemoStep::Move{{-kCell, 0}};
constexpr DemoStep kRight = DemoStep::Move{{kCell, 0}};
constexpr DemoStep kFallThreeCells = DemoStep::Move{{0, -3 * kCell}};
constexpr DemoStep kVanish = DemoStep::Vanish{};
constexpr DemoStep kDrop = DemoStep::Drop{};
constexpr DemoStep kMatch = &Effects::addRemoveBlockAni;

constexpr DemoStep wait(float seconds) {
    return DemoStep::Wait{seconds};
}

// clang-format off
constexpr int _ = TutorialDemo::kEmpty;
// The centre is cell 12, with 7 above it, 17 below, 11 to the left and 13 to the right. Here the 3
// on cell 7 trades places with the 1 on cell 12, which makes cells 11, 12 and 13 alike.
constexpr Grid kThree      {_, _, _, _, _,   _, _, 3, _, _,   _, 3,  1, 3, _,   _, _, _, _, _,   _, _, _, _, _};
constexpr Grid kFour       {_, _, _, _, _,   _, _, 3, _, _,   _, 3,  1, 3, 3,   _, _, _, _, _,   _, _, _, _, _};
constexpr Grid kFive       {_, _, _, _, _,   _, _, 3, _, _,   3, 3,  1, 3, 3,   _, _, _, _, _,   _, _, _, _, _};
constexpr Grid kTee        {_, _, _, _, _,   _, _, 3, _, _,   _, 3,  2, 3, _,   _, _, 3, _, _,   _, _, 3, _, _};
constexpr Grid kTwoSpecials{_, 1, 2, 3, _,   0, 0, 9, 3, 5,   4, 1, 19, 2, 4,   5, 4, 1, 5, 3,   _, 1, 2, 3, _};
constexpr Grid kBlueRow    {_, _, _, _, _,   _, _, 1, _, _,   _, 1,  2, 1, _,   _, _, _, _, _,   _, _, _, _, _};
constexpr Grid kBlueColumn {_, _, _, _, _,   _, _, 1, _, _,   _, 1,  2, _, _,   _, _, 1, _, _,   _, _, _, _, _};
// After 7 and 12 trade places no three neighbours in a line are alike, so this grid suits a swap
// that breaks nothing.
constexpr Grid kNoMatch    {_, 3, 0, 4, _,   _, 5, 1, 5, _,   _, 3,  2, 3, _,   _, 4, 0, 5, _,   _, _, _, _, _};
constexpr Grid kSquare     {_, _, _, _, _,   _, 0, 1, 5, _,   _, 3,  2, 3, _,   _, 4, 0, 5, _,   _, _, _, _, _};
// The 2s lie on the centre and on 2, 6, 16 and 23, the cells of kErasedCells; change both
// together.
constexpr Grid kFiveReds   {_, 3, 2, 4, _,   _, 2, 1, 5, _,   _, 3,  2, 3, _,   _, 2, 0, 5, _,   _, 4, 0, 2, _};
// clang-format on

DemoScript breaks(std::vector<int> cells, float delay, DemoStep effect = kMatch) {
    // The fade takes 0.05 s, so a delay of 0.5 starts the effect at 0.55 s.
    return {std::move(cells), {wait(delay), kVanish, effect}};
}

/// The jewel above the centre swaps down and lines up with `others`, which may leave a special jewel.
std::vector<DemoScript> swapDown(std::vector<int> others, DemoStep::Effect special = nullptr) {
    // The mover reaches the centre after 0.5 s, just when `others` stop waiting, so the whole line
    // goes at once. The special effect comes last and is called with this sprite, which by then
    // stands on cell 12.
    DemoScript mover{{7}, {kDown, kVanish, kMatch}};
    if (special) mover.steps.emplace_back(special);
    return {mover, {{12}, {kUp}}, breaks(std::move(others), 0.5f)};
}

// The hit falls at 0.5 s plus `untilHit`: 0.9 s for the hammer and 1.14 s for the dynamite.
DemoScript usesItem(DemoStep item, float untilHit) {
    return {{12}, {wait(0.5f), item, wait(untilHit), kVanish, kMatch}};
}

std::vector<TutorialDemo> allDemos() {
    const std::vector<DemoScript> row = swapDown({11, 13});
    const std::vector<DemoScript> column{{{11}, {kRight, kVanish, kMatch}}, {{12}, {kLeft}}, breaks({7, 17}, 0.5f)};
    // Both swapped pieces are gone at 0.55 s, then the clearing spreads: cell 17 at 0.65, the
    // columns beside the centre at 0.8, the outer columns at 0.95, and the top and bottom rows at
    // 1.5. The corners of kTwoSpecials are empty, so no script names them.
    const std::vector<DemoScript> combination{
        {{7}, {kDown, kVanish, kDrop, &Effects::addSpecialBlockSwap}},
        {{12}, {kUp, kVanish, kDrop}},
        breaks({17}, 0.65f),
        breaks({6, 11, 16, 8, 13, 18}, 0.8f),
        breaks({5, 10, 15, 9, 14, 19}, 0.95f),
        breaks({1, 2, 3, 21, 22, 23}, 1.5f),
    };
    const std::vector<DemoScript> hand{{{7}, {kDown}}, {{12}, {kUp}}};
    const std::vector<DemoScript> hammer{usesItem(&Effects::addHammerAni, 0.4f)};
    const std::vector<DemoScript> dynamite{usesItem(&Effects::addDynamiteAni, 0.64f), breaks({11, 13, 7, 17}, 1.45f)};
    // The other cells wait 0.9 s, which is 0.5 + 0.4, so they go together with the centre.
    const std::vector<DemoScript> eraser{
        usesItem(&Effects::addColorItemAni, 0.4f),
        breaks({TutorialDemo::kErasedCells.begin(), TutorialDemo::kErasedCells.end()}, 0.9f)};

    const DemoProp wood{"game/block_wood0.webp", breaks({11, 12, 13}, 0.5f, &Effects::addRemoveWoodAni)};
    const DemoProp ice{"game/block_ice.webp", breaks({11, 12, 13}, 0.5f, &Effects::addRemoveIceAni)};
    const DemoProp totems{"game/block_totem_0.webp", breaks({16, 17, 18}, 0.5f, &Effects::addRemoveTotemAni)};
    const DemoProp swamp{"game/block_lava1.webp", breaks({16, 17, 18}, 0.5f, &Effects::addRemoveSwampAni)};
    const DemoProp door{"game/block_door.webp", {{17}, {}}};
    // The fall begins once the column has broken. Three cells of 80 bring the key from cell 2 to
    // the door on cell 17, where its effect runs at 1.87 s.
    const DemoProp key{"game/block_key.webp", {{2}, {wait(1.37f), kFallThreeCells, &Effects::addRemoveMirrorAni}}};
    const DemoProp newGrass{"game/block_gold.webp", breaks({11, 12}, 0.5f, &Effects::addAddGrassAni), true};
    const DemoProp grass{"game/block_gold.webp", {{13}, {}}};
    // The box shares cell 13 with the crystal, which breaks at 0.5 s, well before the box's own
    // effect at 1.27 s.
    const DemoProp box{"game/block_box0.webp", {{13}, {wait(1.27f), &Effects::addRemoveMiniAni}}};
    const DemoProp crystal{"game/block_crystal_0.webp", breaks({13}, 0.5f, &Effects::addRemoveCrystalAni)};

    // The cover delay has to outlast the scripts and the effects they start, or the fade cuts them
    // off.
    return {
        {1, "tutor_desc_1", kThree, {}, row, 1.86f},
        {2, "tutor_desc_2", kFour, {}, swapDown({11, 13, 14}, &Effects::addStripeBlockAni), 2.21f},
        {3, "tutor_desc_6", kBlueRow, {wood}, row, 1.86f},
        {4, "tutor_desc_3", kTee, {}, swapDown({11, 13, 17, 22}, &Effects::addBombBlockAni), 2.21f},
        {5, "tutor_desc_4", kTwoSpecials, {}, combination, 3.26f},
        {6, "tutor_desc_5", kFive, {}, swapDown({11, 13, 10, 14}, &Effects::addCopyBlockAni), 2.21f},
        {7, "tutor_desc_13", kSquare, {}, hammer, 2.76f, "common/item_hammer.webp"},
        {8, "tutor_desc_12", kNoMatch, {}, hand, 0.82f, "common/item_switch.webp"},
        {9, "tutor_desc_14", kSquare, {}, dynamite, 3.02f, "common/item_cross.webp"},
        {10, "tutor_desc_15", kFiveReds, {}, eraser, 2.76f, "common/item_eraser.webp"},
        {12, "tutor_desc_16", kBlueRow, {totems}, row, 1.86f},
        {25, "tutor_desc_7", kBlueColumn, {door, key}, column, 3.61f},
        {45, "tutor_desc_9", kBlueRow, {newGrass, grass}, row, 1.86f},
        {52, "tutor_desc_10", kBlueRow, {swamp}, row, 1.86f},
        {65, "tutor_desc_8", kBlueColumn, {box, crystal}, column, 3.11f},
        {72, "tutor_desc_11", kBlueRow, {ice}, row, 1.86f},
    };
}

}  // namespace

const TutorialDemo* TutorialDemo::forStage(int stage) {
    static const std::vector<TutorialDemo> demos = allDemos();
    const auto found = std::ranges::find(demos, stage, &TutorialDemo::stage);
    return found == demos.end() ? nullptr : &*found;
}

}  // namespace orb
