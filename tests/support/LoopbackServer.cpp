/*
 * Runs an httplib server on a thread of its own, so that tests can send real requests. Every GET
 * and POST goes to State::answer(), which records the request, looks up the handler for its path
 * and turns the handler's Reply into a response. The test thread and the server's threads share
 * the handlers and the record, both guarded by one mutex.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace orb {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// Valid for a day from now, for the loopback address.
Certificate selfSigned(EVP_PKEY* key) {
    constexpr long kDay = 24 * 60 * 60;
    Certificate certificate(X509_new(), &X509_free);
    X509* const x509 = certificate.get();
    // Versions count from zero, so 2 means X.509 version 3.
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), 0);
    X509_gmtime_adj(X509_getm_notAfter(x509), kDay);
    // This points into the certificate, so the entry added below changes its subject directly.
    // Using the same name as the issuer makes it self-signed.
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(x509, name);
    X509_set_pubkey(x509, key);
    // Signing comes last because the signature covers all the fields set above.
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

std::unique_ptr<httplib::Server> makeServer(LoopbackServer::Security security) {
    if (security == LoopbackServer::Security::Plain) return std::make_unique<httplib::Server>();
    const Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    // The server takes its own references.
    return std::make_unique<httplib::SSLServer>(selfSigned(key.get()).get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    static constexpr const char* kBinary = "application/octet-stream";

    void answer(const httplib::Request& incoming, httplib::Response& response) {
        const Request request{incoming.method, incoming.path, incoming.body};
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // The handler is copied and the lock released before it runs. It may thus call handle() or
        // requests() itself without a deadlock, and replacing it meanwhile does not destroy the
        // running copy. An unknown path yields an empty function, hence the 404.
        const auto handler = handlers[request.path];
        lock.unlock();

        const Reply reply = handler ? handler(request) : Reply{.status = 404};
        response.status = reply.status;
        if (reply.announced > reply.body.size()) {
            // With 10 bytes announced and a body of 3, the first call at offset 0 sends the 3
            // bytes, and the next, at offset 3, returns false, which ends the connection 7 bytes
            // short. The body is captured by value because the provider runs after answer() has
            // returned.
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

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;
    std::thread thread;
};

LoopbackServer::LoopbackServer(Security security) : m_state(std::make_unique<State>()) {
    m_state->server = makeServer(security);
    m_state->scheme = security == Security::Plain ? "http" : "https";
    httplib::Server& server = *m_state->server;
    // The raw pointer stays valid because the State lives on the heap and the destructor joins the
    // server thread before releasing it.
    const auto answer = std::bind_front(&State::answer, m_state.get());
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    // A connection kept alive would hold up the server's end.
    server.set_keep_alive_max_count(1);
    // Binding happens here and not on the thread, so the port is known before anyone can ask for
    // it.
    m_state->port = server.bind_to_any_port("127.0.0.1");
    // The constructor waits for the server to run, as stop() does nothing to one that is not
    // running yet and the destructor's join() would then never return.
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    m_state->server->stop();
    m_state->thread.join();
}

void LoopbackServer::handle(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->handlers[path] = std::move(handler);
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    // The lambda keeps its own reply and returns a copy, so the path can be asked for any number
    // of times.
    handle(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

int LoopbackServer::port() const {
    return m_state->port;
}

std::string LoopbackServer::url(const std::string& path) const {
    // The path directly follows the port, so it has to begin with a slash unless it is empty.
    return m_state->scheme + "://127.0.0.1:" + std::to_string(port()) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    // Returns a copy made under the lock, as the server may add requests at any moment.
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

}  // namespace orb
