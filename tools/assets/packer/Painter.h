#pragma once

#include <atomic>

#include "engine/image/Image.h"
#include "packer/Picture.h"

namespace orb::pack {

/// Draws pictures, keeping each result on disk under a digest of all that went into it. Safe to share between threads.
class Painter {
public:
    /// Results of another `version` of the packer are not used.
    Painter(fs::path cacheFolder, std::string version)
        : m_folder(std::move(cacheFolder)), m_version(std::move(version)) {}

    std::string digestOf(const Picture& picture) const;
    Image paint(const Picture& picture);
    /// Deletes the kept results of all other pictures.
    void keepOnly(const std::vector<Picture>& pictures) const;
    /// How many were not in the cache.
    int drawnCount() const { return m_drawnCount; }

private:
    fs::path m_folder;
    std::string m_version;
    std::atomic<int> m_drawnCount = 0;
};

}  // namespace orb::pack
