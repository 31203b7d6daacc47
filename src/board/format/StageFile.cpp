/*
 * Turns stage and arcade records into bytes and back. A layout function names the fields in file
 * order, and the Reader or Writer passed to it decides the direction; only the map table needs an
 * overload for each, since offsets are worked out in one direction and followed in the other. A
 * stage file is a header, a table of offsets and the records, and a record holds its maps as a
 * table and parts too. Layouts do not stop at bad input: the public readers test the ByteReader's
 * state and the record's soundness at the end, before handing anything out.
 */
#include "board/format/StageFile.h"

#include "engine/base/ByteIo.h"

namespace orb {
namespace {

constexpr int kFirstLoopedRecord = 500;
constexpr int kLoopLength = 500;
/// A looped stage loses one move in twenty, rounded up.
constexpr int kLoopMoveDivisor = 20;

constexpr std::size_t kFileHeaderSize = 8;
constexpr std::size_t kOffsetSize = 4;

// Each layout is written once, as a function of a Reader or a Writer.

class Reader {
public:
    Reader(ByteView bytes, std::size_t position) : m_in(bytes) { m_in.seek(position); }

    // A fold over the comma runs from left to right, which keeps the fields in file order.
    void u8(auto&... fields) { (assign(fields, m_in.u8()), ...); }
    void u16(auto& field) { assign(field, m_in.u16()); }
    void u32(auto&... fields) { (assign(fields, m_in.u32()), ...); }
    // Gives the list its stored length, at most 255, so that the loop that follows has elements to
    // fill.
    void count(auto& list) { list.resize(m_in.u8()); }

    ByteReader& bytes() { return m_in; }

private:
    template <class T>
    static void assign(T& field, std::uint32_t value) {
        // The cast accepts any number, so a direction may hold a value that is none of the four
        // until isSound has judged the record.
        field = static_cast<T>(value);
    }

    ByteReader m_in;
};

class Writer {
public:
    void u8(const auto&... fields) { (m_out.u8(static_cast<std::uint64_t>(fields)), ...); }
    void u16(int field) { m_out.u16(field); }
    void u32(const auto&... fields) { (m_out.u32(static_cast<std::uint64_t>(fields)), ...); }
    void count(const auto& list) { m_out.u8(list.size()); }

    ByteWriter& bytes() { return m_out; }

private:
    ByteWriter m_out;
};

// No count is stored, so both directions rely on the array having the same fixed length.
void byteArray(auto& io, auto& values) {
    for (auto& value : values) io.u8(value);
}

void cellLayout(auto& io, auto& cell) {
    io.u8(cell.x, cell.y, cell.bGenTile, cell.flowDir);
    io.u32(cell.block_kind);
    io.u8(cell.cell_kind);
    // When reading, cell_kind has just been filled in by the line above, so it must come before
    // the fields that depend on it. An exit adds five bytes, an entry or a door two, other kinds
    // none.
    switch (cell.cell_kind) {
        case CellKind::NormalOut:
        case CellKind::WarpOut:
            // Only the flag of the cell's own kind is stored; the other keeps its default when
            // read.
            io.u8(cell.cell_kind == CellKind::NormalOut ? cell.bNormalOut : cell.bWarpOut);
            io.u8(cell.warpOutDir, cell.warpOutMapIndex, cell.warpOutX, cell.warpOutY);
            break;
        case CellKind::WarpIn: io.u8(cell.bWarpIn, cell.warpInDir); break;
        case CellKind::Output: io.u8(cell.bOutPut, cell.outPutDir); break;
        default: break;
    }
}

void mapLayout(auto& io, auto& map) {
    io.u8(map.index);
    byteArray(io, map.reservedValues);
    io.u8(map.nextMapDir);
    io.count(map.cells);
    for (auto& cell : map.cells) cellLayout(io, cell);
    io.count(map.pipes);
    for (auto& pipe : map.pipes) io.u8(pipe.x, pipe.y, pipe.kind);
}

/// Appends the offset of each part from the end of the table, and then the parts.
void writeParts(ByteWriter& out, const auto& records, auto write) {
    ByteWriter parts;
    for (const auto& record : records) {
        // The offset is the size of the parts before this one: records of 30, 20 and 40 bytes get
        // 0, 30 and 50.
        out.u32(parts.size());
        parts.append(write(record));
    }
    out.append(parts.take());
}

void mapTable(Writer& out, const std::vector<MapRecord>& maps) {
    writeParts(out.bytes(), maps, [](const MapRecord& map) {
        Writer part;
        mapLayout(part, map);
        return part.bytes().take();
    });
}

void mapTable(Reader& in, std::vector<MapRecord>& maps) {
    // Taking the whole table leaves the main reader at the table's end, the point from which the
    // offsets count.
    ByteReader offsets(in.bytes().take(kOffsetSize * maps.size()));
    const auto tableEnd = static_cast<std::int64_t>(in.bytes().position());
    for (MapRecord& map : maps) {
        // The offset is signed and the sum is made in 64 bits, so it cannot overflow. With the
        // table ending at 100, an offset of -101 gives -1 and fails the read.
        const std::int64_t start = tableEnd + offsets.i32();
        if (start < 0 || !in.bytes().ok()) return in.bytes().fail();
        in.bytes().seek(static_cast<std::size_t>(start));
        mapLayout(in, map);
    }
}

void identityLayout(auto& io, auto& stage) {
    io.u32(stage.stageIndex);
    byteArray(io, stage.reservedValues);
}

void goalsAndMapsLayout(auto& io, auto& stage) {
    io.u8(stage.enablescroll, stage.missionindex_1, stage.missionindex_2);
    io.u32(stage.t_mission_score, stage.star1_score, stage.star2_score, stage.star3_score);
    io.u8(stage.stage_mission_mini);
    byteArray(io, stage.mission_removeblockcnt);
    byteArray(io, stage.blockAddKind);
    byteArray(io, stage.blockAddRate);
    // Has to come before the table: the reading mapTable takes the number of offsets from
    // maps.size().
    io.count(stage.maps);
    mapTable(io, stage.maps);
}

void stageLayout(auto& io, auto& stage) {
    identityLayout(io, stage);
    io.u8(stage.maxmove);
    goalsAndMapsLayout(io, stage);
}

void arcadeLayout(auto& io, auto& game) {
    identityLayout(io, game.stage);
    io.u32(game.movesUsed, game.score);
    // Two bytes where a stage has one, since the arcade budget of 2000 does not fit in a byte.
    io.u16(game.stage.maxmove);
    goalsAndMapsLayout(io, game.stage);
}

std::optional<StageRecord> readStageAt(ByteView bytes, std::size_t position) {
    Reader in(bytes, position);
    StageRecord stage;
    stageLayout(in, stage);
    if (!in.bytes().ok() || !stage.isSound()) return std::nullopt;
    return stage;
}

}  // namespace

std::string_view stageFileName(GameMode mode) {
    if (mode == GAMEMODE_MULTI) return "raw/stage_m_all.dat";
    return mode == GAMEMODE_ARCADE ? "raw/stage_a_all.dat" : "raw/stage_all.dat";
}

std::string_view arcadeFileName(int slot) {
    constexpr std::array<std::string_view, 3> kNames{"arcade1.dat", "arcade2.dat", "arcade3.dat"};
    return slot >= 0 && slot < std::ssize(kNames) ? kNames[slot] : std::string_view();
}

StageLocation locateStage(int stageIndex, int fileStageCount) {
    if (stageIndex < fileStageCount) return {stageIndex, 0};
    const int beyond = stageIndex - fileStageCount;
    // With 1200 stages in the file, index 1200 gives record 500 at level 1, and index 1700 gives
    // record 500 again at level 2.
    return {kFirstLoopedRecord + beyond % kLoopLength, beyond / kLoopLength + 1};
}

int moveLimitFor(const StageHeader& stage, GameMode mode, int loopLevel) {
    if (mode == GAMEMODE_ARCADE) return kArcadeMoveBudget;
    if (mode != GAMEMODE_STAGE || loopLevel == 0) return stage.maxmove;
    // Adding 19 before the division rounds the loss up: 40 moves lose 2, and 41 lose 3. Higher
    // loop levels take no more than the first.
    return stage.maxmove - (stage.maxmove + kLoopMoveDivisor - 1) / kLoopMoveDivisor;
}

int stageFileCount(ByteView file) {
    ByteReader in(file);
    const std::uint32_t count = in.u32();
    in.seek(kFileHeaderSize);
    // Dividing the bytes that remain, rather than multiplying the count, cannot overflow on a huge
    // count.
    return in.ok() && count <= in.remaining() / kOffsetSize ? static_cast<int>(count) : 0;
}

std::optional<StageRecord> readStageFromFile(ByteView file, int index) {
    const int count = stageFileCount(file);
    if (index < 0 || index >= count) return std::nullopt;
    // A count above 0 means that the whole table lies in the file, so this entry can be read.
    const std::uint32_t offset = ByteReader(file.subspan(kFileHeaderSize + kOffsetSize * index)).u32();
    if (offset > file.size()) return std::nullopt;
    return readStageAt(file, kFileHeaderSize + kOffsetSize * count + offset);
}

std::optional<std::vector<StageRecord>> loadStageDataAll(ByteView file) {
    std::vector<StageRecord> stages;
    for (int index = 0; index < stageFileCount(file); ++index) {
        std::optional<StageRecord> stage = readStageFromFile(file, index);
        if (!stage) return std::nullopt;
        stages.push_back(std::move(*stage));
    }
    // A file with a broken table counts 0 stages and ends up here, so it is a failure and not an
    // empty list.
    if (stages.empty()) return std::nullopt;
    return stages;
}

Bytes writeStageFile(std::span<const StageRecord> stages) {
    ByteWriter out;
    out.u32(stages.size());
    // The second word of the header is written as 0 and skipped on reading.
    out.u32(0);
    writeParts(out, stages, writeStageRecord);
    return out.take();
}

std::optional<StageRecord> readStageRecord(ByteView record) {
    return readStageAt(record, 0);
}

Bytes writeStageRecord(const StageRecord& stage) {
    Writer out;
    stageLayout(out, stage);
    return out.bytes().take();
}

std::optional<ArcadeRecord> readArcadeRecord(ByteView file) {
    Reader in(file, 0);
    ArcadeRecord game;
    arcadeLayout(in, game);
    // A large stored word can turn negative in the cast, hence the lower bounds.
    const bool countersFit = game.score >= 0 && game.movesUsed >= 0 && game.movesUsed <= game.stage.maxmove;
    // A limit of 0 with 0 moves used would pass countersFit, so it needs a test of its own.
    if (!in.bytes().ok() || !game.stage.isSound() || game.stage.maxmove == 0 || !countersFit) return std::nullopt;
    return game;
}

Bytes writeArcadeRecord(const ArcadeRecord& game) {
    Writer out;
    arcadeLayout(out, game);
    return out.bytes().take();
}

}  // namespace orb
