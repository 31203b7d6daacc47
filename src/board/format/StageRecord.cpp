/*
 * Finds and edits the cells and pipes of a map, counts cells by what they hold, and judges whether
 * a stage can be played. Cells and pipes are kept in no particular order, so a lookup walks from
 * the front and the first match wins. The pointers and references given out lead into those lists:
 * treat them as good only until the next add or remove. isSound joins the checks on maps, cells
 * and colours, and the byte readers rely on it to turn down a record.
 */
#include "board/format/StageRecord.h"

#include <algorithm>

namespace orb {
namespace {

constexpr int kFirstStarPointsPerJewel = 20;
/// With fewer, nearly every refill makes new lines, and a single turn cascades for many minutes of game time.
constexpr int kFewestColors = 3;

auto findAt(auto& records, GridPos pos) {
    return std::ranges::find_if(records, [pos](const auto& record) { return record.pos() == pos; });
}

// Null if nothing is at pos. The pointer is const when the list is, so both getCellData overloads
// can use it.
auto* recordAt(auto& records, GridPos pos) {
    const auto found = findAt(records, pos);
    return found == records.end() ? nullptr : &*found;
}

void eraseAt(auto& records, GridPos pos) {
    if (const auto found = findAt(records, pos); found != records.end()) records.erase(found);
}

bool isDirection(FlowDir dir) {
    // Needs each value from Up to Right to be a direction; a number cast from a file can lie
    // outside them.
    return dir >= FlowDir::Up && dir <= FlowDir::Right;
}

bool isSoundCell(const CellData& cell) {
    // Exit, entry and door fields are checked whatever the cell's kind, so a stray value in an
    // unused one also fails the stage.
    return cell.pos().onBoard() && cell.exitTarget().onBoard() &&
           std::ranges::all_of(std::array{cell.flowDir, cell.warpOutDir, cell.warpInDir, cell.outPutDir}, isDirection);
}

/// How many colours the jewels that fall in can have. As the play sets its colours up, a colour takes the weight of the
/// last slot that names it and each random slot takes a colour of its own while there are any left; a stage that
/// weights no colour at all is played with all six.
int colorsInPlay(const StageHeader& stage) {
    std::array<int, kJewelColorCount> weights{};
    std::array<bool, kJewelColorCount> taken{};
    for (int slot = 0; slot < kJewelColorCount; ++slot) {
        if (const int color = stage.blockAddKind[slot]; color < kJewelColorCount) {
            weights[color] = stage.blockAddRate[slot];
            taken[color] = true;
        }
    }
    // Needs a pass of its own: a random slot may not take a colour that a later slot names.
    for (int slot = 0; slot < kJewelColorCount; ++slot) {
        if (stage.blockAddKind[slot] != kRandomSlotColor) continue;
        // Takes the lowest free colour. Which one it is does not matter here, as only the number
        // of weighted colours is wanted.
        const auto color = std::ranges::find(taken, false) - taken.begin();
        weights[color == kJewelColorCount ? 0 : color] = stage.blockAddRate[slot];
        if (color < kJewelColorCount) taken[color] = true;
    }
    // Slots naming colours 0, 0, 1 and 2 with weights 10, 0, 5 and 5, and the rest unused, leave
    // colour 0 at weight 0, so the result is 2 and the stage is unsound.
    const auto weighted = std::ranges::count_if(weights, [](int weight) { return weight > 0; });
    return weighted == 0 ? kJewelColorCount : static_cast<int>(weighted);
}

bool isSoundMap(const MapRecord& map) {
    return isDirection(map.nextMapDir) && std::ranges::all_of(map.cells, isSoundCell) &&
           std::ranges::all_of(map.pipes, &GridPos::onBoard, &PipeData::pos);
}

}  // namespace

CellData* MapRecord::getCellData(GridPos pos) {
    return recordAt(cells, pos);
}

const CellData* MapRecord::getCellData(GridPos pos) const {
    return recordAt(cells, pos);
}

// Appends without looking for a cell already there, so the caller has to make sure that pos is
// free.
CellData& MapRecord::addCellData(GridPos pos) {
    return cells.emplace_back(CellData{.x = pos.x, .y = pos.y});
}

void MapRecord::removeCellData(GridPos pos) {
    eraseAt(cells, pos);
}

// Keeps the kinds already in the cell, where setCellBlockData replaces them. Both give null and
// create nothing if the map has no cell at pos.
CellData* MapRecord::addCellBlockData(GridPos pos, KindSet kind, int sub) {
    CellData* cell = getCellData(pos);
    if (cell) cell->addBlockKind(kind, sub);
    return cell;
}

CellData* MapRecord::setCellBlockData(GridPos pos, KindSet kind, int sub) {
    CellData* cell = getCellData(pos);
    if (cell) cell->setBlockKind(kind, sub);
    return cell;
}

void MapRecord::clearCellBlockData() {
    for (CellData& cell : cells) cell.clearBlockKInd();
}

const PipeData* MapRecord::getPipeData(GridPos pos) const {
    return recordAt(pipes, pos);
}

PipeData& MapRecord::addPipeData(GridPos pos) {
    return pipes.emplace_back(PipeData{.x = pos.x, .y = pos.y});
}

void MapRecord::removePipeData(GridPos pos) {
    eraseAt(pipes, pos);
}

// A cell counts once if it holds at least one of the kinds, even when it holds several.
int MapRecord::countCells(KindSet kinds) const {
    return static_cast<int>(
        std::ranges::count_if(cells, [kinds](const CellData& cell) { return cell.isContainMainKind(kinds); }));
}

std::array<JewelKind, 2> StageHeader::jewelTargets() const {
    std::array<JewelKind, 2> targets{};
    std::size_t taken = 0;
    // Starts at 1 because 0 marks an empty place in the result. Counts set for kinds 1, 3 and 4
    // give {1, 3}, and the third is left out.
    for (JewelKind kind = 1; kind < kJewelKindCount && taken < targets.size(); ++kind) {
        if (mission_removeblockcnt[kind] != 0) targets[taken++] = kind;
    }
    return targets;
}

int StageRecord::countCells(KindSet kinds) const {
    int count = 0;
    for (const MapRecord& map : maps) count += map.countCells(kinds);
    return count;
}

int StageRecord::firstStarScore() const {
    return kFirstStarPointsPerJewel * countCells(BlockKind::Jewel);
}

bool StageRecord::isSound() const {
    // Each index below the number of maps must occur, which rules out gaps and duplicates but
    // leaves the order free: 1, 0 passes, while 0, 2 fails at index 1.
    for (int index = 0; index < std::ssize(maps); ++index) {
        if (std::ranges::find(maps, index, &MapRecord::index) == maps.end()) return false;
    }
    // The order matters: colorsInPlay uses the slot colours as array indices, so their range has
    // to be checked first.
    return !maps.empty() && std::ranges::all_of(maps, isSoundMap) &&
           std::ranges::all_of(blockAddKind, [](int color) { return color >= 0 && color <= kUnusedSlotColor; }) &&
           std::ranges::all_of(blockAddRate, [](int weight) { return weight >= 0 && weight <= UINT8_MAX; }) &&
           colorsInPlay(*this) >= kFewestColors;
}

}  // namespace orb
