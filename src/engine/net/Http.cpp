#include "engine/net/Http.h"

#include <condition_variable>
#include <list>
#include <map>
#include <thread>

#include "engine/base/Immortal.h"
#include "engine/base/Lifetime.h"
#include "engine/net/Transfer.h"
#include "engine/scene/Director.h"

namespace orb {

/// Drives all transfers on one thread. The callbacks never leave the main thread.
class HttpClient::Worker {
public:
    explicit Worker(const Curl* library) : m_library(library) {}

    void send(const HttpRequest& request, HttpCallback done) {
        m_callbacks.emplace(++m_lastId, std::move(done));
        if (!m_multi) return deliver(m_lastId, {.url = request.url});
        const std::scoped_lock lock(m_mutex);
        m_waiting.emplace_back(*m_library, m_lastId, request);
        ++m_inFlight;
        m_library->multi_wakeup(m_multi.get());
    }

    std::size_t pending() const { return m_callbacks.size(); }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_inFlight == 0; });
    }

private:
    static constexpr int kPollMilliseconds = 1000;

    struct CloseMulti {
        const Curl* library;
        void operator()(CURLM* multi) const { library->multi_cleanup(multi); }
    };

    /// Calls back in a later step, unless this has gone by then.
    void deliver(std::uint64_t id, HttpResponse reply) {
        director().post(m_lifetime.guard([this, id, reply = std::move(reply)] {
            if (const HttpCallback done = std::move(m_callbacks.extract(id).mapped())) done(reply);
        }));
    }

    void work(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { m_library->multi_wakeup(m_multi.get()); });
        while (!stop.stop_requested()) {
            startWaiting();
            int running = 0;
            m_library->multi_perform(m_multi.get(), &running);
            collectFinished();
            m_library->multi_poll(m_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        for (const Transfer& transfer : m_running) m_library->multi_remove_handle(m_multi.get(), transfer.handle());
    }

    void startWaiting() {
        const std::scoped_lock lock(m_mutex);
        for (const Transfer& transfer : m_waiting) m_library->multi_add_handle(m_multi.get(), transfer.handle());
        m_running.splice(m_running.end(), m_waiting);
    }

    void collectFinished() {
        int queued = 0;
        while (const CURLMsg* message = m_library->multi_info_read(m_multi.get(), &queued)) {
            const auto transfer = std::ranges::find(m_running, message->easy_handle, &Transfer::handle);
            deliver(transfer->id(), transfer->finish(message->data.result));
            m_library->multi_remove_handle(m_multi.get(), transfer->handle());
            m_running.erase(transfer);
            const std::scoped_lock lock(m_mutex);
            --m_inFlight;
            m_idle.notify_all();
        }
    }

    const Curl* m_library;
    std::map<std::uint64_t, HttpCallback> m_callbacks;
    std::uint64_t m_lastId = 0;
    Lifetime m_lifetime;
    std::unique_ptr<CURLM, CloseMulti> m_multi{m_library ? m_library->multi_init() : nullptr, CloseMulti{m_library}};
    std::list<Transfer> m_running;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::list<Transfer> m_waiting;
    int m_inFlight = 0;
    // None where there is no library, or it could not make the handle that drives transfers.
    std::jthread m_thread =
        m_multi ? std::jthread([this](const std::stop_token& stop) { work(stop); }) : std::jthread();
};

HttpClient::HttpClient() : HttpClient(curl) {}
HttpClient::HttpClient(const Curl* (*open)()) : m_open(open) {}
HttpClient::~HttpClient() = default;

void HttpClient::send(const HttpRequest& request, HttpCallback done) {
    if (!m_worker) m_worker = std::make_unique<Worker>(m_open());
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
