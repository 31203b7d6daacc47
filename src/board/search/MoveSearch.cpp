/*
 * Rates the legal swaps of a map and returns the best one. ai_RemoveTotal turns them into results
 * with trySwap, and SwapChooser walks that list once, keeping the best so far in m_best and asking
 * the rules of the unfinished missions whether the next result replaces it. The rules also raise a
 * result's fallGain, so scores can change during the walk. The mission score builds on
 * ai_AiResultScore.
 */
#include "board/search/MoveSearch.h"

#include "board/MapData.h"
#include "board/StageSolver.h"

namespace orb {
namespace {

using enum AISwapResult::Goal;

// What a reached goal adds to the score on top of its count, unless weightOf finds a weight of its
// own for it.
constexpr int kGoalWeight = 36;
constexpr int kMirrorWeight = 45;
constexpr int kSpecialWeight = 27;
/// For a swap that may well finish a mission.
constexpr int kFinishingGain = 200;
// Added to fallGain when a mirror is swapped onto a door, and when it leaves a path that ends
// inland.
constexpr int kDoorGain = 20;
constexpr int kDeadEndGain = 10;

struct MissionRule {
    MissionKind mission;
    AISwapResult::Goal goal;
    // Takes the place of weightOf(goal) in the mission score, so that wood counts 75 instead of
    // 36.
    int weight;
    /// A swap that does less for the goal needs this many times the score.
    double factor;
};

/// In the order in which they are applied.
constexpr std::array<MissionRule, 8> kMissionRules{{
    {MissionKind::Jewel, JewelTargets, 73, 1.3},
    {MissionKind::Wood, WoodHits, 75, 1.4},
    {MissionKind::Totem, TotemHits, 74, 1.4},
    {MissionKind::Mini, CrystalHits, 88, 1.6},
    {MissionKind::Grass, GrassSpread, 76, 1.4},
    {MissionKind::Ice, IceHits, 77, 1.4},
    {MissionKind::Swamp, SwampHits, 78, 1.4},
    {MissionKind::Mirror, MirrorMoves, 98, 1.7},
}};

constexpr int weightOf(int goal) {
    return goal == MirrorMoves ? kMirrorWeight : goal == SpecialsRemoved ? kSpecialWeight : kGoalWeight;
}

/// Where the flow carries a mirror.
struct MirrorPath {
    bool reachesDoor = false;
    /// kNoCell if it runs in a circle.
    GridPos end = kNoCell;
};

// Follows the flow from pos until it meets a door, a missing cell or an exit to another map, and
// reports where that was. A circular flow has no end, so the walk is cut off after kBoardCells
// steps.
MirrorPath walkMirrorPath(const MapData& map, GridPos pos) {
    for (int steps = 0; steps < kBoardCells; ++steps) {
        const LinkedCell* cell = map.grid().cell(pos);
        if (!cell || cell->bOutPut || (cell->isExit() && cell->warpOutMapIndex != map.getIndex())) {
            return {cell && cell->bOutPut, pos};
        }
        pos = cell->isExit() ? cell->exitTarget() : cell->flowTarget();
    }
    return {};
}

// Testing two opposite corners is enough to know that all eight neighbours are on the board.
bool isInland(GridPos pos) {
    return (pos + GridPos{1, 1}).onBoard() && (pos - GridPos{1, 1}).onBoard();
}

class SwapChooser {
public:
    explicit SwapChooser(const MapData& map) : m_map(map), m_stage(map.solver().getStage()) {}

    // The list must not be empty, nor be resized while m_best points into it.
    const AISwapResult& choose(std::vector<AISwapResult>& results) {
        bool anyChosen = false;
        for (AISwapResult& result : results) {
            const bool chosen = applyRules(result);
            // A swap that makes a colour bomb wins at once, whatever the missions ask and whatever
            // follows in the list.
            if (result.goals[SpecialMade].count == static_cast<int>(SpecialKind::ColorBomb)) return result;
            if (chosen) m_best = &result;
            anyChosen |= chosen;
        }
        if (anyChosen) return *m_best;
        // No rule chose a result, for instance because no mission is open. Now either a larger
        // removal or a higher score is enough to replace the best.
        for (const AISwapResult& result : results) {
            if (!m_best || result.removedCount > m_best->removedCount || outscoresBest(result)) m_best = &result;
        }
        return *m_best;
    }

private:
    bool outscoresBest(const AISwapResult& result, double factor = 1) const {
        return factor * ai_AiResultScore(*m_best) < ai_AiResultScore(result);
    }

    /// The first result that a rule sees becomes the best at once.
    bool adoptFirst(const AISwapResult& result) {
        if (m_best) return false;
        m_best = &result;
        return true;
    }

    // A later rule normally keeps what an earlier one chose. Mirror comes last in kMissionRules,
    // so judgeMirrorSwap can still overturn the others.
    bool applyRules(AISwapResult& result) {
        bool chosen = false;
        if (m_map.getMapMissionClearRemain(MissionKind::Score) > 0)
            chosen = adoptFirst(result) || outscoresBest(result);
        for (const MissionRule& rule : kMissionRules) {
            const int missing = m_map.getMapMissionClearRemain(rule.mission);
            if (missing == 0) continue;
            if (adoptFirst(result)) {
                chosen = true;
            } else if (rule.mission == MissionKind::Mirror) {
                chosen = judgeMirrorSwap(result, missing, chosen || beatsBest(result, rule));
            } else if (result.goals[rule.goal].reached && result.goals[rule.goal].count >= missing) {
                result.fallGain += kFinishingGain;
                chosen = true;
            } else {
                chosen = chosen || beatsBest(result, rule);
            }
        }
        return chosen;
    }

    // If both reach the goal, a higher count wins outright, an equal one needs the higher score,
    // and a lower one needs more than rule.factor times the best score: over 140 against 100 for
    // wood. If either misses the goal, the mission scores decide.
    bool beatsBest(const AISwapResult& result, const MissionRule& rule) const {
        const AISwapResult::Tally best = m_best->goals[rule.goal];
        const AISwapResult::Tally own = result.goals[rule.goal];
        if (!best.reached || !own.reached) {
            return ai_AiResultScoreMission(*m_best, m_stage) < ai_AiResultScoreMission(result, m_stage);
        }
        return best.count < own.count || outscoresBest(result, best.count == own.count ? 1 : rule.factor);
    }

    /// A swap that moves a mirror stands or falls by where the mirror can go from there.
    bool judgeMirrorSwap(AISwapResult& result, int mirrors, bool chosen) const {
        // trySwap has put the blocks back, so the mirror's cell after the swap is other->pos.
        auto [mirror, other] = result.swap;
        if (mirror->kind != BlockKind::Mirror) std::swap(mirror, other);
        if (mirror->kind != BlockKind::Mirror) return chosen;

        AISwapResult::Tally& moves = result.goals[MirrorMoves];
        if (m_map.grid().cell(other->pos)->bOutPut) {
            moves.add(2);
            result.fallGain += kDoorGain + (moves.count >= mirrors ? kFinishingGain : 0);
            chosen = true;
        }
        if (const MirrorPath path = walkMirrorPath(m_map, mirror->pos); !path.reachesDoor && isInland(path.end)) {
            moves.add(1);
            result.fallGain += kDeadEndGain;
        }
        // Even a swap that earlier rules chose is dropped if the mirror's new cell leads to no
        // door.
        return chosen && walkMirrorPath(m_map, other->pos).reachesDoor;
    }

    const MapData& m_map;
    const StageHeader& m_stage;
    const AISwapResult* m_best = nullptr;
};

}  // namespace

std::optional<SwapBlockData> ai_RemoveTotal(const MapData& map) {
    const std::vector<SwapBlockData>& swaps = map.getLegalSwaps();
    if (swaps.empty()) return std::nullopt;
    std::vector<AISwapResult> results;
    results.reserve(swaps.size());
    for (const SwapBlockData& swap : swaps) results.push_back(trySwap(map, swap));
    // A combination goes off where the dragged jewel arrives, so each is tried from its other side too.
    for (const SwapBlockData& swap : swaps) {
        if (swap.isCombination()) results.push_back(trySwap(map, {swap.second, swap.first}));
    }
    return SwapChooser(map).choose(results).swap;
}

int ai_AiResultScore(const AISwapResult& result) {
    // Smaller y scores more: blocks at y 0 and 1 give 2 * kBoardSide - 1.
    const int lowness = 2 * kBoardSide - result.swap.first->pos.y - result.swap.second->pos.y;
    int score = result.removedCount + result.fallGain + lowness;
    if (result.combination) score += 2 * result.combinationReach + kSpecialWeight;
    for (int goal = 0; goal < AISwapResult::GoalCount; ++goal) {
        if (result.goals[goal].reached) score += result.goals[goal].count + weightOf(goal);
    }
    return score;
}

int ai_AiResultScoreMission(const AISwapResult& result, const StageHeader& stage) {
    int score = ai_AiResultScore(result);
    for (const MissionRule& rule : kMissionRules) {
        // ai_AiResultScore has already added weightOf(goal), so only the difference is due: 98 -
        // 45 = 53 for a mirror.
        if (stage.isMission(rule.mission) && result.goals[rule.goal].reached)
            score += rule.weight - weightOf(rule.goal);
    }
    return score;
}

}  // namespace orb
