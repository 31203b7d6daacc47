#include <cstdint>

#include "Check.h"
#include "board/HeadlessPlay.h"
#include "board/format/StageFile.h"

using namespace orb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto game = readArcadeRecord(ByteView(data, size));
    if (!game) return 0;
    FUZZ_CHECK(game->stage.isSound());
    FUZZ_CHECK(readArcadeRecord(writeArcadeRecord(*game)) == game);
    HeadlessPlay play(game->stage, {.mode = GAMEMODE_ARCADE, .seed = 7, .turnLimit = 2});
    // A turn that never comes to rest would hang the game.
    FUZZ_CHECK(!play.playToEnd().stalled);
    return 0;
}
