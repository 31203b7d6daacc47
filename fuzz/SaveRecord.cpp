#include <cstdint>
#include <string_view>

#include "Check.h"
#include "app/save/SaveData.h"
#include "app/save/SaveInfoData.h"

using namespace orb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    StageCounts counts{.m_stageFileCount = 1000, .m_openStageCount = 1000, .m_onlineStageCount = 20};
    SaveData record(counts);
    if (record.setfromJsonString(text)) {
        // What it took, it writes in a form that it takes again. Halves of an item are dropped on the first pass
        // only, so the second must change nothing.
        StageCounts again = counts;
        SaveData copy(again);
        FUZZ_CHECK(copy.setfromJsonString(record.toJsonStr()));
        StageCounts third = again;
        SaveData copyOfCopy(third);
        FUZZ_CHECK(copyOfCopy.setfromJsonString(copy.toJsonStr()));
        FUZZ_CHECK(copyOfCopy.toJsonStr() == copy.toJsonStr());
    }
    FUZZ_CHECK(counts.m_openStageCount <= kMaxStageCount);

    SaveInfoData index;
    if (index.setfromJsonString(text)) {
        SaveInfoData copy;
        FUZZ_CHECK(copy.setfromJsonString(index.toJsonStr()));
    }
    return 0;
}
