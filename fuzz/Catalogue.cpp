/*
 * Feeds each input to the catalogue reader as text, then makes the calls that follow a read, and
 * closes the manager so that the next input does not meet the same instance.
 */
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Folders.h"
#include "engine/net/Http.h"
#include "services/promotion/MoreManager.h"

using namespace orb;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The catalogue names images to fetch: they must lead nowhere.
    setenv("ALL_PROXY", "socks5h://127.0.0.1:9", 1);
    setenv("NO_PROXY", "", 1);
    useFuzzFolders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MoreManager& more = *MoreManager::getInstance();
    // The length goes along because the fuzzer's bytes have no closing zero.
    more.setMoreJson(std::string_view(reinterpret_cast<const char*>(data), size));
    more.isMoreViewOk();
    more.getIconlist();
    http().cancelAll();
    MoreManager::closeInstance();
    return 0;
}
