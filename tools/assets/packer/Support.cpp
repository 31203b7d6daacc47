/*
 * Reads, writes and lists files, hashes and splits text, and spreads numbered work over threads.
 */
#include "packer/Support.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>

namespace orb::pack {

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("cannot read {}", path.string());
    return (std::ostringstream() << file.rdbuf()).str();
}

void writeFile(const fs::path& path, std::string_view content) {
    std::error_code ignored;
    // A failure here shows up as a failed write below.
    fs::create_directories(path.parent_path(), ignored);
    if (!g_file_set_contents_full(path.c_str(), content.data(), std::ssize(content), G_FILE_SET_CONTENTS_CONSISTENT,
                                  0644, nullptr)) {
        throw Error("cannot write {}", path.string());
    }
}

std::vector<fs::path> listFiles(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw Error("there is no folder {}", folder.string());
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // The iterator's order is unspecified; sorting makes it the same in every run.
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view content) {
    const auto* bytes = reinterpret_cast<const guchar*>(content.data());
    // The handle frees GLib's string after the result has been copied from it.
    return Handle<char, g_free>(g_compute_checksum_for_data(G_CHECKSUM_SHA1, bytes, content.size())).get();
}

std::vector<std::string> splitWords(std::string_view text) {
    std::istringstream words{std::string(text)};
    return {std::istream_iterator<std::string>(words), {}};
}

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        try {
            // The shared counter hands out each index once, so a slow item holds up one thread
            // alone.
            for (std::size_t i = next++; i < count; i = next++) work(i);
        } catch (...) {
            // With the counter at the end, the other threads stop after the item they are on.
            next = count;
            throw;
        }
    };
    // The number of cores may be reported as 0. Declared after the counter and the lambda, the
    // futures are destroyed first and wait for their threads, even when get() throws.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, drain);
    for (auto& worker : workers) worker.get();
}

}  // namespace orb::pack
