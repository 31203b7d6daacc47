/*
 * Draws stages and win rates into PNG files with cairo. drawContactSheets lays the stages out in a
 * grid, page by page, and for each one drawStage paints the pipes, then the cells through
 * drawCell, then a caption. drawWinRatePlot draws a chart from the measures instead. Both work
 * through a Painter, which owns the image and writes it out in save. Cairo counts y downwards
 * while the board counts it upwards, so rows are flipped on the way.
 */
#include "stages/Picture.h"

#include <cairo.h>
#include <fmt/format.h>
#include <memory>

#include "stages/Mistake.h"

namespace orb::stages {
namespace {

// Sizes in pixels. A stage takes a square of kBoard with a caption strip of kCaption below it, and
// kGap separates it from its neighbours.
constexpr int kCell = 12;
constexpr int kBoard = kBoardSide * kCell;
constexpr int kCaption = 14;
constexpr int kGap = 8;
constexpr int kColumns = 10;
// Has to stay a multiple of kColumns, as the number of rows on a page is this divided by kColumns,
// rounded down.
constexpr int kPerSheet = 100;

// Parts from 0 to 1, as cairo takes them.
struct Rgb {
    double r, g, b;
};
/// By BlockColor.
constexpr std::array<Rgb, kJewelColorCount> kJewelColors{
    {{0.95, 0.85, 0.2}, {0.25, 0.45, 0.95}, {0.9, 0.2, 0.2}, {0.25, 0.8, 0.3}, {0.95, 0.55, 0.15}, {0.65, 0.3, 0.85}}};
constexpr Rgb kAnyJewel{0.55, 0.57, 0.68};
constexpr Rgb kGround{0.08, 0.07, 0.17};
constexpr Rgb kCellGround{0.2, 0.19, 0.36};
/// The picture of a pipe that runs from side to side.
constexpr PIPEKIND_TAG kPipeAcross = 2;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Owns one image and the context that draws on it, and starts with the ground colour over the
// whole image. Nothing reaches the disk before save.
class Painter {
public:
    Painter(int width, int height)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy),
          m_cairo(cairo_create(m_surface.get()), cairo_destroy) {
        fill({0, 0, static_cast<double>(width), static_cast<double>(height)}, kGround);
    }

    cairo_t* cairo() { return m_cairo.get(); }
    void color(Rgb rgb) { cairo_set_source_rgb(cairo(), rgb.r, rgb.g, rgb.b); }
    // The box is left, top, width and height. Filling also clears cairo's path, so the next shape
    // starts afresh.
    void fill(std::array<double, 4> box, Rgb rgb) {
        color(rgb);
        cairo_rectangle(cairo(), box[0], box[1], box[2], box[3]);
        cairo_fill(cairo());
    }
    // The y is that of the baseline, so the letters stand above it.
    void text(double x, double y, double size, Rgb rgb, const std::string& words) {
        color(rgb);
        cairo_set_font_size(cairo(), size);
        cairo_move_to(cairo(), x, y);
        cairo_show_text(cairo(), words.c_str());
    }
    void save(const std::filesystem::path& file) {
        if (cairo_surface_write_to_png(m_surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
            throw Mistake("{} cannot be written", file.string());
        }
    }

private:
    // Declared before the context, because members are set up in this order and cairo_create needs
    // the surface.
    Surface m_surface;
    Context m_cairo;
};

// How one kind of piece is drawn: a square in its colour, drawn in from the sides of the cell.
struct TileLook {
    KindSet kind;
    Rgb color;
    /// Of the cell's side, from its middle.
    double inset;
};
constexpr std::array<TileLook, 7> kTileLooks{{{BlockKind::Grass, {0.2, 0.55, 0.2}, 0},
                                              {BlockKind::Ice, {0.7, 0.88, 0.98}, 0},
                                              {BlockKind::Swamp, {0.35, 0.33, 0.12}, 0},
                                              {BlockKind::Lava, {0.85, 0.3, 0.05}, 0},
                                              {BlockKind::Wood, {0.55, 0.35, 0.15}, 0.05},
                                              {BlockKind::Totem, {0.45, 0.42, 0.4}, 0.1},
                                              {BlockKind::Crystal, {0.4, 0.85, 0.9}, 0.15}}};

void drawCell(Painter& painter, const StageRecord& stage, const CellData& cell, double x, double y, double side) {
    // One pixel is left free at the right and the bottom, which shows as a grid line between
    // cells.
    painter.fill({x, y, side - 1, side - 1}, kCellGround);
    for (const TileLook& look : kTileLooks) {
        if (!cell.isContainMainKind(look.kind)) continue;
        const double in = look.inset * side;
        painter.fill({x + in, y + in, side - 1 - 2 * in, side - 1 - 2 * in}, look.color);
    }
    cairo_t* cairo = painter.cairo();
    const double middle = side / 2;
    if (cell.isContainMainKind(BlockKind::Jewel)) {
        const int slot = slotOfJewelCode(cell.getBlockKIndSub(BlockKind::Jewel));
        // A jewel names a slot, and the stage says which colour fills it. The slot is checked
        // before it indexes blockAddKind, and the colour before it indexes kJewelColors. Jewels
        // without a fixed colour come out in kAnyJewel.
        const int color = slot < kJewelColorCount ? stage.blockAddKind[slot] : kRandomSlotColor;
        painter.color(color < kJewelColorCount ? kJewelColors[color] : kAnyJewel);
        cairo_arc(cairo, x + middle, y + middle, side * 0.22, 0, 2 * M_PI);
        cairo_fill(cairo);
        if (specialOfJewelCode(cell.getBlockKIndSub(BlockKind::Jewel)) != SpecialKind::None) {
            painter.color({1, 1, 1});
            cairo_set_line_width(cairo, 1.5);
            // The ring is wider than the disc, 0.36 against 0.22 of the side, so the jewel's
            // colour stays visible inside it.
            cairo_arc(cairo, x + middle, y + middle, side * 0.36, 0, 2 * M_PI);
            cairo_stroke(cairo);
        }
    }
    if (cell.isContainMainKind(BlockKind::Mirror)) {
        painter.color({0.9, 0.92, 1});
        cairo_move_to(cairo, x + middle, y + 1);
        cairo_line_to(cairo, x + side - 2, y + middle);
        cairo_line_to(cairo, x + middle, y + side - 2);
        cairo_line_to(cairo, x + 1, y + middle);
        cairo_fill(cairo);
    }
    if (cell.isContainMainKind(BlockKind::Mini))
        painter.fill({x + side * 0.3, y + side * 0.3, side * 0.4, side * 0.4}, {0.95, 0.75, 0.3});
    // Comes after the pieces so that the bars lie over what the cage holds. Both bars gather in
    // one path and are stroked together.
    if (cell.isContainMainKind(BlockKind::Cage)) {
        painter.color({0.85, 0.85, 0.85});
        cairo_set_line_width(cairo, 1);
        for (const double at : {0.3, 0.7}) {
            cairo_move_to(cairo, x + side * at, y);
            cairo_line_to(cairo, x + side * at, y + side - 1);
        }
        cairo_stroke(cairo);
    }
    if (cell.bOutPut) painter.fill({x, y + side - 3, side - 1, 2}, {1, 1, 1});
    if (cell.bWarpOut || cell.bWarpIn) {
        // A cell that is both ends of a warp shows the colour of the way out.
        painter.color(cell.bWarpOut ? Rgb{0.95, 0.3, 0.95} : Rgb{0.3, 0.95, 0.95});
        cairo_set_line_width(cairo, 1.5);
        cairo_arc(cairo, x + middle, y + middle, side * 0.42, 0, 2 * M_PI);
        cairo_stroke(cairo);
    }
    // Down is left unmarked, so that only unusual flow stands out.
    if (cell.flowDir != FlowDir::Down) {
        const GridPos step = offsetOf(cell.flowDir);
        painter.color({1, 1, 1});
        // The step counts y upwards, hence the minus. A step of (1, 0) puts the tip 0.45 of a side
        // to the right, and the base 0.15 above and below the middle. A step of (0, 1) puts the
        // tip above.
        cairo_move_to(cairo, x + middle + step.x * side * 0.45, y + middle - step.y * side * 0.45);
        cairo_line_to(cairo, x + middle + step.y * side * 0.15, y + middle + step.x * side * 0.15);
        cairo_line_to(cairo, x + middle - step.y * side * 0.15, y + middle - step.x * side * 0.15);
        cairo_fill(cairo);
    }
}

void drawStage(Painter& painter, const StageRecord& stage, double left, double top) {
    // The maps of a stage stand one above the other and share the height of one board. Two maps
    // get cells of 6 pixels and three get cells of 4, so the grid of the page stays even.
    const double side = static_cast<double>(kCell) / std::ssize(stage.maps);
    for (int m = 0; m < std::ssize(stage.maps); ++m) {
        const MapRecord& map = stage.maps[m];
        const double mapTop = top + m * side * kBoardSide;
        // Pipes come before the cells, so a cell in the same place covers its pipe.
        for (const PipeData& pipe : map.pipes) {
            const double x = left + pipe.x * side, y = mapTop + (kBoardSide - 1 - pipe.y) * side;
            const bool across = pipe.isContainKind(kPipeAcross);
            painter.fill(across ? std::array{x, y + side * 0.35, side, side * 0.3}
                                : std::array{x + side * 0.35, y, side * 0.3, side},
                         {0.6, 0.6, 0.65});
        }
        for (const CellData& cell : map.cells) {
            drawCell(painter, stage, cell, left + cell.x * side, mapTop + (kBoardSide - 1 - cell.y) * side, side);
        }
    }
    std::string goals;
    for (const MissionKind mission : stage.missions()) {
        if (mission != MissionKind::None) goals += fmt::format(" {}", nameOf(mission));
    }
    // The caption gives the stage number, its goals and its moves.
    painter.text(left, top + kBoard + kCaption - 3, 10, {0.9, 0.9, 0.95},
                 fmt::format("{}{} {}", stage.stageIndex, goals, stage.maxmove));
}

}  // namespace

// An empty set gives no page. The folder is not created here, and a page that cannot be written
// ends the run with a Mistake.
std::vector<std::filesystem::path> drawContactSheets(const StageSet& set, const std::filesystem::path& folder,
                                                     std::string_view prefix) {
    constexpr int kWidth = kColumns * (kBoard + kGap) + kGap;
    constexpr int kRows = kPerSheet / kColumns;
    constexpr int kHeight = kRows * (kBoard + kCaption + kGap) + kGap;
    std::vector<std::filesystem::path> files;
    for (std::size_t first = 0; first < set.records.size(); first += kPerSheet) {
        Painter painter(kWidth, kHeight);
        for (std::size_t i = first; i < std::min(set.records.size(), first + kPerSheet); ++i) {
            const int at = static_cast<int>(i - first);
            const int column = at % kColumns, row = at / kColumns;
            drawStage(painter, set.records[i], kGap + column * (kBoard + kGap),
                      kGap + row * (kBoard + kCaption + kGap));
        }
        // Pages are named by the place of their first stage in the set, counted from 1, not by its
        // stage number. A set of 250 ends in 0001, 0101 and 0201, the last page half empty but of
        // full size.
        files.push_back(folder / fmt::format("{}-{:04}.png", prefix, first + 1));
        painter.save(files.back());
    }
    return files;
}

void drawWinRatePlot(const std::vector<Measure>& measures, const std::filesystem::path& file) {
    constexpr int kWidth = 1600, kHeight = 500, kMargin = 50;
    constexpr double kPlotWidth = kWidth - 2 * kMargin, kPlotHeight = kHeight - 2 * kMargin;
    Painter painter(kWidth, kHeight);
    cairo_t* cairo = painter.cairo();
    // At least 1, so that xOf does not divide by zero when there are no measures.
    const double count = std::max<double>(1, std::ssize(measures));
    const auto xOf = [&](double index) { return kMargin + kPlotWidth * index / count; };
    // A rate of 1 lies at the top margin, y 50, and a rate of 0 at y 450, so 0.75 comes to 150.
    const auto yOf = [&](double rate) { return kMargin + kPlotHeight * (1 - rate); };
    for (int percent = 0; percent <= 100; percent += 10) {
        painter.fill({kMargin, yOf(percent / 100.0), kPlotWidth, 1}, {0.22, 0.22, 0.3});
        painter.text(8, yOf(percent / 100.0) + 4, 12, {0.8, 0.8, 0.85}, fmt::format("{} %", percent));
    }
    for (int stage = 0; stage <= count; stage += 100) {
        painter.fill({xOf(stage), kMargin, 1, kPlotHeight}, {0.22, 0.22, 0.3});
        painter.text(xOf(stage) - 10, kHeight - kMargin + 18, 12, {0.8, 0.8, 0.85}, fmt::format("{}", stage));
    }
    // The first point starts the path and the others extend it, so a single stroke draws the whole
    // curve. Points sit half a step in, midway between the places of two counts.
    const auto line = [&](Rgb rgb, double width, const auto& rateAt) {
        painter.color(rgb);
        cairo_set_line_width(cairo, width);
        for (std::size_t i = 0; i < measures.size(); ++i) {
            (i == 0 ? cairo_move_to : cairo_line_to)(cairo, xOf(i + 0.5), yOf(rateAt(i)));
        }
        cairo_stroke(cairo);
    };
    line({0.5, 0.5, 0.6}, 1, [&](std::size_t i) { return measures[i].target; });
    painter.color({0.4, 0.75, 1});
    for (std::size_t i = 0; i < measures.size(); ++i) {
        // Each dot is filled before the next begins, because cairo_arc would otherwise join them
        // with a line.
        cairo_arc(cairo, xOf(i + 0.5), yOf(static_cast<double>(measures[i].wins) / kMeasurePlays), 1.6, 0, 2 * M_PI);
        cairo_fill(cairo);
    }
    constexpr int kRunning = 10;
    line({1, 0.8, 0.2}, 2, [&](std::size_t i) {
        // The window runs from five before to four after: stage index 20 averages 15 to 24. At the
        // ends it shrinks, and the sum is divided by the entries it really holds. The test of i
        // keeps the unsigned subtraction from wrapping.
        const std::size_t from = i >= kRunning / 2 ? i - kRunning / 2 : 0;
        const std::size_t to = std::min(measures.size(), i + kRunning / 2);
        double sum = 0;
        for (std::size_t k = from; k < to; ++k) sum += static_cast<double>(measures[k].wins) / kMeasurePlays;
        return sum / static_cast<double>(to - from);
    });
    painter.text(kMargin, 30, 16, {1, 1, 1},
                 "Win rate of the search by stage: dots each stage (20 plays), gold the mean of ten, grey the target");
    painter.save(file);
}

}  // namespace orb::stages
