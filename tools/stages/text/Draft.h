#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/GridPos.h"

// A stage as its designer writes it. The form is described in docs/stages.md.
namespace orb::stages {

inline constexpr std::string_view kHole = ".";
inline constexpr std::string_view kPipe = "=";
inline constexpr std::string_view kJewel = "o";
/// By FlowDir.
inline constexpr std::string_view kArrows = "^v<>";

/// One word for every cell of a map.
class Panel {
public:
    Panel() { m_words.fill(std::string(kHole)); }
    bool operator==(const Panel&) const = default;

    std::string& operator[](GridPos pos) { return m_words[pos.index()]; }
    const std::string& operator[](GridPos pos) const { return m_words[pos.index()]; }

private:
    std::array<std::string, kBoardCells> m_words;
};

struct MapDraft {
    bool operator==(const MapDraft&) const = default;

    bool isCell(GridPos pos) const { return pos.onBoard() && pieces[pos] != kHole && pieces[pos] != kPipe; }
    bool isPipe(GridPos pos) const { return pos.onBoard() && pieces[pos] == kPipe; }
    FlowDir flowAt(GridPos pos) const;

    /// Where it lies from the map before.
    FlowDir side = FlowDir::Down;
    /// What flows over the shared edge of the map before comes into this one.
    bool fed = false;
    Panel pieces;
    /// A word without an arrow flows down.
    Panel flows;
};

struct Goal {
    bool operator==(const Goal&) const = default;

    MissionKind kind = MissionKind::Score;
    int score = 0;
    /// Kind and count.
    std::vector<std::pair<JewelKind, int>> jewels = {};
};

struct Draft {
    bool operator==(const Draft&) const = default;

    int number = 0;
    std::string title;
    /// The comment lines above it.
    std::vector<std::string> notes;
    /// Made by hand, so the composer leaves it alone.
    bool drawn = false;
    /// These two are found by playing when they are left out.
    std::optional<int> moves;
    std::optional<std::array<int, 2>> stars;
    std::vector<Goal> goals;
    /// Colours, or kRandomSlotColor.
    std::vector<int> colors;
    std::vector<MapDraft> maps;
};

std::string_view nameOf(MissionKind mission);

std::vector<Draft> readDrafts(std::string_view text);
std::string writeDraft(const Draft& draft);

}  // namespace orb::stages
