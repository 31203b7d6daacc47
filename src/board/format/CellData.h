#pragma once

#include "board/GridPos.h"
#include "board/format/KindWord.h"

namespace orb {

/// One cell of a map as it is stored. Of the exit, entry and door fields, the byte form keeps those of `cell_kind`.
struct CellData {
    bool operator==(const CellData&) const = default;

    GridPos pos() const { return {x, y}; }
    bool isExit() const { return bNormalOut || bWarpOut; }
    GridPos exitTarget() const { return {warpOutX, warpOutY}; }

    /// `kind` is CellKind::NormalOut or CellKind::WarpOut. These three set `cell_kind` with its fields.
    void makeExit(CellKind kind, FlowDir dir, int mapIndex, GridPos target);
    void makeWarpEntry(FlowDir dir);
    void makeOutputDoor(FlowDir dir);

    void setBlockKind(KindSet kind, int sub = 0) { CellBlockBitCalc::setBlockKind(block_kind, kind, sub); }
    void addBlockKind(KindSet kind, int sub = 0) { CellBlockBitCalc::addBlockKind(block_kind, kind, sub); }
    /// Clears a sub-field only when `kind` is a single kind.
    void removeBlockKind(KindSet kind);
    void clearBlockKInd() { block_kind = 0; }
    KindSet getBlockKindMain() const { return CellBlockBitCalc::getBlockKindMain(block_kind); }
    int getBlockKIndSub(KindSet kind) const { return CellBlockBitCalc::getBlockKIndSub(block_kind, kind); }
    int getBlockKIndSubAll() const { return CellBlockBitCalc::getBlockKIndSubAll(block_kind); }
    bool isContainMainKind(KindSet kinds) const { return CellBlockBitCalc::isContainMainKind(block_kind, kinds); }

    int x = 0;
    int y = 0;
    CellKind cell_kind = CellKind::Plain;
    KindWord block_kind = 0;
    /// The direction in which blocks leave the cell.
    FlowDir flowDir = FlowDir::Down;
    /// The cell makes new jewels.
    bool bGenTile = false;

    bool bNormalOut = false;
    bool bWarpOut = false;
    FlowDir warpOutDir = FlowDir::Down;
    int warpOutMapIndex = 0;
    int warpOutX = 0;
    int warpOutY = 0;

    bool bWarpIn = false;
    FlowDir warpInDir = FlowDir::Down;

    bool bOutPut = false;
    FlowDir outPutDir = FlowDir::Down;
};

/// One of eight bits, each of which lays one picture over a cell.
using PIPEKIND_TAG = unsigned;

/// Decoration only.
struct PipeData {
    bool operator==(const PipeData&) const = default;

    GridPos pos() const { return {x, y}; }
    void addPipeKind(PIPEKIND_TAG tag) { kind |= tag; }
    void removePipeKind(PIPEKIND_TAG tag) { kind &= ~tag; }
    bool isContainKind(PIPEKIND_TAG tag) const { return kind & tag; }

    int x = 0;
    int y = 0;
    unsigned kind = 0;
};

}  // namespace orb
