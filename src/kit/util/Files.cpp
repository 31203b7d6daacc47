#include "kit/util/Files.h"

#include <fstream>

#include "engine/files/Files.h"

namespace orb::vtutils {

bool bExistFile(std::string_view path) {
    const std::filesystem::path file(path);
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && std::ifstream(file).is_open();
}

std::string writableFilePath(std::string_view name) {
    return files().writablePath(name).value_or("").string();
}

bool saveFile(std::string_view name, ByteView data) {
    const auto path = files().writablePath(name);
    return path && writeFileAtomically(*path, data);
}

std::optional<Bytes> loadFile(std::string_view name) {
    std::optional<Bytes> bytes = readFile(writableFilePath(name));
    if (bytes && bytes->empty()) bytes.reset();
    return bytes;
}

bool removeFile(std::string_view name) {
    std::error_code error;
    return std::filesystem::remove(writableFilePath(name), error);
}

}  // namespace orb::vtutils
