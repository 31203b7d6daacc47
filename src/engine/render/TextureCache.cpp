/*
 * Loads pictures into textures kept by name: on the calling thread, side by side on threads of
 * their own, or one after another on a loader thread. Only the reading and decoding leave the
 * calling thread; the textures themselves are made by add() outside the decoding threads, which
 * keeps GL calls out of them. The loader passes its results through Director::post(), so they
 * arrive only while the Director is stepping.
 */
#include "engine/render/TextureCache.h"

#include <fmt/core.h>
#include <malloc.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

#include "engine/base/Immortal.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Report.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"

namespace orb {
namespace {

// A missing path, an unreadable file and one that does not decode all give an empty result;
// diagnose() tells them apart afterwards. Path and key are passed in, so this needs nothing from
// the cache and can run on another thread.
std::optional<Image> decodeFile(const std::optional<std::filesystem::path>& path, const TextureArchiveKey& key) {
    const auto file = path ? readFile(*path) : std::nullopt;
    if (!file) return {};
    return isTextureArchive(*file) ? unpackTextureArchive(*file, key) : decodeImage(*file);
}

/// A decoded sheet lives from its decoding on the loader thread until its upload on the main thread. With the
/// threshold fixed, each block this large is the system's at once when freed, instead of staying in the heap of the
/// thread that decoded it; left to itself, the threshold would grow to the size of the first sheet freed.
void returnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    // 1 MiB, the decoded size of a picture of 512 by 512 pixels at four bytes each.
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void reportUnloadable(const TextureCache& cache, std::string_view name) {
    const auto path = files().find(name);
    switch (cache.diagnose(name)) {
        case PictureFault::None: return;
        case PictureFault::Missing: return reportBadAsset(name, "is missing");
        case PictureFault::Damaged: return reportBadAsset(name, fmt::format("is damaged: {}", path->string()));
        case PictureFault::WrongKey:
            return reportBadAsset(name, fmt::format("does not open with the texture-archive key: {}", path->string()));
    }
}

}  // namespace

/// Decodes files in order. The callbacks never leave the main thread.
class TextureCache::Loader {
public:
    using Callback = std::function<void(std::optional<Image>)>;

    void request(std::optional<std::filesystem::path> path, const TextureArchiveKey& key, Callback done) {
        // Callbacks are pushed and popped on the main thread alone, so they need no lock. Jobs
        // finish in the order of their requests, so the callback at the front belongs to the
        // result being delivered.
        m_callbacks.push_back(std::move(done));
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back({std::move(path), key});
        m_changed.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        // A job leaves the queue only after its result is posted, so an empty queue means that the
        // Director already has every result.
        m_changed.wait(lock, [this] { return m_jobs.empty(); });
    }

private:
    struct Job {
        std::optional<std::filesystem::path> path;
        TextureArchiveKey key;
    };

    void work(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        // With jobs still queued the wait reports true even after a stop request, so the request
        // is checked again to leave them undone.
        while (m_changed.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
            const Job job = m_jobs.front();
            lock.unlock();
            // decodeFile() runs while the capture is being made, on this thread and with the mutex
            // released. The body runs later, when the Director takes up the task.
            director().post(m_lifetime.guard([this, image = decodeFile(job.path, job.key)]() mutable {
                // Taken out of the queue before it is called, so the callback may request more
                // pictures or clear the cache; nothing here touches the loader after the call.
                const Callback done = std::move(m_callbacks.front());
                m_callbacks.pop_front();
                done(std::move(image));
            }));
            lock.lock();
            m_jobs.pop_front();
            m_changed.notify_all();
        }
    }

    std::deque<Callback> m_callbacks;
    Lifetime m_lifetime;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Job> m_jobs;
    // Declared last, so that the thread starts when the members it uses exist, and is stopped and
    // joined before they are destroyed.
    std::jthread m_thread{[this](const std::stop_token& stop) { work(stop); }};
};

TextureCache::TextureCache() {
    returnLargeBlocksAtOnce();
}
// Defined here because Loader is an incomplete type in the header.
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(std::string_view name) {
    Texture* texture = tryLoad(name);
    if (!texture) reportUnloadable(*this, name);
    return texture;
}

Texture* TextureCache::tryLoad(std::string_view name) {
    if (Texture* cached = find(name)) return cached;
    auto image = decodeFile(files().find(name), m_key);
    return image ? add(name, std::move(*image)) : nullptr;
}

void TextureCache::loadTogether(std::span<const std::string> names) {
    std::vector<std::pair<std::string_view, std::future<std::optional<Image>>>> decodes;
    for (const std::string& name : names) {
        if (!find(name))
            decodes.emplace_back(name, std::async(std::launch::async, decodeFile, files().find(name), m_key));
    }
    // Each get() waits for its own decoding, so the textures are made on the calling thread, in
    // the order of the names.
    for (auto& [name, decode] : decodes) {
        if (std::optional<Image> image = decode.get()) {
            add(name, std::move(*image));
        } else {
            reportUnloadable(*this, name);
        }
    }
}

void TextureCache::loadAsync(std::string_view name, std::function<void(Texture*)> done) {
    if (Texture* cached = find(name)) return done(cached);
    if (!m_loader) m_loader = std::make_unique<Loader>();
    m_loader->request(files().find(name), m_key,
                      [this, name = std::string(name), done = std::move(done)](std::optional<Image> image) {
                          // The picture may have been loaded some other way while this one was
                          // decoding. That texture is then kept, so pointers to it stay valid.
                          Texture* texture = find(name);
                          if (!texture && image) texture = add(name, std::move(*image));
                          if (!texture) reportUnloadable(*this, name);
                          done(texture);
                      });
}

void TextureCache::waitForLoader() {
    if (m_loader) m_loader->waitUntilIdle();
}

PictureFault TextureCache::diagnose(std::string_view name) const {
    const auto path = files().find(name);
    const auto file = path ? readFile(*path) : std::nullopt;
    if (!file) return PictureFault::Missing;
    // The key is checked before decoding, since decodeFile() does not say why it failed.
    if (isTextureArchive(*file) && !opensWithKey(*file, m_key)) return PictureFault::WrongKey;
    return decodeFile(path, m_key) ? PictureFault::None : PictureFault::Damaged;
}

Texture* TextureCache::find(std::string_view name) const {
    const auto found = m_textures.find(name);
    return found != m_textures.end() ? found->second.get() : nullptr;
}

Texture* TextureCache::add(std::string_view name, Image image) {
    return m_textures[std::string(name)] = makeRef<Texture>(std::move(image), m_format);
}

void TextureCache::remove(std::string_view name) {
    m_textures.erase(std::string(name));
}

void TextureCache::remove(const Texture& texture) {
    std::erase_if(m_textures, [&texture](const auto& entry) { return entry.second == &texture; });
}

void TextureCache::clear() {
    // Waits for the file being decoded and drops the jobs behind it. The next loadAsync() makes a
    // new loader.
    m_loader.reset();
    m_textures.clear();
}

TextureCache& textures() {
    return immortal<TextureCache>();
}

}  // namespace orb
