/*
 * Ties an easy handle to the reply it fills, from construction until the destructor frees the
 * handle.
 */
#pragma once

#include "engine/net/Curl.h"
#include "engine/net/Http.h"

namespace orb {

/// One request, set up for libcurl, and the reply that it gathers.
class Transfer {
public:
    Transfer(const Curl& library, std::uint64_t id, const HttpRequest& request);
    // libcurl keeps the object's address for receive(), and a copy would free the same handle
    // twice, so a transfer has to stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { m_library.easy_cleanup(m_handle); }

    std::uint64_t id() const { return m_id; }
    CURL* handle() const { return m_handle; }
    HttpResponse finish(CURLcode result);

private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);

    const Curl& m_library;
    std::uint64_t m_id;
    std::size_t m_maxReplySize;
    HttpResponse m_response;
    CURL* m_handle;
};

}  // namespace orb
