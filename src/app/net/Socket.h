#pragma once

#include <sys/socket.h>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Bytes.h"

namespace orb {

struct SocketAddress {
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&storage); }

    sockaddr_storage storage{};
    socklen_t length = 0;
};

/// The TCP addresses of a name or a numeric address; none if it is unknown. It may block for a name.
std::vector<SocketAddress> resolve(const std::string& host, int port, int family = AF_UNSPEC);

/// Owns a socket's descriptor. After a failure, errno has the reason.
class Socket {
public:
    explicit Socket(int descriptor = -1) : m_descriptor(descriptor) {}
    Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Socket& operator=(Socket other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Socket();

    /// A blocking connection on which no call waits longer than `timeout`.
    static Socket connect(const SocketAddress& address, std::chrono::seconds timeout);
    /// Like listen() and accept(), it gives a socket that never blocks. Once that can be written to, error() tells the
    /// outcome.
    static Socket startConnecting(const SocketAddress& address);
    static Socket listen(const SocketAddress& address);
    Socket accept() const;

    bool sendAll(ByteView bytes) const;
    int error() const;
    /// The port at this end.
    int port() const;

    int descriptor() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

}  // namespace orb
