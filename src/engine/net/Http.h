#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"

namespace orb {

struct Curl;

struct HttpRequest {
    std::string url;
    /// With a body the request is a form post.
    std::optional<std::string> body;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    std::size_t maxReplySize = 8 << 20;
};

struct HttpResponse {
    /// The whole reply arrived, with a status from 200 to 299.
    bool succeeded = false;
    /// 0 if no server answered.
    int status = 0;
    std::string url;
    Bytes body;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// HTTP and HTTPS only, redirects included, with certificate checks. Transfers run on a thread of their own and each
/// calls back once, on the main thread, during a later step. See Lifetime for a receiver that may be gone by then.
class HttpClient {
public:
    HttpClient();
    /// With the HTTP library that `open` gives at the first request; with none, every request fails, each in a later
    /// step, as if no server answered.
    explicit HttpClient(const Curl* (*open)());
    ~HttpClient();

    void send(const HttpRequest& request, HttpCallback done);
    void get(std::string url, HttpCallback done) { send({.url = std::move(url)}, std::move(done)); }
    void post(std::string url, std::string body, HttpCallback done) {
        send({.url = std::move(url), .body = std::move(body)}, std::move(done));
    }

    /// Requests whose callback has not run yet.
    std::size_t pending() const;
    /// Blocks until no transfer is in flight; the next step delivers the replies.
    void waitForTransfers();
    /// Abandons every transfer at once, without calling back.
    void cancelAll();

private:
    class Worker;

    const Curl* (*m_open)();
    std::unique_ptr<Worker> m_worker;
};

HttpClient& http();

}  // namespace orb
