/*
 * Reads outlines and motifs from text, and turns and mirrors the nine-by-nine panels they hold.
 * Both readers share one block reader, which hands each heading and each word of a row to
 * callbacks: the heading callback appends an entry, and the row callback fills the entry appended
 * last. Here y grows upward, and the turning functions depend on that to go clockwise.
 */
#include "stages/Shapes.h"

#include "stages/text/Lines.h"

namespace orb::stages {
namespace {

constexpr int kQuarters = 4;

/// Reads blocks of a heading line and nine rows of nine words.
class BlockReader {
public:
    using Heading = std::function<void(Line&)>;
    using Row = std::function<void(GridPos, std::string_view)>;

    BlockReader(std::string_view keyword, Heading heading, Row row)
        : m_keyword(keyword), m_heading(std::move(heading)), m_row(std::move(row)) {}

    void read(std::string_view text) {
        forEachLine(text, [&](Line& line) {
            // Skipped before the state is looked at, so a # line may also stand between the rows
            // of a block.
            if (line.rest().starts_with('#')) return;
            if (m_rowsDue == 0) {
                if (!line.take(m_keyword)) throw Mistake("a block begins with \"{}\" and its name", m_keyword);
                m_heading(line);
                m_rowsDue = kBoardSide;
                return;
            }
            const auto words = line.words();
            if (words.size() != kBoardSide) throw Mistake("a row has {} words, not 9", words.size());
            // Lowered before use, so the first row under a heading lands at y 8 and the ninth at y
            // 0.
            --m_rowsDue;
            for (int x = 0; x < kBoardSide; ++x) m_row({x, m_rowsDue}, words[x]);
        });
        if (m_rowsDue > 0) throw Mistake("the last {} is {} rows short", m_keyword, m_rowsDue);
    }

private:
    std::string_view m_keyword;
    Heading m_heading;
    Row m_row;
    // Rows still to come in the open block; at 0 the next line has to be a heading.
    int m_rowsDue = 0;
};

}  // namespace

std::vector<Outline> readOutlines(std::string_view text) {
    std::vector<Outline> outlines;
    BlockReader(
        "outline",
        [&](Line& line) {
            outlines.push_back({.name = std::string(line.word())});
            line.expectEnd();
        },
        [&](GridPos pos, std::string_view word) {
            if (word != kHole && word != kJewel && word != kPipe) {
                throw Mistake("outline {}: \"{}\" is none of . o =", outlines.back().name, word);
            }
            outlines.back().cells[pos] = word;
        })
        .read(text);
    return outlines;
}

std::vector<Motif> readMotifs(std::string_view text) {
    std::vector<Motif> motifs;
    BlockReader(
        "motif",
        [&](Line& line) {
            Motif& motif = motifs.emplace_back();
            motif.name = line.word();
            motif.feature = line.word();
            line.expectEnd();
        },
        [&](GridPos pos, std::string_view word) { motifs.back().pieces[pos] = word; })
        .read(text);
    return motifs;
}

GridPos turned(GridPos pos, int quarters) {
    // The double remainder brings negative turns into 0 to 3, so -1 becomes 3. One step takes (0,
    // 8), the top left, to (8, 8), the top right.
    for (int i = 0; i < (quarters % kQuarters + kQuarters) % kQuarters; ++i) pos = {pos.y, kBoardSide - 1 - pos.x};
    return pos;
}

Panel turned(const Panel& panel, int quarters) {
    Panel result;
    // Words move but are not rewritten, so a direction named inside a word would stay as it was.
    for (const GridPos pos : kRowsUpward) result[turned(pos, quarters)] = panel[pos];
    return result;
}

FlowDir turnedDown(int quarters) {
    constexpr std::array<FlowDir, kQuarters> kClockwise{FlowDir::Down, FlowDir::Left, FlowDir::Up, FlowDir::Right};
    return kClockwise[(quarters % kQuarters + kQuarters) % kQuarters];
}

bool isSymmetric(const Panel& panel) {
    return std::ranges::all_of(kRowsUpward, [&](GridPos pos) {
        return panel[pos] == panel[{kBoardSide - 1 - pos.x, pos.y}];
    });
}

}  // namespace orb::stages
