/*
 * Gives tests a temporary folder that is removed with its owner, and the fixed build and source
 * paths, which are compiled in.
 */
#include <cstdlib>

#include "engine/files/Files.h"
#include "support/EngineTest.h"

namespace orb {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "orbvale-XXXXXX";
    // mkdtemp() replaces the X's in the string itself, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // The error code overload does not throw for file system errors, which would end the program
    // in a destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

fs::path TempFolder::write(std::string_view name, ByteView bytes) const {
    fs::path file = m_path / name;
    fs::create_directories(file.parent_path());
    EXPECT_TRUE(writeFileAtomically(file, bytes)) << file;
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    return std::string(asText(readFile(m_path / name).value_or(Bytes())));
}

fs::path builtAssetFolder() {
    return fs::path(ORBVALE_BUILD_DIR) / "assets";
}

fs::path builtProgramFolder() {
    return fs::path(ORBVALE_BUILD_DIR) / "bin";
}

fs::path sourceFolder() {
    return ORBVALE_SOURCE_DIR;
}

}  // namespace orb
