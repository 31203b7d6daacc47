#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Handle.h"

namespace orb::pack {

namespace fs = std::filesystem;

/// A fault in the sources. It ends the run: main() prints it.
struct Error : std::runtime_error {
    template <class... Args>
    explicit Error(fmt::format_string<Args...> text, Args&&... args)
        : runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

/// Runs `work`, putting `place` in front of the message of any fault.
template <class Work>
auto within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error("{}: {}", place, error.what());
    }
}

std::string readFile(const fs::path& path);
/// Makes the folders on the way. The file appears whole or not at all.
void writeFile(const fs::path& path, std::string_view content);
/// Every file in and below `folder`, sorted.
std::vector<fs::path> listFiles(const fs::path& folder);

std::string digest(std::string_view content);
std::vector<std::string> splitWords(std::string_view text);

/// Calls `work` for 0 to count - 1 on all cores; the first fault stops the rest and is passed on.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace orb::pack
