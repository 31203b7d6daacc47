#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orb {

/// An argument or an answer: nothing, or the JNI types Z, I, J, F, Ljava/lang/String; and [J.
using HostValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, std::vector<std::int64_t>>;

/// A static method of the host, in JNI's terms.
struct HostMethod {
    std::string_view classPath;
    std::string_view name;
    std::string_view signature;
};

/// The way from the game to the application around it.
class HostBridge {
public:
    virtual ~HostBridge() = default;
    /// Answers nothing if the host has no such method, or if it fails.
    virtual HostValue call(const HostMethod& method, std::span<const HostValue> arguments) = 0;
};

/// Borrows the bridge. With none, every call answers nothing.
void setHostBridge(HostBridge* bridge);
HostValue callHostBridge(const HostMethod& method, std::span<const HostValue> arguments);

/// Calls the host; no answer reads as 0, false or an empty text.
template <class Result = void, class... Args>
Result callHost(const HostMethod& method, Args&&... args) {
    const std::vector<HostValue> arguments{HostValue(std::forward<Args>(args))...};
    [[maybe_unused]] const HostValue answer = callHostBridge(method, arguments);
    if constexpr (!std::is_void_v<Result>) {
        const auto* result = std::get_if<Result>(&answer);
        return result ? *result : Result{};
    }
}

}  // namespace orb
