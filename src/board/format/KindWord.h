#pragma once

#include "board/Kinds.h"

namespace orb {

/// What a cell holds: a KindSet in the high half; the jewel code and the hit points in the low half.
using KindWord = std::uint32_t;

/// The kinds with a sub-field are jewel, totem, crystal and wood. It is written only when `kind` is exactly one of
/// them.
class CellBlockBitCalc {
public:
    static constexpr void setBlockKind(KindWord& word, KindSet kind, int sub = 0) {
        word = 0;
        addBlockKind(word, kind, sub);
    }
    static constexpr void addBlockKind(KindWord& word, KindSet kind, int sub = 0) {
        const Field field = fieldOf(kind);
        word = ((word | kind << kKindShift) & ~field.mask) | (static_cast<KindWord>(sub) << field.shift & field.mask);
    }
    /// Clears the kinds and the sub-field of each.
    static constexpr void removeBlockKind(KindWord& word, KindSet kinds) {
        word &= ~(kinds << kKindShift);
        for (const KindSet kind : {BlockKind::Jewel, BlockKind::Totem, BlockKind::Crystal, BlockKind::Wood}) {
            word &= ~fieldOf(kinds & kind).mask;
        }
    }
    static constexpr void clearBlockKInd(KindWord& word) { word = 0; }

    static constexpr KindSet getBlockKindMain(KindWord word) { return word >> kKindShift; }
    static constexpr int getBlockKIndSub(KindWord word, KindSet kind) {
        return static_cast<int>((word & fieldOf(kind).mask) >> fieldOf(kind).shift);
    }
    static constexpr int getBlockKIndSubAll(KindWord word) { return static_cast<int>(word & 0xFFFF); }
    static constexpr bool isContainMainKind(KindWord word, KindSet kinds) { return getBlockKindMain(word) & kinds; }

private:
    friend struct CellData;

    static constexpr int kKindShift = 16;

    struct Field {
        int shift = 0;
        KindWord mask = 0;
    };

    static constexpr Field fieldOf(KindSet kind) {
        switch (kind) {
            case BlockKind::Jewel: return {11, 0x1Fu << 11};
            case BlockKind::Totem: return {8, 7u << 8};
            case BlockKind::Crystal: return {5, 7u << 5};
            case BlockKind::Wood: return {2, 7u << 2};
            default: return {0, 0};
        }
    }
};

/// A jewel's sub-field names a special and a slot of the stage's colour table, or this: any colour that makes no line.
inline constexpr int kAnyColorSlot = 6;
inline constexpr int kJewelCodeSlots = 7;

constexpr int jewelCode(SpecialKind special, int slot = kAnyColorSlot) {
    return static_cast<int>(special) * kJewelCodeSlots + (special == SpecialKind::ColorBomb ? 0 : slot);
}
constexpr SpecialKind specialOfJewelCode(int code) {
    return static_cast<SpecialKind>(code / kJewelCodeSlots);
}
constexpr int slotOfJewelCode(int code) {
    return code % kJewelCodeSlots;
}

}  // namespace orb
