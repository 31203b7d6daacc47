/*
 * Translates between boards drawn as text and the engine's map data, and makes whole stages for
 * the tests. drawMap cuts a cell at its slash and hands the left part to drawBlock and the rest to
 * drawGround; pictureOf goes the other way with blockText and tileText. The same letter tables
 * serve both directions, and a character's position in them is the enum value or bit that it
 * stands for, so their order must follow the enums. WildStageMaker builds a stage from a seed
 * alone, by drawing random numbers in a fixed order.
 */
#include "Pictures.h"

#include <sstream>

#include "kit/util/Random.h"

namespace orb {
namespace {

// The index is the colour: b is 1, r is 2, g is 3. Colours 0, 4 and 5 share the dot, so a picture
// read back cannot tell them apart.
constexpr std::string_view kColorLetters = ".brg..";
// The index is the SpecialKind, with the blank for none.
constexpr std::string_view kSpecialMarks = " -|*";
/// From the cage's bit upwards.
constexpr std::string_view kTileLetters = "CTXWGSIL";
/// By FlowDir.
constexpr std::string_view kFlowMarks = "^v<>";
constexpr std::array kFillerColors{0, 4, 5};

// Needs at least one character, so a cell with nothing but ground is written with an underscore,
// as in "_/W".
void drawBlock(CellData& cell, std::string_view text) {
    const auto special = static_cast<SpecialKind>(text.size() > 1 ? kSpecialMarks.find(text[1]) : 0);
    const auto addJewel = [&](int slot) { cell.addBlockKind(BlockKind::Jewel, jewelCode(special, slot)); };
    switch (text[0]) {
        case '_': break;
        case 'm': cell.addBlockKind(BlockKind::Mini); break;
        case 'k': cell.addBlockKind(BlockKind::Mirror); break;
        case '@': cell.addBlockKind(BlockKind::Jewel, jewelCode(SpecialKind::ColorBomb)); break;
        case '?': addJewel(kAnyColorSlot); break;
        // A step along a row or column changes x + y by one and so picks another of the three
        // colours. Equal fillers meet only on a diagonal, where they cannot make a line.
        case '.': addJewel(kFillerColors[(cell.x + cell.y) % 3]); break;
        default: addJewel(static_cast<int>(kColorLetters.find(text[0])));
    }
}

void drawGround(CellData& cell, std::string_view text) {
    // Remembers the last tile drawn, to which a following digit belongs. "/W2" first adds wood and
    // then adds it again with 2 hit points; the slash itself matches nothing.
    KindSet last = 0;
    for (const char mark : text) {
        if (const auto bit = kTileLetters.find(mark); bit != text.npos)
            cell.addBlockKind(last = BlockKind::Cage << bit);
        if (const auto dir = kFlowMarks.find(mark); dir != text.npos) cell.flowDir = static_cast<FlowDir>(dir);
        if (std::isdigit(mark)) cell.addBlockKind(last, mark - '0');
        if (mark == 'D') cell.makeOutputDoor(FlowDir::Down);
        if (mark == '+') cell.bGenTile = true;
    }
}

std::string blockText(const BlockData* block) {
    if (!block) return "_";
    if (!block->isJewel()) return block->kind == BlockKind::Mini ? "m" : "k";
    // Comes before the look-up of the colour, since a colour bomb has a sign of its own.
    if (block->isColorBomb()) return "@";
    std::string text(1, kColorLetters[block->color]);
    // at() throws for a special that has no mark, where an index would read past the table.
    if (block->special != SpecialKind::None) text += kSpecialMarks.at(static_cast<int>(block->special));
    return text;
}

std::string tileText(const TileData& tile) {
    std::string text;
    // Tiles are written in the order of their bits, so an expected picture must name them in the
    // order of kTileLetters. Zero hit points are not written: "/T" has none, "/T1" has one.
    for (std::size_t bit = 0; bit < kTileLetters.size(); ++bit) {
        const KindSet kind = BlockKind::Cage << bit;
        if (!tile.has(kind)) continue;
        text += kTileLetters[bit];
        if (tile.hitPoints(kind) > 0) text += std::to_string(tile.hitPoints(kind));
    }
    return text.empty() ? text : "/" + text;
}

// Every roll shifts the ones after it. A roll added or moved changes the stages of all seeds, and
// with them what the tests that use these stages cover.
class WildStageMaker {
public:
    explicit WildStageMaker(std::uint32_t seed) : m_random(seed) {}

    StageRecord make() {
        StageRecord stage;
        stage.stageIndex = 1 + roll(30);
        stage.maxmove = 6 + roll(10);
        stage.enablescroll = chance(50);
        stage.missionindex_1 = static_cast<MissionKind>(1 + roll(9));
        stage.missionindex_2 = static_cast<MissionKind>(roll(10));
        stage.t_mission_score = roll(20000);
        stage.stage_mission_mini = roll(4);
        // Both rolls may pick the same jewel kind, leaving one count. The right side of an
        // assignment is evaluated first, so the count is drawn before the kind.
        for (int i = 0; i < 2; ++i) stage.mission_removeblockcnt[roll(kJewelKindCount)] = roll(10);
        // Starts at slot 4, 5 or 6, so the first four slots are never made unused.
        for (int slot = 4 + roll(3); slot < kJewelColorCount; ++slot) stage.blockAddKind[slot] = kUnusedSlotColor;
        for (int index = 0, count = 1 + roll(3); index < count; ++index) stage.maps.push_back(makeMap(index));
        // A third map must not lie where the first does.
        if (stage.maps.size() == 3) stage.maps[1].nextMapDir = stage.maps[0].nextMapDir;
        for (int links = roll(7); links > 0; --links) addLink(stage);
        return stage;
    }

private:
    // The count must not be zero, as it is the divisor.
    int roll(std::size_t count) { return static_cast<int>((m_random.next() >> 8) % count); }
    bool chance(int percent) { return roll(100) < percent; }
    FlowDir anyDir() { return static_cast<FlowDir>(roll(4)); }

    MapRecord makeMap(int index) {
        MapRecord map{.index = index, .nextMapDir = anyDir()};
        const FlowDir flow = anyDir();
        // A percentage from 0 to 39 that sets how crowded the map is with tiles. A third of it is
        // the chance that a cell is left out.
        const int clutter = roll(40);
        // The percentage of cells that flow their own way; seven maps in ten have none.
        const int eddies = chance(30) ? roll(40) : 0;
        for (const GridPos pos : kRowsUpward) {
            if (chance(clutter / 3)) continue;
            CellData& cell = map.addCellData(pos);
            cell.flowDir = chance(eddies) ? anyDir() : flow;
            // Generators go where the map's flow enters the board and doors where it leaves. Both
            // use the map's flow, even if the cell itself was given another direction.
            cell.bGenTile = !getPreBlockPos(pos, flow).onBoard() && chance(90);
            if (!getNextBlockPos(pos, flow).onBoard() && chance(40)) cell.makeOutputDoor(flow);
            fill(cell, clutter);
            if (chance(3)) map.addPipeData(pos).addPipeKind(1 << roll(8));
        }
        return map;
    }

    void fill(CellData& cell, int clutter) {
        // Tiles pile up until a roll fails, and the same kind may come twice. It ends because
        // clutter stays below 100.
        while (chance(clutter)) {
            // Drawn in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed and would make the stage depend on the compiler.
            const int hitPoints = roll(4);
            cell.addBlockKind(BlockKind::Cage << roll(8), hitPoints);
        }
        if (chance(3)) {
            cell.addBlockKind(BlockKind::Mirror);
        } else if (chance(cell.isContainMainKind(BlockKind::Crystal) ? 50 : 1)) {
            cell.addBlockKind(BlockKind::Mini);
        } else if (chance(95)) {
            const auto special = static_cast<SpecialKind>(chance(8) ? 1 + roll(4) : 0);
            cell.addBlockKind(BlockKind::Jewel, jewelCode(special, chance(10) ? roll(6) : kAnyColorSlot));
        }
    }

    void addLink(StageRecord& stage) {
        MapRecord& from = stage.maps[roll(stage.maps.size())];
        MapRecord& to = stage.maps[roll(stage.maps.size())];
        CellData& exit = from.cells[roll(from.cells.size())];
        CellData& entry = to.cells[roll(to.cells.size())];
        // A cell that is already a door or an end of a warp is left alone, so fewer links may come
        // out than were rolled. The addresses are compared because both rolls can name the same
        // cell.
        if (&exit == &entry || exit.cell_kind != CellKind::Plain || entry.cell_kind != CellKind::Plain) return;
        const bool warp = chance(50);
        exit.makeExit(warp ? CellKind::WarpOut : CellKind::NormalOut, exit.flowDir, to.index, entry.pos());
        // Only a warp marks the cell where it arrives.
        if (warp) entry.makeWarpEntry(entry.flowDir);
    }

    RandomGenerator m_random;
};

}  // namespace

MapRecord drawMap(const Picture& picture, int index) {
    MapRecord map{.index = index};
    for (int y = 0; y < std::ssize(picture); ++y) {
        // The picture has its top row first while y counts upwards, so y = 0 reads the last
        // string.
        std::istringstream row(picture[picture.size() - 1 - y]);
        std::string text;
        for (int x = 0; row >> text; ++x) {
            if (text == "#") continue;
            CellData& cell = map.addCellData({x, y});
            // Without a slash, find returns npos and this is cut to the length, leaving the ground
            // empty. "g/C" is split into "g" and "/C".
            const std::size_t slash = std::min(text.find('/'), text.size());
            drawBlock(cell, text.substr(0, slash));
            drawGround(cell, text.substr(slash));
        }
    }
    return map;
}

StageRecord drawStage(const Picture& picture) {
    StageRecord stage;
    stage.stageIndex = 100;
    stage.maxmove = 20;
    stage.t_mission_score = 1'000'000;
    stage.blockAddKind = {0, 1, 2, 3, 4, 5};
    stage.maps = {drawMap(picture)};
    // Counted from the map, so the maps must be set first.
    stage.stage_mission_mini = stage.countCells(BlockKind::Mini);
    return stage;
}

StageRecord drawStillStage(const Picture& picture) {
    StageRecord stage = drawStage(picture);
    // Replaces a door if the picture drew one, so a 'D' has no effect on a still stage.
    for (CellData& cell : stage.maps[0].cells) cell.makeExit(CellKind::NormalOut, FlowDir::Down, 99, {});
    return stage;
}

Picture pictureOf(const MapData& map) {
    GridPos last;
    // Only the upper right is measured. Empty columns on the left stay in the picture as '#',
    // which keeps the first column at x = 0.
    for (const CellData& cell : map.getCells()) last = {std::max(last.x, cell.x), std::max(last.y, cell.y)};
    Picture picture;
    for (int y = last.y; y >= 0; --y) {
        std::string& row = picture.emplace_back();
        for (int x = 0; x <= last.x; ++x) {
            const TileData* tile = map.getTileData({x, y});
            row += (x > 0 ? " " : "") + (tile ? blockText(map.getBlockData({x, y})) + tileText(*tile) : "#");
        }
    }
    return picture;
}

StageRecord makeWildStage(std::uint32_t seed) {
    return WildStageMaker(seed).make();
}

StageRecord makePlainStage() {
    Picture picture(kBoardSide, "? ? ? ? ? ? ? ? ?");
    // The top row holds the generators, as the flow is downwards.
    picture[0] = "?/+ ?/+ ?/+ ?/+ ?/+ ?/+ ?/+ ?/+ ?/+";
    StageRecord stage = drawStage(picture);
    // Takes colour 5 out again, which leaves 0 to 4.
    stage.blockAddKind[5] = kUnusedSlotColor;
    return stage;
}

}  // namespace orb
