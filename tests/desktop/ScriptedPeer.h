#pragma once

#include <poll.h>
#include <chrono>
#include <string>

#include "app/net/Socket.h"
#include "desktop/match/FrameStream.h"
#include "desktop/match/Greeting.h"
#include "engine/base/ByteIo.h"

namespace orb {

/// The other end of a match link, played by a test over a real socket. Its calls block, but not for ever.
class ScriptedPeer {
public:
    /// Connects to a listening game on loopback, and says nothing yet.
    explicit ScriptedPeer(int port)
        : m_socket(Socket::connect(resolve("127.0.0.1", port).at(0), std::chrono::seconds(30))) {}

    bool isConnected() const { return static_cast<bool>(m_socket); }

    /// Whether the game answered as it should.
    bool greet(std::string_view name = "Bo") {
        send(makeGreeting(LinkRole::Caller, name));
        return readGreeting(LinkRole::Listener, receive().value_or("")).has_value();
    }

    void send(std::string_view text) { sendRaw(makeFrame(text)); }
    void sendRaw(ByteView bytes) { m_socket.sendAll(bytes); }

    /// Nothing once the game has hung up.
    std::optional<std::string> receive() {
        const auto header = read(4);
        return header ? read(ByteReader(asBytes(*header)).u32()) : std::nullopt;
    }

    /// A frame if one begins to arrive within that time.
    std::optional<std::string> receiveWithin(std::chrono::milliseconds patience) {
        pollfd watched{m_socket.descriptor(), POLLIN, 0};
        return ::poll(&watched, 1, static_cast<int>(patience.count())) > 0 ? receive() : std::nullopt;
    }

    /// Whether the game hangs up within that time. What it says meanwhile is dropped.
    bool hangsUpWithin(std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (pollfd watched{m_socket.descriptor(), POLLIN, 0};;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0) return false;
            char byte = 0;
            if (recv(m_socket.descriptor(), &byte, 1, MSG_DONTWAIT) <= 0) return true;
        }
    }

    void hangUp() { m_socket = Socket(); }

private:
    std::optional<std::string> read(std::size_t count) {
        std::string bytes(count, '\0');
        const bool whole =
            count == 0 || recv(m_socket.descriptor(), bytes.data(), count, MSG_WAITALL) == std::ssize(bytes);
        return whole ? std::optional(bytes) : std::nullopt;
    }

    Socket m_socket;
};

/// A loopback port that was free a moment ago.
inline int freePort() {
    return Socket::listen(resolve("127.0.0.1", 0).at(0)).port();
}

inline std::string loopbackAddress(int port) {
    return "127.0.0.1:" + std::to_string(port);
}

}  // namespace orb
