#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/base/StringMap.h"
#include "engine/image/TextureArchive.h"
#include "engine/render/Texture.h"

namespace orb {

/// Loads PNG, WebP and texture archives by asset name or absolute path, each once.
/// Why a picture does not load.
enum class PictureFault { None, Missing, Damaged, WrongKey };

class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    void setArchiveKey(const TextureArchiveKey& key) { m_key = key; }
    void setDefaultFormat(PixelFormat format) { m_format = format; }
    PixelFormat getDefaultFormat() const { return m_format; }

    /// Null, and reported, if the file is missing or damaged.
    Texture* load(std::string_view name);
    /// The same without the report, for a picture that may well not be there.
    Texture* tryLoad(std::string_view name);
    /// Loads each as `load` does, decoding them side by side, each on a thread of its own.
    void loadTogether(std::span<const std::string> names);
    /// Decodes on the loader thread and calls back on the main thread, with null on failure. A cached texture calls
    /// back at once.
    void loadAsync(std::string_view name, std::function<void(Texture*)> done);
    /// Blocks until the loader thread is idle, so that the next step delivers its results whatever the machine's speed.
    void waitForLoader();

    /// Reads the file again to find out; None if it loads.
    PictureFault diagnose(std::string_view name) const;

    /// Null unless it is cached.
    Texture* find(std::string_view name) const;
    Texture* add(std::string_view name, Image image);
    void remove(std::string_view name);
    void remove(const Texture& texture);
    /// Also stops the loader thread and drops its callbacks.
    void clear();

private:
    class Loader;

    StringMap<RefPtr<Texture>> m_textures;
    TextureArchiveKey m_key{};
    PixelFormat m_format = PixelFormat::Rgba8888;
    std::unique_ptr<Loader> m_loader;
};

TextureCache& textures();

}  // namespace orb
