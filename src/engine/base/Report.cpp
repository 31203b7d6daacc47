/*
 * Writes messages to standard error and keeps the names of bad assets, under a mutex, until they
 * are taken.
 */
#include "engine/base/Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace orb {
namespace {

std::mutex g_badAssetsMutex;
std::vector<std::string> g_badAssets;

}  // namespace

void report(std::string_view message) {
    std::fputs(fmt::format("orbvale: {}\n", message).c_str(), stderr);
}

void reportBadAsset(std::string_view name, std::string_view problem) {
    const std::scoped_lock lock(g_badAssetsMutex);
    // The list is also the memory of what was reported, so a name taken by takeBadAssets() can be
    // reported again.
    if (std::ranges::find(g_badAssets, name) != g_badAssets.end()) return;
    g_badAssets.emplace_back(name);
    report(fmt::format("{}: {}", name, problem));
}

std::vector<std::string> takeBadAssets() {
    const std::scoped_lock lock(g_badAssetsMutex);
    return std::exchange(g_badAssets, {});
}

}  // namespace orb
