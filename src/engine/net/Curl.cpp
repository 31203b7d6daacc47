/*
 * Loads libcurl at run time and collects the functions it needs in a table of pointers. openCurl
 * reports any failure and returns nothing, so callers of curl must be ready for null, which means
 * that HTTP is unavailable. The table is handed out only when every function was found and the
 * library has been initialised.
 */
#include "engine/net/Curl.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include "engine/base/Report.h"

namespace orb {
namespace {

// The pointer type is deduced from the table's field, so the cast matches the field it fills.
template <class Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace

std::optional<Curl> openCurl(const char* name) {
    // RTLD_NOW makes unresolved functions fail here rather than at a later call, and RTLD_LOCAL
    // keeps the library's symbols from serving libraries loaded afterwards.
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        report(fmt::format("HTTP is unavailable: {}", dlerror()));
        return {};
    }
    Curl functions{};
    // The chain stops at the first name that is missing, so the dlerror text reported below is
    // about that one.
    const bool found = find(library, "curl_global_init", functions.global_init) &&
                       find(library, "curl_easy_init", functions.easy_init) &&
                       find(library, "curl_easy_setopt", functions.easy_setopt) &&
                       find(library, "curl_easy_getinfo", functions.easy_getinfo) &&
                       find(library, "curl_easy_cleanup", functions.easy_cleanup) &&
                       find(library, "curl_multi_init", functions.multi_init) &&
                       find(library, "curl_multi_add_handle", functions.multi_add_handle) &&
                       find(library, "curl_multi_remove_handle", functions.multi_remove_handle) &&
                       find(library, "curl_multi_perform", functions.multi_perform) &&
                       find(library, "curl_multi_poll", functions.multi_poll) &&
                       find(library, "curl_multi_wakeup", functions.multi_wakeup) &&
                       find(library, "curl_multi_info_read", functions.multi_info_read) &&
                       find(library, "curl_multi_cleanup", functions.multi_cleanup);
    if (!found) {
        report(fmt::format("HTTP is unavailable: {} lacks a function: {}", name, dlerror()));
    } else if (functions.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        report(fmt::format("HTTP is unavailable: {} could not be initialised", name));
    } else {
        // It stays open for the rest of the process, as a library that has been initialised must.
        return functions;
    }
    // Reached only after a failure; success has already returned with the library open.
    dlclose(library);
    return {};
}

const Curl* curl() {
    // Initialised once, even if several threads arrive together. A failure is remembered too, so
    // it is neither retried nor reported again.
    static const std::optional<Curl> opened = openCurl(kCurlLibrary);
    return opened ? &*opened : nullptr;
}

}  // namespace orb
