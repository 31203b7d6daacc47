#include "services/promotion/ImageCache.h"

#include <algorithm>
#include <array>

#include "kit/util/Files.h"
#include "kit/util/Text.h"
#include "services/promotion/Feed.h"

namespace orb {
namespace {

/// Empty unless it is an image's.
std::string_view fileNameOf(std::string_view url) {
    constexpr std::array<std::string_view, 4> kExtensions{".png", ".webp", ".jpg", ".jpeg"};
    const std::string_view name = url.substr(url.rfind('/') + 1);
    const auto ends = [lower = vtutils::xstrlor(name)](std::string_view end) { return lower.ends_with(end); };
    return std::ranges::any_of(kExtensions, ends) ? name : std::string_view();
}

}  // namespace

std::string cachedImagePath(std::string_view url) {
    return vtutils::writableFilePath(fileNameOf(url));
}

bool isImageCached(std::string_view url) {
    return vtutils::bExistFile(cachedImagePath(url));
}

void fetchImage(const std::string& url, const Lifetime& lifetime, std::function<void()> stored) {
    if (cachedImagePath(url).empty()) return;
    feed::fetch(url, lifetime, [url, stored = std::move(stored)](ByteView body) {
        if (vtutils::saveFile(fileNameOf(url), body) && stored) stored();
    });
}

void discardCachedImage(std::string_view url) {
    vtutils::removeFile(fileNameOf(url));
}

}  // namespace orb
