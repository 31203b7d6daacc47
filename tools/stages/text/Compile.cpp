/*
 * Turns a draft, in which a stage is written as words on panels, into the record of that stage.
 * After checking the number of maps it fills the colour slots, builds the maps, and then sets the
 * goals, moves and stars. The maps are built in passes over the whole board, each resting on the
 * ones before: cells, warps, flows with their pipes, and a last look for loose ends. Input that
 * breaks a rule throws a Mistake, so no half-built record is returned.
 */
#include "stages/text/Compile.h"

#include <cctype>
#include <tuple>

#include "stages/text/Lines.h"

namespace orb::stages {
namespace {

// Each named slot gets this same weight, so no colour of a stage is favoured over another.
constexpr int kSlotWeight = 16;
constexpr int kLeastColors = 3;
constexpr int kMostMaps = 3;
/// By BlockColor, and by SpecialKind from RowStripe.
constexpr std::string_view kColorLetters = "YBRGOV";
constexpr std::string_view kSpecialSigns = "-|+@";

struct PieceLetter {
    char letter;
    KindSet kind;
    int mostLayers = 1;
};
constexpr std::array<PieceLetter, 10> kPieceLetters{{{'w', BlockKind::Wood, 3},
                                                     {'t', BlockKind::Totem, 4},
                                                     {'x', BlockKind::Crystal, 4},
                                                     {'c', BlockKind::Cage},
                                                     {'g', BlockKind::Grass},
                                                     {'s', BlockKind::Swamp},
                                                     {'i', BlockKind::Ice},
                                                     {'L', BlockKind::Lava},
                                                     {'b', BlockKind::Mini},
                                                     {'m', BlockKind::Mirror}}};
/// A cell with any of these starts without a jewel.
constexpr KindSet kInPlaceOfJewel =
    BlockKind::Totem | BlockKind::Swamp | BlockKind::Lava | BlockKind::Mini | BlockKind::Mirror;

// Gives the place of a colour in the stage's own list, not its BlockColor. With colors {2, 0, 4},
// the letter R is colour 2 and gives slot 0, and Y is colour 0 and gives slot 1.
int slotOf(BlockColor color, const std::vector<int>& colors) {
    const auto slot = std::ranges::find(colors, color);
    if (slot == colors.end()) throw Mistake("\"colors\" does not name the colour {}", kColorLetters[color]);
    return static_cast<int>(slot - colors.begin());
}

// Pieces go into the cell as they are read, while colour and special are only remembered, so they
// may stand anywhere in the word. For "wR-" the cell gets wood and a jewel in the slot of R with
// the special of "-".
void readPieces(std::string_view word, const std::vector<int>& colors, CellData& cell) {
    int slot = kAnyColorSlot;
    SpecialKind special = SpecialKind::None;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char letter = word[i];
        if (const auto piece = std::ranges::find(kPieceLetters, letter, &PieceLetter::letter);
            piece != kPieceLetters.end()) {
            // A digit right after the letter is taken with it: "w2" is two layers and is stored as
            // 1, a bare "w" is one layer and is stored as 0. The mask keeps a negative char out of
            // isdigit, where it would be undefined.
            const int layers = i + 1 < word.size() && std::isdigit(word[i + 1] & 0x7F) ? word[++i] - '0' : 1;
            if (layers < 1 || layers > piece->mostLayers) {
                throw Mistake("{} has at most {} layers, not {}", letter, piece->mostLayers, layers);
            }
            cell.addBlockKind(piece->kind, layers - 1);
        } else if (const auto color = kColorLetters.find(letter); color != std::string_view::npos) {
            slot = slotOf(static_cast<BlockColor>(color), colors);
        } else if (const auto sign = kSpecialSigns.find(letter); sign != std::string_view::npos) {
            special = static_cast<SpecialKind>(sign + 1);
        } else if (letter == 'd') {
            // The door takes the cell's flow, so flowDir must be set before the word is read.
            cell.makeOutputDoor(cell.flowDir);
        } else if (letter != kJewel.front()) {
            throw Mistake("there is no piece \"{}\"", letter);
        }
    }
    // Decided after the whole word, since a later letter may still take the jewel's place. Thus
    // "s" gets no jewel, and "sR" is refused because its colour would have nothing to apply to.
    if (!cell.isContainMainKind(kInPlaceOfJewel)) {
        cell.addBlockKind(BlockKind::Jewel, jewelCode(special, slot));
    } else if (slot != kAnyColorSlot || special != SpecialKind::None) {
        throw Mistake("\"{}\" leaves no room for a jewel", word);
    }
}

/// The picture of a pipe that is entered in one direction and left in another.
PIPEKIND_TAG pipeShape(FlowDir in, FlowDir out) {
    constexpr PIPEKIND_TAG kRightDown = 1, kAcross = 2, kLeftDown = 4, kUpright = 8, kLeftUp = 16, kRightUp = 64;
    // The pipe opens against the way in and along the way out, so this difference points to both
    // open ends. Entered going down and left going right, it is (0, -1) taken from (1, 0), which
    // is (1, 1): open to the right and at the top.
    const GridPos ends = offsetOf(out) - offsetOf(in);
    if (in == out) return offsetOf(out).x == 0 ? kUpright : kAcross;
    if (ends.y > 0) return ends.x > 0 ? kRightUp : kLeftUp;
    return ends.x > 0 ? kRightDown : kLeftDown;
}

struct Spot {
    int map = 0;
    GridPos pos;
};

class MapsCompiler {
public:
    MapsCompiler(const Draft& draft, std::vector<MapRecord>& maps) : m_draft(draft), m_maps(maps) {}

    void run() {
        // Sized once before the passes, which hold pointers and references into the maps.
        m_maps.resize(m_draft.maps.size());
        for (int index = 0; index < std::ssize(m_maps); ++index) {
            m_maps[index].index = index;
            if (index > 0) m_maps[index - 1].nextMapDir = m_draft.maps[index].side;
        }
        // All cells must exist before any are linked, and addCell would set bGenTile again on a
        // cell already fed. Warps come before flows because followFlow passes over cells that
        // leave by a warp.
        forEachSpot(&MapsCompiler::addCell);
        forEachSpot(&MapsCompiler::addWarp);
        forEachSpot(&MapsCompiler::followFlow);
        forEachSpot(&MapsCompiler::checkLooseEnds);
    }

private:
    void forEachSpot(void (MapsCompiler::*step)(Spot)) {
        for (int map = 0; map < std::ssize(m_maps); ++map) {
            for (const GridPos pos : kRowsUpward) within(placeOf(map, pos), [&] { (this->*step)({map, pos}); });
        }
    }

    CellData* cellAt(Spot spot) { return m_maps[spot.map].getCellData(spot.pos); }
    // Empty for a hole or a bare arrow. Once addCell has passed, a letter can stand only on a
    // cell, so the later passes use cellAt there without a null check.
    std::string_view warpLetter(Spot spot) const {
        return std::string_view(m_draft.maps[spot.map].flows[spot.pos]).substr(1);
    }

    /// Every cell makes jewels until something is found to flow into it.
    void addCell(Spot spot) {
        const MapDraft& map = m_draft.maps[spot.map];
        const std::string& flow = map.flows[spot.pos];
        const bool arrow = kArrows.find(flow.front()) != std::string_view::npos;
        const bool warp = flow.size() == 2 && std::isalpha(flow[1] & 0x7F) && map.isCell(spot.pos);
        // Checked before the return below, so that holes and pipes cannot carry a bad flow or a
        // warp letter unnoticed.
        if (flow != kHole && !(arrow && (flow.size() == 1 || warp))) throw Mistake("\"{}\" is not a flow", flow);
        if (!map.isCell(spot.pos)) return;
        CellData& cell = m_maps[spot.map].addCellData(spot.pos);
        cell.flowDir = map.flowAt(spot.pos);
        cell.bGenTile = true;
        readPieces(map.pieces[spot.pos], m_draft.colors, cell);
    }

    void addWarp(Spot spot) {
        const std::string_view letter = warpLetter(spot);
        if (letter.empty() || !std::islower(letter.front())) return;
        const std::string twin(1, static_cast<char>(std::toupper(letter.front())));
        // A small letter marks the exit and its capital the entry, looked up on the same map only.
        // Of two equal capitals the first is found, and checkLooseEnds reports the other.
        const auto end = std::ranges::find(kRowsUpward, twin, [&](GridPos pos) { return warpLetter({spot.map, pos}); });
        if (end == kRowsUpward.end()) throw Mistake("warp {} has no end {}", letter, twin);
        CellData& entry = *cellAt({spot.map, *end});
        if (entry.cell_kind != CellKind::Plain) throw Mistake("the end of warp {} is a door or is taken", letter);
        entry.makeWarpEntry(entry.flowDir);
        link(*cellAt(spot), CellKind::WarpOut, {spot.map, *end});
    }

    void link(CellData& exit, CellKind kind, Spot target) {
        if (exit.cell_kind != CellKind::Plain) throw Mistake("a door or the end of a warp cannot be an exit too");
        exit.makeExit(kind, exit.flowDir, target.map, target.pos);
        // The target is now fed from elsewhere and must not make jewels of its own.
        cellAt(target)->bGenTile = false;
    }

    /// One step on, over the edge if a map that is fed lies there.
    Spot next(Spot spot, FlowDir dir) const {
        const GridPos pos = getNextBlockPos(spot.pos, dir);
        // Past the edge of the last map the position is returned as it is, so isPipe and cellAt
        // must cope with one off the board.
        if (pos.onBoard() || spot.map + 1 == std::ssize(m_maps)) return {spot.map, pos};
        const MapDraft& following = m_draft.maps[spot.map + 1];
        if (!following.fed || following.side != dir) return {spot.map, pos};
        // Wraps to the opposite edge: leaving the bottom row gives y -1, and (-1 + 9) % 9 = 8 is
        // the top row of the next map, with x unchanged.
        return {spot.map + 1, {(pos.x + kBoardSide) % kBoardSide, (pos.y + kBoardSide) % kBoardSide}};
    }

    void followFlow(Spot from) {
        CellData* cell = cellAt(from);
        if (!cell || cell->bWarpOut) return;
        FlowDir dir = cell->flowDir;
        Spot spot = next(from, dir);
        bool piped = false;
        for (; m_draft.maps[spot.map].isPipe(spot.pos); piped = true) {
            MapRecord& map = m_maps[spot.map];
            // Besides refusing pipes that join, this ends the walk on a ring, as each pipe passed
            // is marked below.
            if (map.getPipeData(spot.pos)) throw Mistake("its pipe runs into itself or into another");
            const FlowDir out = m_draft.maps[spot.map].flowAt(spot.pos);
            map.addPipeData(spot.pos).addPipeKind(pipeShape(dir, out));
            // The way out of this pipe is the way into the next, so dir is updated in the same
            // step.
            spot = next(spot, dir = out);
        }
        CellData* target = cellAt(spot);
        if (!target && piped) throw Mistake("its pipe leads to no cell");
        // Without a pipe, a flow may simply end at a hole or at the edge.
        if (!target) return;
        // An explicit exit is needed only where the target is not the neighbour on the same map;
        // otherwise flowDir already points to it.
        if (piped || spot.map != from.map) {
            link(*cell, CellKind::NormalOut, spot);
        } else {
            target->bGenTile = false;
        }
    }

    void checkLooseEnds(Spot spot) {
        // followFlow gave data to each pipe it passed, so one without any was reached by no cell.
        if (m_draft.maps[spot.map].isPipe(spot.pos) && !m_maps[spot.map].getPipeData(spot.pos)) {
            throw Mistake("nothing flows into this pipe");
        }
        if (!warpLetter(spot).empty() && !cellAt(spot)->bWarpOut && !cellAt(spot)->bWarpIn) {
            throw Mistake("no warp leads to {}", warpLetter(spot));
        }
    }

    const Draft& m_draft;
    std::vector<MapRecord>& m_maps;
};

void compileGoals(const Draft& draft, StageRecord& stage) {
    if (draft.goals.size() > 2) throw Mistake("a stage has at most two goals");
    stage.missionindex_1 = draft.goals.empty() ? MissionKind::None : draft.goals[0].kind;
    stage.missionindex_2 = draft.goals.size() < 2 ? MissionKind::None : draft.goals[1].kind;
    for (const Goal& goal : draft.goals) {
        if (goal.kind == MissionKind::Score) stage.t_mission_score = goal.score;
        for (const auto& [kind, count] : goal.jewels) stage.mission_removeblockcnt[kind] = count;
    }
    // Counted from the finished cells, so the maps must be compiled before the goals.
    stage.stage_mission_mini = stage.countCells(BlockKind::Mini);
}

void compileColors(const std::vector<int>& colors, StageRecord& stage) {
    if (colors.size() < kLeastColors || colors.size() > kJewelColorCount) throw Mistake("\"colors\" needs 3 to 6");
    stage.blockAddKind.fill(kUnusedSlotColor);
    stage.blockAddRate.fill(0);
    for (std::size_t slot = 0; slot < colors.size(); ++slot) {
        // The random colour may fill several slots. A fixed one may not, since slotOf would only
        // ever find the first.
        if (colors[slot] != kRandomSlotColor && std::ranges::count(colors, colors[slot]) > 1) {
            throw Mistake("\"colors\" names a colour twice");
        }
        stage.blockAddKind[slot] = colors[slot];
        stage.blockAddRate[slot] = kSlotWeight;
    }
}

}  // namespace

StageRecord compile(const Draft& draft) {
    if (draft.maps.empty() || draft.maps.size() > kMostMaps) throw Mistake("a stage has one to three maps");
    StageRecord stage;
    stage.stageIndex = draft.number;
    stage.enablescroll = draft.maps.size() > 1;
    compileColors(draft.colors, stage);
    MapsCompiler(draft, stage.maps).run();
    compileGoals(draft, stage);
    // Without moves in the draft the record keeps its default limit.
    stage.maxmove = draft.moves.value_or(stage.maxmove);
    stage.star1_score = stage.firstStarScore();
    // tuple_cat makes a tuple of the two scores, which std::tie can be assigned from.
    if (draft.stars) std::tie(stage.star2_score, stage.star3_score) = std::tuple_cat(*draft.stars);
    return stage;
}

}  // namespace orb::stages
