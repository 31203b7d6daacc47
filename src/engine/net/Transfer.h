#pragma once

#include <curl/curl.h>

#include "engine/base/Handle.h"
#include "engine/net/Http.h"

namespace orb {

/// One request, set up for libcurl, and the reply that it gathers.
class Transfer {
public:
    Transfer(std::uint64_t id, const HttpRequest& request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    std::uint64_t id() const { return m_id; }
    CURL* handle() const { return m_handle.get(); }
    HttpResponse finish(CURLcode result);

private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);

    std::uint64_t m_id;
    std::size_t m_maxReplySize;
    HttpResponse m_response;
    Handle<CURL, curl_easy_cleanup> m_handle;
};

}  // namespace orb
