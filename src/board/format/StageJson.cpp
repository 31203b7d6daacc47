/*
 * Converts cells, pipes, maps and stages to JSON text and back. The write and read helpers start a
 * KeyWriter or KeyReader at the top object and hand it to the keys overload for the record's type.
 * That overload calls field for plain values and list for nested records, and list calls keys
 * again for each element, so a stage reaches its cells through its maps. A renamed key changes in
 * both directions at once, and text written before then no longer supplies that value.
 */
#include "board/format/StageJson.h"

#include <fmt/format.h>

#include <concepts>

#include "engine/base/Json.h"

namespace orb {
namespace {

// Lets one keys overload take a const record when writing and a mutable one when reading.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Each set of keys is written once, as a function of a KeyReader or a KeyWriter.

void numbered(auto& io, std::string_view prefix, auto& values, int first = 0) {
    // The number goes up with each value: a prefix of reservedValue and a first of 1 give
    // reservedValue1, reservedValue2 and so on.
    for (auto& value : values) io.field(fmt::format("{}{}", prefix, first++), value);
}

void keys(auto& io, Is<CellData> auto& cell) {
    io.field("x", cell.x);
    io.field("y", cell.y);
    io.field("cell_kind", cell.cell_kind);
    io.field("block_kind", cell.block_kind);
    io.field("flowDir", cell.flowDir);
    io.field("bGenTile", cell.bGenTile);
    io.field("bNormalOut", cell.bNormalOut);
    io.field("bWarpOut", cell.bWarpOut);
    io.field("warpOutDir", cell.warpOutDir);
    io.field("warpOutMapIndex", cell.warpOutMapIndex);
    io.field("warpOutX", cell.warpOutX);
    io.field("warpOutY", cell.warpOutY);
    io.field("bWarpIn", cell.bWarpIn);
    io.field("warpInDir", cell.warpInDir);
    io.field("bOutPut", cell.bOutPut);
    io.field("outPutDir", cell.outPutDir);
}

void keys(auto& io, Is<PipeData> auto& pipe) {
    io.field("x", pipe.x);
    io.field("y", pipe.y);
    io.field("kind", pipe.kind);
}

void keys(auto& io, Is<MapRecord> auto& map) {
    io.field("index", map.index);
    numbered(io, "reservedValue", map.reservedValues, 1);
    io.field("nextMapDir", map.nextMapDir);
    io.list("totalCellCnt", "celllist", map.cells);
    io.list("totalPipeCnt", "pipelist", map.pipes);
}

void keys(auto& io, Is<StageRecord> auto& stage) {
    io.field("stageIndex", stage.stageIndex);
    numbered(io, "reservedValue", stage.reservedValues, 1);
    io.field("maxmove", stage.maxmove);
    io.field("enablescroll", stage.enablescroll);
    io.field("missionindex_1", stage.missionindex_1);
    io.field("missionindex_2", stage.missionindex_2);
    io.field("t_mission_score", stage.t_mission_score);
    io.field("stage_mission_mini", stage.stage_mission_mini);
    io.field("star1_score", stage.star1_score);
    io.field("star2_score", stage.star2_score);
    io.field("star3_score", stage.star3_score);
    numbered(io, "mission_removeblockcnt", stage.mission_removeblockcnt);
    numbered(io, "blockAddKind", stage.blockAddKind);
    numbered(io, "blockAddRate", stage.blockAddRate);
    io.list("totalMapCnt", "maplist", stage.maps);
}

struct KeyReader {
    void field(std::string_view key, bool& value) { value = object[key].asBool(); }
    // A word such as block_kind can exceed the range of int, so it is read in 64 bits and then
    // narrowed.
    void field(std::string_view key, unsigned& value) { value = static_cast<unsigned>(object[key].asInt64()); }
    // Serves int and enum fields; for bool and unsigned the plain overloads win over a template
    // that matches equally well.
    template <class T>
    void field(std::string_view key, T& value) {
        value = static_cast<T>(object[key].asInt());
    }
    void list(std::string_view /*countKey*/, std::string_view key, auto& records) {
        // The array's own length decides, and the count key is ignored: a totalCellCnt of 5 beside
        // three elements reads three cells.
        records.resize(object[key].size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            KeyReader element{object[key][i]};
            keys(element, records[i]);
        }
    }

    JsonView object;
};

struct KeyWriter {
    void field(const std::string& key, bool value) { object[key] = value; }
    // Enums are stored as their numbers, so renumbering one changes the meaning of text already
    // written. The 64 bits keep a large unsigned word from turning negative.
    void field(const std::string& key, auto value) { object[key] = static_cast<Json::Int64>(value); }
    void list(const std::string& countKey, const std::string& key, const auto& records) {
        field(countKey, records.size());
        // Set before the loop, so that an empty list is written as an empty array.
        object[key] = Json::arrayValue;
        for (const auto& record : records) {
            KeyWriter element;
            keys(element, record);
            object[key].append(std::move(element.object));
        }
    }

    Json::Value object;
};

std::string write(const auto& record) {
    KeyWriter out;
    keys(out, record);
    return toStyledJson(out.object);
}

bool read(auto& record, std::string_view text) {
    const std::optional<Json::Value> value = parseJson(text);
    // Parsing is complete before the first field is assigned, which is what leaves the record
    // unchanged on bad text.
    if (!value) return false;
    KeyReader in{*value};
    keys(in, record);
    return true;
}

}  // namespace

std::string getDataJson(const CellData& cell) {
    return write(cell);
}

std::string getDataJson(const PipeData& pipe) {
    return write(pipe);
}

std::string getDataJson(const MapRecord& map) {
    return write(map);
}

std::string getDataJson(const StageRecord& stage) {
    return write(stage);
}

// This replaces the cell and does not merge: text with only x and y also sets the block word to 0
// and the flags to false.
bool setDataJson(CellData& cell, std::string_view text) {
    return read(cell, text);
}

bool setDataJson(PipeData& pipe, std::string_view text) {
    return read(pipe, text);
}

bool setDataJson(MapRecord& map, std::string_view text) {
    return read(map, text);
}

// The lists take the length of the arrays in the text, so a map that the text leaves out is
// dropped from the stage.
bool setDataJson(StageRecord& stage, std::string_view text) {
    return read(stage, text);
}

}  // namespace orb
