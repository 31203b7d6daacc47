#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orb {

/// A real HTTP server on a free loopback port. Paths that were not set up answer 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };
    struct Reply {
        std::string body;
        int status = 200;
        /// For a redirect.
        std::string location;
        /// A reply cut short: it announces this many bytes, sends the body alone and drops the connection.
        std::size_t announced = 0;
    };

    enum class Security { Plain, SelfSigned };

    /// A self-signed server speaks HTTPS with a certificate that nobody trusts.
    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    /// The handler runs on a thread of the server.
    void handle(const std::string& path, std::function<Reply(const Request&)> handler);
    void serve(const std::string& path, std::string body, int status = 200);

    int port() const;
    std::string url(const std::string& path = {}) const;
    /// Everything asked of it so far, in order.
    std::vector<Request> requests() const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};

}  // namespace orb
