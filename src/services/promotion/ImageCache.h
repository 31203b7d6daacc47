#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Lifetime.h"

// Promotion images are kept in the writable folder under the last part of their address.
namespace orb {

/// Where the image of this address is kept. Empty unless that is a plain name with an image's extension, which none of
/// the game's own files has.
std::string cachedImagePath(std::string_view url);
bool isImageCached(std::string_view url);
/// Downloads the image, stores it whole and only then calls `stored`. Once the lifetime has ended, or after any
/// failure, nothing is written or called.
void fetchImage(const std::string& url, const Lifetime& lifetime, std::function<void()> stored = nullptr);
void discardCachedImage(std::string_view url);

}  // namespace orb
