/*
 * Sets up one libcurl easy handle from a request and turns what libcurl reports into an
 * HttpResponse. The constructor stores all options on the handle, receive() gathers the body while
 * the owner of the handle drives the transfer, and finish() then judges the result and gives the
 * reply away, so it can be called only once.
 */
#include "engine/net/Transfer.h"

namespace orb {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kConnectSeconds = 10;

}  // namespace

Transfer::Transfer(const Curl& library, std::uint64_t id, const HttpRequest& request)
    : m_library(library),
      m_id(id),
      m_maxReplySize(request.maxReplySize),
      m_response{.url = request.url},
      m_handle(library.easy_init()) {
    const auto set = [this](CURLoption option, auto value) { m_library.easy_setopt(handle(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // A name lookup that hangs is left behind instead of waited for.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    // The size goes first: libcurl copies as many bytes as it has been told, and without a size it
    // would stop at the first zero byte.
    if (request.body) {
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }
}

std::size_t Transfer::receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    Bytes& body = transfer.m_response.body;
    const std::size_t length = size * count;
    // The body never exceeds the limit, so the subtraction cannot wrap. Returning less than was
    // offered makes libcurl end the transfer with a write error, for which finish() drops the
    // partial body.
    if (length > transfer.m_maxReplySize - body.size()) return 0;
    body.insert(body.end(), data, data + length);
    return length;
}

HttpResponse Transfer::finish(CURLcode result) {
    long status = 0;
    m_library.easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    m_response.status = static_cast<int>(status);
    m_response.succeeded = result == CURLE_OK && status / 100 == 2;
    if (result != CURLE_OK) m_response.body.clear();
    return std::move(m_response);
}

}  // namespace orb
