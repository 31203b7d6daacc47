/*
 * Downloads promotion images, stores them under the file name taken from their address, and checks
 * that they decode. Every function derives the name through fileNameOf, so two addresses with the
 * same last part share one file.
 */
#include "services/promotion/ImageCache.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>

#include "engine/image/Image.h"
#include "engine/render/TextureCache.h"
#include "kit/util/Files.h"
#include "kit/util/Text.h"
#include "services/promotion/Feed.h"

namespace orb {
namespace {

std::atomic<std::size_t> g_imagesChecked = 0;

/// Empty unless it is an image's.
std::string_view fileNameOf(std::string_view url) {
    constexpr std::array<std::string_view, 4> kExtensions{".png", ".webp", ".jpg", ".jpeg"};
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole text is the name.
    // "a/b.PNG" gives "b.PNG", while "a/b.png?x=1" gives nothing because the extension is not at
    // the end. The result is a view into the address and must not outlive it.
    const std::string_view name = url.substr(url.rfind('/') + 1);
    const auto ends = [lower = vtutils::xstrlor(name)](std::string_view end) { return lower.ends_with(end); };
    return std::ranges::any_of(kExtensions, ends) ? name : std::string_view();
}

bool isPicture(ByteView body) {
    ++g_imagesChecked;
    return decodeImage(body).has_value();
}

}  // namespace

bool ImageBudget::take(std::uintmax_t bytes) {
    // Compared before subtracting, since the unsigned remainder would wrap around below zero.
    if (bytes > m_left) return false;
    m_left -= bytes;
    return true;
}

std::string cachedImagePath(std::string_view url) {
    return vtutils::writableFilePath(fileNameOf(url));
}

bool isImageCached(std::string_view url) {
    return vtutils::bExistFile(cachedImagePath(url));
}

std::uintmax_t cachedImageSize(std::string_view url) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(cachedImagePath(url), error);
    return error ? 0 : size;
}

void fetchImage(const std::string& url, const Lifetime& lifetime, std::function<void()> stored, ImageBudget* budget) {
    if (cachedImagePath(url).empty()) return;
    const auto received = [url, stored = std::move(stored), budget](ByteView body) {
        // Decoding comes first, so a broken body takes nothing from the budget. The budget is held
        // by pointer and must live as long as the lifetime lets this callback run.
        if (!isPicture(body) || (budget && !budget->take(body.size()))) return;
        if (vtutils::saveFile(fileNameOf(url), body) && stored) stored();
    };
    feed::fetch(url, lifetime, received, kMaxImageBytes);
}

bool checkCachedImage(std::string_view url) {
    ++g_imagesChecked;
    if (textures().tryLoad(cachedImagePath(url))) return true;
    // With the file gone, isImageCached() no longer reports it, and a later reading can download
    // it again.
    discardCachedImage(url);
    return false;
}

void discardCachedImage(std::string_view url) {
    vtutils::removeFile(fileNameOf(url));
}

std::size_t imagesChecked() {
    return g_imagesChecked;
}

}  // namespace orb
