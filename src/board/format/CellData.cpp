/*
 * Changes a cell's kind and the fields that describe it in one step, and takes kinds out of its
 * packed block word.
 */
#include "board/format/CellData.h"

namespace orb {

void CellData::makeExit(CellKind kind, FlowDir dir, int mapIndex, GridPos target) {
    cell_kind = kind;
    // Both flags are assigned, so turning a warp exit into a normal one also clears bWarpOut.
    bNormalOut = kind == CellKind::NormalOut;
    bWarpOut = kind == CellKind::WarpOut;
    warpOutDir = dir;
    warpOutMapIndex = mapIndex;
    warpOutX = target.x;
    warpOutY = target.y;
}

void CellData::makeWarpEntry(FlowDir dir) {
    cell_kind = CellKind::WarpIn;
    bWarpIn = true;
    warpInDir = dir;
}

void CellData::makeOutputDoor(FlowDir dir) {
    cell_kind = CellKind::Output;
    bOutPut = true;
    outPutDir = dir;
}

void CellData::removeBlockKind(KindSet kind) {
    // Jewel clears its kind bit and bits 11 to 15; a set of several kinds has a zero mask and
    // loses only its kind bits.
    block_kind &= ~(kind << CellBlockBitCalc::kKindShift | CellBlockBitCalc::fieldOf(kind).mask);
}

}  // namespace orb
