#pragma once

#include <curl/curl.h>

#include <optional>

namespace orb {

/// libcurl, opened the first time a transfer needs it rather than with the program: with it come two dozen
/// libraries of TLS, name lookup and sign-on that a game played offline never calls, 5 to 6 MiB of memory.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
};

/// The library's soname, of the ABI that its headers describe.
inline constexpr const char* kCurlLibrary = "libcurl.so.4";

/// Opens a library of that name, finds all of the above in it and initialises it; nothing, reported, where it is
/// missing, lacks a function or will not initialise. What opens stays open.
std::optional<Curl> openCurl(const char* library);
/// The library, opened at the first call; null for good if it would not open.
const Curl* curl();

}  // namespace orb
