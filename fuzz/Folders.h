#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files/Files.h"

/// The built assets, and a writable folder of the run's own that is left behind for a look after a crash.
inline void useFuzzFolders() {
    std::string folder = std::filesystem::temp_directory_path() / "orbvale-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    orb::files().setRoots({ORBVALE_FUZZ_ASSETS});
    if (!orb::files().setWritableFolder(folder)) std::abort();
}
