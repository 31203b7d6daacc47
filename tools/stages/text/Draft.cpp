/*
 * Turns stage text into drafts and back again. Reading goes line by line through one reader, which
 * sends each line to the notes, a new draft, a setting or a map row, depending on how many rows
 * the last map still lacks. Writing puts out the same words in a fixed order, so both directions
 * share the name tables, where a word's position is the stored value.
 */
#include "stages/text/Draft.h"

#include <climits>
#include <utility>

#include "board/format/StageRecord.h"
#include "stages/text/Lines.h"

namespace orb::stages {
namespace {

template <std::size_t N>
using Names = std::array<std::string_view, N>;

// Indexed by MissionKind, so the order of the words must follow the enum.
constexpr Names<10> kMissionNames{"none",    "score", "jewels", "wood", "boxes",
                                  "mirrors", "grass", "swamp",  "ice",  "totems"};
constexpr Names<kJewelKindCount> kJewelNames{"yellow", "blue",    "red",   "green",     "orange",
                                             "violet", "stripes", "bombs", "colorbombs"};
constexpr Names<7> kSlotNames{"yellow", "blue", "red", "green", "orange", "violet", "any"};
constexpr Names<4> kSideNames{"above", "below", "left", "right"};

Goal readGoal(Line& line) {
    // Skipping "none" keeps it from being a goal in the text, and the 1 makes up for the skipped
    // entry: "jewels" is found at 1 and becomes 2.
    Goal goal{.kind = static_cast<MissionKind>(1 + line.choice(std::span(kMissionNames).subspan(1)))};
    if (goal.kind == MissionKind::Score) goal.score = line.number(1, INT_MAX);
    while (goal.kind == MissionKind::Jewel && !line.atEnd()) {
        // The count comes first, as in "12 red 5 blue". Reading it in its own statement fixes that
        // order, which function arguments would not.
        const int count = line.number(1, UINT8_MAX);
        goal.jewels.emplace_back(line.choice(kJewelNames), count);
    }
    return goal;
}

class DraftReader {
public:
    void read(Line& line) {
        // Tested before anything else, so a note may stand between the rows of a map without
        // counting as one.
        if (line.rest().starts_with('#')) {
            m_notes.emplace_back(line.rest());
        } else if (m_rowsDue == 0 && line.take("stage")) {
            Draft& draft = m_drafts.emplace_back();
            draft.number = line.number(1, INT_MAX);
            draft.title = line.rest();
        } else if (m_drafts.empty()) {
            throw Mistake("a stage begins with \"stage\" and its number");
        } else {
            Draft& draft = m_drafts.back();
            // Notes wait here until a line after the stage line arrives, since they are written
            // before their stage exists. The exchange empties the list, so no later line adds them
            // again.
            for (std::string& note : std::exchange(m_notes, {})) draft.notes.push_back(std::move(note));
            within(fmt::format("stage {}", draft.number),
                   [&] { m_rowsDue > 0 ? readRow(line, draft.maps.back()) : readSetting(line, draft); });
        }
    }

    std::vector<Draft> finish() {
        if (m_rowsDue > 0) throw Mistake("stage {}: its last map is {} rows short", m_drafts.back().number, m_rowsDue);
        return std::move(m_drafts);
    }

private:
    void readSetting(Line& line, Draft& draft) {
        if (line.take("drawn")) {
            draft.drawn = true;
        } else if (line.take("goal")) {
            draft.goals.push_back(readGoal(line));
        } else if (line.take("colors")) {
            while (!line.atEnd()) draft.colors.push_back(line.choice(kSlotNames));
        } else if (line.take("moves")) {
            draft.moves = line.number(1, UINT8_MAX);
        } else if (line.take("stars")) {
            // A braced list is evaluated from left to right, so the two numbers keep their order.
            draft.stars = {line.number(1, INT_MAX), line.number(1, INT_MAX)};
        } else if (line.take("map")) {
            MapDraft& map = draft.maps.emplace_back();
            // Only a later map has a neighbour before it, so the first one takes neither a side
            // nor "fed".
            if (draft.maps.size() > 1) {
                map.side = static_cast<FlowDir>(line.choice(kSideNames));
                map.fed = line.take("fed");
            }
            // From here on, read() hands lines to readRow until this is back at zero.
            m_rowsDue = kBoardSide;
        } else {
            throw Mistake("\"{}\" is not one of drawn, goal, colors, moves, stars, map", line.word());
        }
        line.expectEnd();
    }

    void readRow(Line& line, MapDraft& map) {
        const auto words = line.words();
        // The top row is written first: with 9 rows due, the first gets y 8 and the last y 0.
        const int y = --m_rowsDue;
        if (words.size() != kBoardSide && words.size() != 2 * kBoardSide) {
            throw Mistake("row {} has {} words; it needs 9, or 18 with the flows", kBoardSide - y, words.size());
        }
        // In a row of 18 words, word 11 is the flow at x 2. With 9 words the flows keep their
        // default.
        for (int i = 0; i < std::ssize(words); ++i) {
            (i < kBoardSide ? map.pieces : map.flows)[{i % kBoardSide, y}] = words[i];
        }
    }

    std::vector<Draft> m_drafts;
    std::vector<std::string> m_notes;
    int m_rowsDue = 0;
};

std::string writeGoal(const Goal& goal) {
    std::string text = fmt::format("goal {}", nameOf(goal.kind));
    if (goal.kind == MissionKind::Score) text += fmt::format(" {}", goal.score);
    for (const auto& [kind, count] : goal.jewels) text += fmt::format(" {} {}", count, kJewelNames[kind]);
    return text + '\n';
}

// Pads to the widest word of the whole panel, not of this row, so that columns line up across
// rows.
std::string writeRow(const Panel& panel, int y) {
    std::size_t width = 1;
    for (const GridPos pos : kRowsUpward) width = std::max(width, panel[pos].size());
    std::string text = "   ";
    for (int x = 0; x < kBoardSide; ++x) text += fmt::format(" {:{}}", panel[{x, y}], width);
    return text;
}

std::string writeMap(const MapDraft& map, bool first) {
    std::string text =
        first ? "map\n" : fmt::format("map {}{}\n", kSideNames[static_cast<int>(map.side)], map.fed ? " fed" : "");
    for (int y = kBoardSide - 1; y >= 0; --y) {
        text += writeRow(map.pieces, y);
        // Flows that are all default are left out, and a row of 9 words reads back as the same
        // panel.
        if (map.flows != Panel()) text += writeRow(map.flows, y);
        // Drops the padding after the last word. The search stops at the latest at the newline
        // before this row.
        text.erase(text.find_last_not_of(' ') + 1);
        text += '\n';
    }
    return text;
}

}  // namespace

FlowDir MapDraft::flowAt(GridPos pos) const {
    // Only the first character counts, so the word must not be empty. ">" is found at 3, while "."
    // is no arrow and gives Down.
    const std::size_t arrow = kArrows.find(flows[pos].front());
    return arrow == std::string_view::npos ? FlowDir::Down : static_cast<FlowDir>(arrow);
}

std::string_view nameOf(MissionKind mission) {
    return kMissionNames[static_cast<int>(mission)];
}

std::vector<Draft> readDrafts(std::string_view text) {
    DraftReader reader;
    forEachLine(text, [&](Line& line) { reader.read(line); });
    return reader.finish();
}

std::string writeDraft(const Draft& draft) {
    std::string text;
    for (const std::string& note : draft.notes) text += note + '\n';
    text += fmt::format("stage {}{}{}\n", draft.number, draft.title.empty() ? "" : " ", draft.title);
    if (draft.drawn) text += "drawn\n";
    for (const Goal& goal : draft.goals) text += writeGoal(goal);
    // Written even without colours, as a bare "colors" reads back as an empty list.
    text += "colors";
    for (const int color : draft.colors) text += fmt::format(" {}", kSlotNames[color]);
    text += '\n';
    if (draft.moves) text += fmt::format("moves {}\n", *draft.moves);
    if (draft.stars) text += fmt::format("stars {} {}\n", (*draft.stars)[0], (*draft.stars)[1]);
    // The first map is known by its address, so the loop has to go by reference.
    for (const MapDraft& map : draft.maps) text += writeMap(map, &map == &draft.maps.front());
    return text;
}

}  // namespace orb::stages
