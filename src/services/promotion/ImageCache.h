#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Lifetime.h"

// Promotion images are kept in the writable folder under the last part of their address.
namespace orb {

/// The most that one downloaded image may weigh.
inline constexpr std::size_t kMaxImageBytes = 1 << 20;

/// What a set of images may still take of the writable folder, in bytes.
class ImageBudget {
public:
    explicit ImageBudget(std::uintmax_t bytes = 0) : m_left(bytes) {}

    /// False, and nothing taken, if there is not that much left.
    bool take(std::uintmax_t bytes);

private:
    std::uintmax_t m_left;
};

/// Where the image of this address is kept. Empty unless that is a plain name with an image's extension, which none of
/// the game's own files has.
std::string cachedImagePath(std::string_view url);
bool isImageCached(std::string_view url);
/// 0 if there is none.
std::uintmax_t cachedImageSize(std::string_view url);
/// Downloads the image and stores it only once it has been checked to be a whole picture that the budget, if there is
/// one, has room for; only then is `stored` called. Once the lifetime has ended, or after any failure, nothing is
/// written or called.
void fetchImage(const std::string& url, const Lifetime& lifetime, std::function<void()> stored = nullptr,
                ImageBudget* budget = nullptr);
/// Whether the stored image loads. One that does not is deleted.
bool checkCachedImage(std::string_view url);
void discardCachedImage(std::string_view url);
/// Images checked so far in this process, downloaded or stored: each check decodes a whole picture.
std::size_t imagesChecked();

}  // namespace orb
