/*
 * Builds stage drafts out of a library of outlines and motifs, in two steps. A Planner first
 * settles the idea, twist, shapes, palette and jewel goal of a stage, using one seeded random
 * stream and cursors that move on with each stage, so plans depend on the order in which they are
 * asked for. composeDraft then turns a plan and a level into a draft without any chance, so the
 * same plan can be composed at another level and keep its shapes. Open boards skip the planner and
 * come straight from the outlines.
 */
#include "stages/Compose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "stages/Catalog.h"
#include "stages/Flow.h"
#include "stages/Mistake.h"
#include "stages/text/Compile.h"

namespace orb::stages {
namespace {

struct IdeaInfo {
    Idea idea;
    std::string_view name;
    int firstStage;
    MissionKind mission;
    /// The motif features that show it: piece letters, then words.
    std::string_view letters;
    std::array<std::string_view, 3> words;
};
// infoOf uses the enum value as an index, so the rows must stand in the order of Idea. The
// planner's lists by idea take their size from here.
constexpr std::array<IdeaInfo, 11> kIdeas{{
    {Idea::Jewels, "jewels", 1, MissionKind::Jewel, "", {}},
    {Idea::Score, "score", 1, MissionKind::Score, "", {}},
    {Idea::Wood, "wood", 3, MissionKind::Wood, "w", {"wood"}},
    {Idea::Totem, "totem", 12, MissionKind::Totem, "t", {"totem", "totems"}},
    {Idea::Mirror, "mirror", 25, MissionKind::Mirror, "m", {"mirror", "mirrors"}},
    {Idea::Cage, "cage", 30, MissionKind::Jewel, "c", {"cage", "cages"}},
    {Idea::Grass, "grass", 45, MissionKind::Grass, "g", {"grass"}},
    {Idea::Swamp, "swamp", 52, MissionKind::Swamp, "s", {"swamp"}},
    {Idea::Lava, "lava", 60, MissionKind::Score, "L", {"lava"}},
    {Idea::Boxes, "boxes", 65, MissionKind::Mini, "xb", {"crystal", "boxes", "mini"}},
    {Idea::Ice, "ice", 72, MissionKind::Ice, "i", {"ice"}},
}};

struct TwistInfo {
    Twist twist;
    int firstStage;
    /// Of a hundred stages after the first.
    int share;
};
// The shares are slices of one roll from 0 to 99 and add up to 44, so rolls from 44 up give no
// twist.
constexpr std::array<TwistInfo, 4> kTwists{{
    {Twist::Warp, 35, 10},
    {Twist::Turned, 40, 15},
    {Twist::TwoMaps, 56, 13},
    {Twist::ThreeMaps, 80, 6},
}};
/// Stages before it keep every flow down, and have no pipe.
constexpr int kFirstPipes = 40;

/// The colours a level deals, and how far it raises the goals.
struct Level {
    int colors;
    double scale;
};
// The scale falls back whenever a colour is added: level 4 deals 4 colours at 1.9, level 5 deals 5
// at 1.0. No row may deal more colours than the palette holds, or fewer than 2, since a goal may
// name the first two.
constexpr std::array<Level, kTopLevel + 1> kLevels{{{4, 0.5},
                                                    {4, 0.7},
                                                    {4, 1.0},
                                                    {4, 1.4},
                                                    {4, 1.9},
                                                    {5, 1.0},
                                                    {5, 1.4},
                                                    {5, 1.9},
                                                    {5, 2.5},
                                                    {5, 3.2},
                                                    {6, 1.4},
                                                    {6, 1.9},
                                                    {6, 2.5},
                                                    {6, 3.2}}};
/// A layer more for the pieces that have layers, from these scales on.
constexpr std::array<double, 2> kLayerSteps{1.9, 3.2};
constexpr int kColorsPerJewel = 12;
constexpr int kStripesPerJewel = 2;
constexpr int kScorePerCell = 500;
constexpr int kScoreRounding = 1000;
/// A motif is used on an outline only where most of its pieces find a cell.
constexpr double kLeastCover = 0.6;
// Each warp takes its own letter from kWarpLetters, so the limit must not exceed its length.
constexpr int kMostWarps = 6;
constexpr std::string_view kWarpLetters = "abcdef";

/// Where a stage of jewels or score alone starts with special jewels: each pattern mirrors itself.
constexpr std::array<std::array<GridPos, 4>, 8> kSpecialPatterns{{
    {{{2, 4}, {6, 4}, kNoCell, kNoCell}},
    {{{4, 2}, {4, 6}, kNoCell, kNoCell}},
    {{{1, 1}, {7, 1}, {1, 7}, {7, 7}}},
    {{{3, 3}, {5, 3}, {3, 5}, {5, 5}}},
    {{{4, 4}, kNoCell, kNoCell, kNoCell}},
    {{{2, 2}, {6, 2}, kNoCell, kNoCell}},
    {{{2, 6}, {6, 6}, kNoCell, kNoCell}},
    {{{0, 4}, {8, 4}, {4, 4}, kNoCell}},
}};
constexpr std::string_view kSpecialSigns = "-|+@";

/// Small and the same everywhere.
class Random {
public:
    // A state of zero would stay zero under the shifts below, so 1 is added: seed 0 starts from 1.
    explicit Random(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    // Gives 0 to bound - 1; the bound must be above 0. Every call moves the state on, so an added,
    // dropped or reordered draw changes the plans that follow.
    int below(int bound) {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<int>(m_state % static_cast<std::uint64_t>(bound));
    }

private:
    std::uint64_t m_state;
};

const IdeaInfo& infoOf(Idea idea) {
    return kIdeas[static_cast<int>(idea)];
}

Idea ideaOfMotif(const Motif& motif) {
    for (const IdeaInfo& info : kIdeas) {
        // Only a feature of one character is looked up as a letter, as find would also accept the
        // whole of "xb". Letters keep their case: "L" is lava. What matches nothing falls to
        // Jewels.
        const bool letter = motif.feature.size() == 1 && info.letters.find(motif.feature) != std::string_view::npos;
        if (letter || std::ranges::find(info.words, motif.feature) != info.words.end()) return info.idea;
    }
    return Idea::Jewels;
}

bool isPlain(Idea idea) {
    return idea == Idea::Jewels || idea == Idea::Score;
}

/// The cells of an outline as a stage of the number has them: before pipes come in, and on warp stages, a pipe is
/// a gap.
Panel cellsFor(const Outline& outline, int number, Twist twist) {
    Panel cells = outline.cells;
    if (number >= kFirstPipes && twist != Twist::Warp) return cells;
    for (const GridPos pos : kRowsUpward) {
        if (cells[pos] == kPipe) cells[pos] = kHole;
    }
    return cells;
}

/// Where a warp carries the flow down over a gap in a column: from the cell above the gap to the cell below it.
std::vector<std::pair<GridPos, GridPos>> warpsOver(const Panel& cells) {
    std::vector<std::pair<GridPos, GridPos>> warps;
    for (int x = 0; x < kBoardSide; ++x) {
        // Runs from the top down, so that `taken` sees the warps that end higher up. It stops at y
        // = 2, the lowest cell with room for a gap and a landing cell below it.
        for (int y = kBoardSide - 1; y > 1; --y) {
            if (cells[{x, y}] != kJewel || cells[{x, y - 1}] != kHole) continue;
            // With cells at 6 and 2 and holes at 5, 4 and 3, `below` goes from 5 to 2 and the warp
            // leads from 6 to 2.
            int below = y - 1;
            while (below >= 0 && cells[{x, below}] == kHole) --below;
            // The end of one warp cannot start another, so in a column of cell, hole, cell, hole,
            // cell only the upper gap gets a warp.
            const bool taken = std::ranges::any_of(warps, [&](const auto& warp) {
                return warp.second == GridPos{x, y};
            });
            if (below >= 0 && cells[{x, below}] == kJewel && !taken)
                warps.emplace_back(GridPos{x, y}, GridPos{x, below});
        }
    }
    if (warps.size() > kMostWarps) warps.resize(kMostWarps);
    return warps;
}

/// Whether every cell can be reached from every other by steps to the side.
bool isWhole(const Panel& cells) {
    std::vector<GridPos> todo;
    std::set<int> reached;
    for (const GridPos pos : kRowsUpward) {
        if (cells[pos] != kJewel) continue;
        if (todo.empty() && reached.empty()) todo.push_back(pos), reached.insert(pos.index());
    }
    while (!todo.empty()) {
        const GridPos pos = todo.back();
        todo.pop_back();
        for (const GridPos step : kSideOffsets) {
            const GridPos next = pos + step;
            if (next.onBoard() && cells[next] == kJewel && reached.insert(next.index()).second) todo.push_back(next);
        }
    }
    // Cells cut off from the start are missing from `reached` and make the counts differ. A panel
    // without cells counts as whole, 0 against 0.
    return std::ssize(reached) == std::ranges::count(kRowsUpward, kJewel, [&](GridPos p) { return cells[p]; });
}

/// How many of the motif's pieces land on cells, and how many it has.
std::pair<int, int> coverOf(const Motif& motif, const Panel& cells) {
    int pieces = 0, landed = 0;
    for (const GridPos pos : kRowsUpward) {
        if (motif.pieces[pos] == kHole) continue;
        ++pieces;
        landed += cells[pos] == kJewel;
    }
    return {landed, pieces};
}

/// Whether most of the motif lands on cells, and with it a piece of what the goal counts.
bool fits(const Motif& motif, const Panel& cells, Idea idea) {
    const auto [landed, pieces] = coverOf(motif, cells);
    // The goal of Boxes counts the mini pieces, so its letter is b although x comes first in the
    // table. An idea without letters gives 0, and then any motif passes this part.
    const char counted = idea == Idea::Boxes ? 'b' : infoOf(idea).letters.empty() ? 0 : infoOf(idea).letters.front();
    const bool counts = counted == 0 || std::ranges::any_of(kRowsUpward, [&](GridPos pos) {
                            return cells[pos] == kJewel && motif.pieces[pos] != kHole &&
                                   motif.pieces[pos].find(counted) != std::string::npos;
                        });
    // Of 10 pieces at least 6 must land. The test for one landed piece turns away an empty motif,
    // for which 0 >= 0 would hold.
    return counts && landed >= 1 && landed >= kLeastCover * pieces;
}

/// A piece word with its layers raised.
std::string raisedLayers(std::string_view word, int raise) {
    std::string result;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char letter = word[i];
        result += letter;
        const int most = letter == 'w' ? 3 : letter == 't' || letter == 'x' ? 4 : 0;
        if (most == 0) continue;
        int layers = 1;
        if (i + 1 < word.size() && std::isdigit(word[i + 1] & 0x7F)) layers = word[++i] - '0';
        layers = std::min(most, layers + raise);
        // One layer is written without a digit. With a raise of 2, w2 would be 4, is held at 3 and
        // becomes w3; with a raise of 1, t becomes t2.
        if (layers > 1) result += static_cast<char>('0' + layers);
    }
    return result;
}

int cellCount(const Draft& draft) {
    int cells = 0;
    for (const MapDraft& map : draft.maps)
        cells += static_cast<int>(std::ranges::count_if(kRowsUpward, [&](GridPos p) { return map.isCell(p); }));
    return cells;
}

int rounded(double value, int step) {
    // The nearest multiple of the step, but never less than one step: 21350 by 1000 gives 21000,
    // and 300 gives 1000, so no goal comes out as 0.
    return std::max(step, static_cast<int>(std::lround(value / step)) * step);
}

Goal goalOf(const Plan& plan, const Draft& draft, double scale) {
    const MissionKind mission = infoOf(plan.idea).mission;
    Goal goal{.kind = mission};
    if (mission == MissionKind::Score) {
        // Cells of all maps count, so the maps must be in the draft before the goal is made: 60
        // cells at scale 1.4 give 42000.
        goal.score = rounded(kScorePerCell * scale * cellCount(draft), kScoreRounding);
    } else if (mission == MissionKind::Jewel) {
        for (const JewelKind kind : plan.jewelKinds) {
            const int each = kind < kJewelColorCount ? kColorsPerJewel : kStripesPerJewel;
            goal.jewels.emplace_back(kind, rounded(each * scale, 1));
        }
    }
    return goal;
}

/// Puts a door at the end of each mirror's way, unless it reaches one already.
void addDoors(Draft& draft) {
    const StageRecord stage = compile(draft);
    for (int map = 0; map < std::ssize(stage.maps); ++map) {
        for (const CellData& cell : stage.maps[map].cells) {
            if (!cell.isContainMainKind(BlockKind::Mirror)) continue;
            bool door = false;
            const Spot end = followFlow(stage, {map, cell.pos()}, [&](Spot spot) {
                return door = isDoor(*stage.maps[spot.map].getCellData(spot.pos));
            });
            std::string& word = draft.maps[end.map].pieces[end.pos];
            // Two mirrors may end in one cell, and the stage compiled before the loop does not
            // show a door added since, so the word itself is asked too; otherwise it would get a
            // second d.
            if (!door && word.find('d') == std::string::npos) word += 'd';
        }
    }
}

// Works in upright coordinates until both panels are turned together near the end. Motif, specials
// and warps are laid before that, so they turn with the outline and warpsOver may take down as the
// direction of flow.
MapDraft composeMap(const Plan& plan, const Shapes& shapes, int mapIndex, int raise) {
    const Outline& outline = shapes.outlines[plan.outlines[mapIndex]];
    const Panel cells = cellsFor(outline, plan.number, plan.twist);
    MapDraft map;
    map.pieces = cells;
    if (plan.motif >= 0) {
        const Motif& motif = shapes.motifs[plan.motif];
        for (const GridPos pos : kRowsUpward) {
            if (motif.pieces[pos] != kHole && cells[pos] == kJewel)
                map.pieces[pos] = raisedLayers(motif.pieces[pos], raise);
        }
    }
    // Specials go over what the motif put there, and only on the first map; spots off the board or
    // in gaps are left out.
    if (plan.specials >= 0 && mapIndex == 0) {
        for (const GridPos pos : kSpecialPatterns[plan.specials]) {
            if (pos.onBoard() && cells[pos] == kJewel) map.pieces[pos] = std::string(1, plan.special);
        }
    }
    const FlowDir flow = turnedDown(plan.quarters);
    // Warp stages need arrows even when the flow is down, because the warp letters below are added
    // to the arrow already in the cell.
    const bool arrows = plan.quarters != 0 || plan.twist == Twist::Warp;
    if (arrows) {
        for (const GridPos pos : kRowsUpward) {
            if (cells[pos] != kHole) map.flows[pos] = std::string(1, kArrows[static_cast<int>(flow)]);
        }
    }
    if (plan.twist == Twist::Warp) {
        const auto warps = warpsOver(cells);
        for (std::size_t i = 0; i < warps.size(); ++i) {
            map.flows[warps[i].first] += kWarpLetters[i];
            map.flows[warps[i].second] += static_cast<char>(std::toupper(kWarpLetters[i]));
        }
    }
    map.pieces = turned(map.pieces, plan.quarters);
    map.flows = turned(map.flows, plan.quarters);
    if (mapIndex > 0) {
        map.side = flow;
        map.fed = plan.idea != Idea::Mirror && plan.number % 2 == 0;
    }
    return map;
}

int mapCount(Twist twist) {
    return twist == Twist::ThreeMaps ? 3 : twist == Twist::TwoMaps ? 2 : 1;
}

}  // namespace

// Carries the state that runs from stage to stage: the random stream, the cursors into outlines
// and motifs, and the shapes used so far. The library is held by reference and must outlive it.
class Planner::Impl {
public:
    Impl(const Shapes& shapes, std::uint32_t seed) : m_shapes(shapes), m_random(seed) {
        for (int i = 0; i < std::ssize(shapes.outlines); ++i) m_outlineOrder.push_back(i);
        for (int i = std::ssize(m_outlineOrder) - 1; i > 0; --i)
            std::swap(m_outlineOrder[i], m_outlineOrder[m_random.below(i + 1)]);
        m_motifsOf.resize(kIdeas.size());
        for (int i = 0; i < std::ssize(shapes.motifs); ++i)
            m_motifsOf[static_cast<int>(ideaOfMotif(shapes.motifs[i]))].push_back(i);
        // No motif is sorted under Score by itself, so it shares those of Jewels, though with a
        // cursor of its own. The copy has to come after the loop that fills them.
        m_motifsOf[static_cast<int>(Idea::Score)] = m_motifsOf[static_cast<int>(Idea::Jewels)];
        m_nextMotif.resize(kIdeas.size());
    }

    Plan plan(int number, const Plan* before, const Plan* after) {
        Plan plan{.number = number};
        chooseIdea(plan, before);
        if (plan.twist == Twist::Turned) plan.quarters = 1 + m_random.below(3);
        chooseShapes(plan, before, after);
        for (int i = 0; i < kJewelColorCount; ++i) plan.palette[i] = i;
        for (int i = kJewelColorCount - 1; i > 0; --i) std::swap(plan.palette[i], plan.palette[m_random.below(i + 1)]);
        // A third of the draws ask for stripes and, from stage 4, a third for bombs; the others
        // name a second colour. Palette entries 0 and 1 are dealt at every level, as no level has
        // fewer than 4 colours, so the goal can name them.
        const int specials = m_random.below(3);
        plan.jewelKinds = {plan.palette[0], specials == 0                  ? kStripeJewelKind
                                            : specials == 1 && number >= 4 ? kBombJewelKind
                                                                           : plan.palette[1]};
        return plan;
    }

private:
    bool available(Idea idea, int number) const {
        return infoOf(idea).firstStage <= number && (isPlain(idea) || !m_motifsOf[static_cast<int>(idea)].empty());
    }

    void chooseIdea(Plan& plan, const Plan* before) {
        const int number = plan.number;
        for (const IdeaInfo& info : kIdeas) {
            if (info.firstStage == number && !isPlain(info.idea) && available(info.idea, number))
                return void(plan.idea = info.idea);
        }
        for (const TwistInfo& twist : kTwists) {
            if (twist.firstStage == number) return void(plan.twist = twist.twist);
        }
        std::vector<Idea> ideas;
        for (const IdeaInfo& info : kIdeas) {
            // The idea of the stage before is left out. Jewels and Score are open from stage 1, so
            // at least one idea remains and the draw below has a bound above 0.
            if (available(info.idea, number) && (!before || before->idea != info.idea)) ideas.push_back(info.idea);
        }
        plan.idea = ideas[m_random.below(std::ssize(ideas))];
        int roll = m_random.below(100);
        for (const TwistInfo& twist : kTwists) {
            // Doors and the ends of warps cannot share a cell.
            const bool doors = plan.idea == Idea::Mirror && twist.twist == Twist::Warp;
            // A roll of 18 is past the 10 of Warp, becomes 8 and falls within the 15 of Turned. A
            // twist is open here only after its first stage, which was settled above.
            if (roll < twist.share && twist.firstStage < number && !doors) return void(plan.twist = twist.twist);
            roll -= twist.share;
        }
    }

    void chooseSpecials(Plan& plan) {
        const Panel cells = cellsFor(m_shapes.outlines[plan.outlines[0]], plan.number, plan.twist);
        // Starts at a random pattern and goes round the table at most once; if no spot of any
        // pattern falls on a cell, the plan is left without specials.
        const int first = m_random.below(std::ssize(kSpecialPatterns));
        for (int tried = 0; tried < std::ssize(kSpecialPatterns); ++tried) {
            const int pattern = (first + tried) % std::ssize(kSpecialPatterns);
            const auto& spots = kSpecialPatterns[pattern];
            if (std::ranges::none_of(spots, [&](GridPos pos) { return pos.onBoard() && cells[pos] == kJewel; }))
                continue;
            plan.specials = pattern;
            plan.special = kSpecialSigns[m_random.below(std::ssize(kSpecialSigns))];
            return;
        }
    }

    std::string keyOf(const Plan& plan, int outline, int motif) const {
        return fmt::format("{} {} {} {} {}", static_cast<int>(plan.idea), static_cast<int>(plan.twist), plan.quarters,
                           outline, motif);
    }

    bool suits(const Plan& plan, const Plan* before, const Plan* after, int outline, int motif, bool fresh) const {
        // Neighbouring stages must not open with the same outline. Only the first map is held to
        // this, while `plan.outlines` is still empty.
        if (plan.outlines.empty() && after && !after->outlines.empty() && after->outlines[0] == outline) return false;
        if (fresh && plan.outlines.empty() && m_used.contains(keyOf(plan, outline, motif))) return false;
        const Panel cells = cellsFor(m_shapes.outlines[outline], plan.number, plan.twist);
        if (plan.twist == Twist::Warp && warpsOver(cells).empty()) return false;
        const bool pipes = std::ranges::any_of(kRowsUpward, [&](GridPos pos) { return cells[pos] == kPipe; });
        if (plan.number == kFirstPipes && !pipes) return false;
        if (plan.outlines.empty() && before && !before->outlines.empty() && before->outlines[0] == outline)
            return false;
        if (std::ranges::find(plan.outlines, outline) != plan.outlines.end()) return false;
        return motif < 0 || fits(m_shapes.motifs[motif], cells, plan.idea);
    }

    void chooseShapes(Plan& plan, const Plan* before, const Plan* after) {
        const auto& motifs = m_motifsOf[static_cast<int>(plan.idea)];
        int& nextMotif = m_nextMotif[static_cast<int>(plan.idea)];
        const int outlines = std::ssize(m_outlineOrder);
        for (int map = 0; map < mapCount(plan.twist); ++map) {
            int found = -1;
            // Two rounds over all pairs of outline and motif: the first refuses opening maps used
            // before, the second allows them again. With no outlines there are no tries, and the
            // search ends in the Mistake below.
            const int tries = outlines * std::max<int>(1, std::ssize(motifs));
            for (int tried = 0; tried < 2 * tries && found < 0; ++tried) {
                const int outline = m_outlineOrder[(m_nextOutline + tried) % outlines];
                // The outline changes fastest. With 50 outlines and 3 motifs, try 120 gives 120 %
                // 150 / 50 = 2, the third motif from the cursor.
                const int motif =
                    motifs.empty() ? -1 : motifs[(nextMotif + tried % tries / outlines) % std::ssize(motifs)];
                if (!suits(plan, before, after, outline, map == 0 ? motif : plan.motif, tried < tries)) continue;
                found = outline;
                if (map == 0) plan.motif = motif;
            }
            if (found < 0) throw Mistake("stage {}: no outline suits a {} stage", plan.number, nameOf(plan.idea));
            plan.outlines.push_back(found);
            // The next search starts behind the outline just taken, so the others are tried before
            // it comes up again.
            m_nextOutline = (std::ranges::find(m_outlineOrder, found) - m_outlineOrder.begin() + 1) % outlines;
        }
        m_used.insert(keyOf(plan, plan.outlines[0], plan.motif));
        if (!motifs.empty())
            nextMotif = (std::ranges::find(motifs, plan.motif) - motifs.begin() + 1) % std::ssize(motifs);
        if (isPlain(plan.idea)) chooseSpecials(plan);
    }

    const Shapes& m_shapes;
    Random m_random;
    std::vector<int> m_outlineOrder;
    int m_nextOutline = 0;
    std::vector<std::vector<int>> m_motifsOf;
    std::vector<int> m_nextMotif;
    std::set<std::string> m_used;
};

namespace {

Draft composeLevel(const Plan& plan, const Shapes& shapes, int level) {
    const Level& chosen = kLevels[std::clamp(level, 0, kTopLevel)];
    const int raise =
        static_cast<int>(std::ranges::count_if(kLayerSteps, [&](double step) { return chosen.scale >= step; }));
    Draft draft{.number = plan.number};
    for (const int outline : plan.outlines)
        draft.title += (draft.title.empty() ? "" : " + ") + shapes.outlines[outline].name;
    if (plan.motif >= 0) draft.title += ", " + shapes.motifs[plan.motif].name;
    draft.notes.push_back(fmt::format("# {} at level {}", nameOf(plan.idea), level));
    // Takes the front of the palette, so a higher level adds colours and keeps those already
    // dealt.
    draft.colors.assign(plan.palette.begin(), plan.palette.begin() + chosen.colors);
    for (int map = 0; map < std::ssize(plan.outlines); ++map)
        draft.maps.push_back(composeMap(plan, shapes, map, raise));
    draft.goals.push_back(goalOf(plan, draft, chosen.scale));
    if (plan.idea == Idea::Mirror) addDoors(draft);
    return draft;
}

}  // namespace

Shapes loadShapes(const std::filesystem::path& folder) {
    return {
        .outlines = within(std::string(kOutlineFile), [&] { return readOutlines(readFile(folder / kOutlineFile)); }),
        .motifs = within(std::string(kMotifFile), [&] { return readMotifs(readFile(folder / kMotifFile)); })};
}

Planner::Planner(const Shapes& shapes, std::uint32_t seed) : m_impl(std::make_unique<Impl>(shapes, seed)) {}
// Defined here, where Impl is complete, as unique_ptr needs the full type to delete it.
Planner::~Planner() = default;

Plan Planner::plan(int number, const Plan* before, const Plan* after) {
    return m_impl->plan(number, before, after);
}

std::vector<Plan> planStages(Planner& planner, const std::vector<Draft>& drawn, int count) {
    std::vector<Plan> plans;
    for (int number = 1; number <= count; ++number) {
        if (std::ranges::find(drawn, number, &Draft::number) != drawn.end()) continue;
        // Set only if the stage just before was planned too; after a drawn stage there is no plan
        // to differ from. The planner is done with the pointer before push_back can move the
        // vector.
        const Plan* before = !plans.empty() && plans.back().number == number - 1 ? &plans.back() : nullptr;
        plans.push_back(planner.plan(number, before, nullptr));
    }
    return plans;
}

Draft composeDraft(const Plan& plan, const Shapes& shapes, int level) {
    return within(fmt::format("stage {}", plan.number), [&] { return composeLevel(plan, shapes, level); });
}

std::vector<Draft> composeOpenBoards(const Shapes& shapes, int count) {
    // The largest outlines first, and of them those that are whole and mirror themselves, for a fair match.
    std::vector<int> order;
    for (int i = 0; i < std::ssize(shapes.outlines); ++i) {
        if (std::ranges::none_of(kRowsUpward, [&](GridPos p) { return shapes.outlines[i].cells[p] == kPipe; })) {
            order.push_back(i);
        }
    }
    const auto cells = [&](int i) {
        return std::ranges::count(kRowsUpward, kJewel, [&](GridPos p) { return shapes.outlines[i].cells[p]; });
    };
    const auto fair = [&](int i) { return isSymmetric(shapes.outlines[i].cells) && isWhole(shapes.outlines[i].cells); };
    std::ranges::stable_sort(order, std::greater{}, cells);
    // The partition comes after the sort and keeps its order, so fairness outranks size: fair
    // outlines of 60 and 50 cells stand before an unfair one of 70.
    std::stable_partition(order.begin(), order.end(), fair);
    std::vector<Draft> boards;
    for (int number = 1; number <= count; ++number) {
        // Starts again from the first outline when the count exceeds them. At least one outline
        // without pipes is needed, or the modulus is 0.
        const Outline& outline = shapes.outlines[order[(number - 1) % std::ssize(order)]];
        Draft& board = boards.emplace_back(
            Draft{.number = number, .title = outline.name, .moves = 20, .stars = std::array{10000, 20000}});
        board.colors.assign(5, kRandomSlotColor);
        board.maps.push_back({.pieces = outline.cells});
    }
    return boards;
}

std::string_view nameOf(Idea idea) {
    return infoOf(idea).name;
}

}  // namespace orb::stages
