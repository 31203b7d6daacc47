#include <cstdint>

#include "Check.h"
#include "board/HeadlessPlay.h"
#include "board/format/StageFile.h"

using namespace orb;

/// A record that the reader takes must survive being written, and must be playable.
static void tryRecord(const StageRecord& stage) {
    FUZZ_CHECK(stage.isSound());
    FUZZ_CHECK(readStageRecord(writeStageRecord(stage)) == stage);
    HeadlessPlay play(stage, {.seed = 7, .turnLimit = 2});
    // A turn that never comes to rest would hang the game.
    FUZZ_CHECK(!play.playToEnd().stalled);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView file(data, size);
    const int count = stageFileCount(file);
    if (const auto all = loadStageDataAll(file)) {
        FUZZ_CHECK(std::ssize(*all) == count);
        if (!all->empty()) tryRecord(all->front());
    }
    // Only the first few, so that a large count in a short file costs no time.
    for (int index = -1; index < std::min(count, 3) + 1; ++index) {
        if (const auto stage = readStageFromFile(file, index)) FUZZ_CHECK(stage->isSound());
    }
    if (const auto stage = readStageRecord(file)) tryRecord(*stage);
    return 0;
}
