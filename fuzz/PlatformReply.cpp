#include <cstdint>
#include <string>

#include "Folders.h"
#include "app/AppManager.h"
#include "app/Core.h"

using namespace orb;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    useFuzzFolders();
    startCore();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    AppManager& manager = app();
    manager.setItemPriceData(text);
    manager.setItemPriceDataIos(text);
    AppManager::decriptJsonData(text);
    // The way a host's thread hands a reply over, and the timer that takes it out.
    AppManager::setGameMessage(std::move(text));
    manager.gameMessageTimer();
    return 0;
}
