#include "engine/net/Http.h"

#include <condition_variable>
#include <list>
#include <map>
#include <thread>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Lifetime.h"
#include "engine/net/Transfer.h"
#include "engine/scene/Director.h"

namespace orb {

/// Drives all transfers on one thread, which also opens the library, so that no step waits for its loading. The
/// callbacks never leave the main thread.
class HttpClient::Worker {
public:
    explicit Worker(const Curl* (*open)())
        : m_thread([this, open](const std::stop_token& stop) { work(stop, open); }) {}

    void send(const HttpRequest& request, HttpCallback done) {
        m_callbacks.emplace(++m_lastId, std::move(done));
        const std::scoped_lock lock(m_mutex);
        if (m_offline) return deliver(m_lastId, {.url = request.url});
        m_waiting.emplace_back(m_lastId, request);
        ++m_inFlight;
        if (m_multi) m_library->multi_wakeup(m_multi);
    }

    std::size_t pending() const { return m_callbacks.size(); }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_inFlight == 0; });
    }

private:
    static constexpr int kPollMilliseconds = 1000;

    /// Calls back in a later step, unless this has gone by then.
    void deliver(std::uint64_t id, HttpResponse reply) {
        director().post(m_lifetime.guard([this, id, reply = std::move(reply)] {
            if (const HttpCallback done = std::move(m_callbacks.extract(id).mapped())) done(reply);
        }));
    }

    void work(const std::stop_token& stop, const Curl* (*open)()) {
        const Curl* library = open();
        CURLM* multi = library ? library->multi_init() : nullptr;
        if (!multi) return failAll();
        {
            const std::scoped_lock lock(m_mutex);
            m_library = library;
            m_multi = multi;
        }
        {
            const std::stop_callback wake(stop, [library, multi] { library->multi_wakeup(multi); });
            while (!stop.stop_requested()) {
                startWaiting(*library, multi);
                int running = 0;
                library->multi_perform(multi, &running);
                collectFinished(*library, multi);
                library->multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
            }
        }
        // Only the end of the client stops this, and nothing sends to it then.
        for (const Transfer& transfer : m_running) library->multi_remove_handle(multi, transfer.handle());
        m_running.clear();
        library->multi_cleanup(multi);
    }

    /// Without the library, every request fails as if no server answered: those waiting, and each one sent later.
    void failAll() {
        const std::scoped_lock lock(m_mutex);
        m_offline = true;
        for (const auto& [id, request] : m_waiting) deliver(id, {.url = request.url});
        m_waiting.clear();
        m_inFlight = 0;
        m_idle.notify_all();
    }

    void startWaiting(const Curl& library, CURLM* multi) {
        std::vector<std::pair<std::uint64_t, HttpRequest>> waiting;
        {
            const std::scoped_lock lock(m_mutex);
            waiting.swap(m_waiting);
        }
        for (const auto& [id, request] : waiting) {
            library.multi_add_handle(multi, m_running.emplace_back(library, id, request).handle());
        }
    }

    void collectFinished(const Curl& library, CURLM* multi) {
        int queued = 0;
        while (const CURLMsg* message = library.multi_info_read(multi, &queued)) {
            const auto transfer = std::ranges::find(m_running, message->easy_handle, &Transfer::handle);
            deliver(transfer->id(), transfer->finish(message->data.result));
            library.multi_remove_handle(multi, transfer->handle());
            m_running.erase(transfer);
            const std::scoped_lock lock(m_mutex);
            --m_inFlight;
            m_idle.notify_all();
        }
    }

    std::map<std::uint64_t, HttpCallback> m_callbacks;
    std::uint64_t m_lastId = 0;
    Lifetime m_lifetime;
    std::list<Transfer> m_running;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    // Shared with the thread, under the mutex: the requests it has yet to start and what it has opened to start them.
    std::vector<std::pair<std::uint64_t, HttpRequest>> m_waiting;
    int m_inFlight = 0;
    const Curl* m_library = nullptr;
    CURLM* m_multi = nullptr;
    bool m_offline = false;
    std::jthread m_thread;
};

HttpClient::HttpClient() : HttpClient(curl) {}
HttpClient::HttpClient(const Curl* (*open)()) : m_open(open) {}
HttpClient::~HttpClient() = default;

void HttpClient::send(const HttpRequest& request, HttpCallback done) {
    if (!m_worker) m_worker = std::make_unique<Worker>(m_open);
    m_worker->send(request, std::move(done));
}

std::size_t HttpClient::pending() const {
    return m_worker ? m_worker->pending() : 0;
}

void HttpClient::waitForTransfers() {
    if (m_worker) m_worker->waitUntilIdle();
}

void HttpClient::cancelAll() {
    m_worker.reset();
}

HttpClient& http() {
    return immortal<HttpClient>();
}

}  // namespace orb
