#include "app/AppManager.h"
#include "app/config/Settings.h"
#include "app/save/Coding.h"
#include "engine/files/Files.h"
#include "kit/util/Files.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

constexpr std::string_view kListFile = "kdownlist.lst";

std::string readList() {
    return std::string(asText(scrambled(vtutils::loadFile(kListFile).value_or(Bytes{}), settings().downloadListMask)));
}

}  // namespace

void AppManager::addDownImgFiles(std::string_view name) {
    // A comma would smuggle a second name into the list.
    if (name.find(',') != std::string_view::npos) return;
    const std::string list = readList().append(name) + ',';
    vtutils::saveFile(kListFile, scrambled(asBytes(list), settings().downloadListMask));
}

void AppManager::checkDownImgFiles() {
    const std::string list = readList();
    if (list.empty()) return;
    for (const std::string& name : vtutils::split(list, ",")) {
        if (isPlainFileName(name)) vtutils::removeFile(name);
    }
    vtutils::removeFile(kListFile);
}

}  // namespace orb
