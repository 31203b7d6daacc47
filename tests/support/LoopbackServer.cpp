#include "support/LoopbackServer.h"

#include <httplib.h>

namespace orb {

struct LoopbackServer::State {
    static constexpr const char* kBinary = "application/octet-stream";

    void answer(const httplib::Request& incoming, httplib::Response& response) {
        const Request request{incoming.method, incoming.path, incoming.body};
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto handler = handlers[request.path];
        lock.unlock();

        const Reply reply = handler ? handler(request) : Reply{.status = 404};
        response.status = reply.status;
        if (reply.announced > reply.body.size()) {
            response.set_content_provider(
                reply.announced, kBinary,
                [body = reply.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    return offset == 0 && sink.write(body.data(), body.size());
                });
        } else {
            response.set_content(reply.body, kBinary);
        }
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    }

    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;
    std::thread thread;
};

LoopbackServer::LoopbackServer() : m_state(std::make_unique<State>()) {
    httplib::Server& server = m_state->server;
    const auto answer = std::bind_front(&State::answer, m_state.get());
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    // A connection kept alive would hold up the server's end.
    server.set_keep_alive_max_count(1);
    m_state->port = server.bind_to_any_port("127.0.0.1");
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    m_state->server.stop();
    m_state->thread.join();
}

void LoopbackServer::handle(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->handlers[path] = std::move(handler);
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    handle(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

int LoopbackServer::port() const {
    return m_state->port;
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

}  // namespace orb
