#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "stages/Shapes.h"
#include "stages/text/Draft.h"

// Composes the stages that are not drawn by hand, each of an outline and a motif that shows one kind.
namespace orb::stages {

struct Shapes {
    std::vector<Outline> outlines;
    std::vector<Motif> motifs;
};
inline constexpr std::string_view kOutlineFile = "outlines.txt";
inline constexpr std::string_view kMotifFile = "motifs.txt";
Shapes loadShapes(const std::filesystem::path& folder);

/// What a composed stage is about: a kind of piece, or jewels and score alone.
enum class Idea { Jewels, Score, Wood, Totem, Mirror, Cage, Grass, Swamp, Lava, Boxes, Ice };
/// A way of building the maps, at most one a stage.
enum class Twist { None, Warp, Turned, TwoMaps, ThreeMaps };

struct Plan {
    int number = 0;
    Idea idea = Idea::Jewels;
    Twist twist = Twist::None;
    /// Of a clockwise turn; the flow turns with the outline.
    int quarters = 0;
    /// One for each map.
    std::vector<int> outlines;
    /// -1 for none.
    int motif = -1;
    /// The colours from which the slots are taken, in order.
    std::array<int, kJewelColorCount> palette{};
    /// Of a jewel goal.
    std::array<JewelKind, 2> jewelKinds{};
    /// A stage of jewels or score alone starts with special jewels in a pattern, or -1; and the sign of the special.
    int specials = -1;
    char special = '+';
};

/// The highest difficulty that composeDraft knows.
inline constexpr int kTopLevel = 13;

/// Chooses what each stage shows and what it is made of, so that each outline and motif has its turn. The same seed
/// gives the same plans.
class Planner {
public:
    Planner(const Shapes& shapes, std::uint32_t seed);
    ~Planner();

    /// A plan that differs in outline from the stages beside it.
    Plan plan(int number, const Plan* before, const Plan* after);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

/// A plan for every stage number up to `count` that no drawn stage takes.
std::vector<Plan> planStages(Planner& planner, const std::vector<Draft>& drawn, int count);
/// The stage of a plan at a level of difficulty from 0 to kTopLevel.
Draft composeDraft(const Plan& plan, const Shapes& shapes, int level);

/// The boards of two-player matches: one open map each, with five colours at random.
std::vector<Draft> composeOpenBoards(const Shapes& shapes, int count);

std::string_view nameOf(Idea idea);

}  // namespace orb::stages
