#include "app/net/Socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <memory>

namespace orb {
namespace {

Socket open(const SocketAddress& address, int flags = 0) {
    return Socket(::socket(address.storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
}

template <class T>
void setOption(const Socket& socket, int option, const T& value) {
    setsockopt(socket.descriptor(), SOL_SOCKET, option, &value, sizeof value);
}

}  // namespace

std::vector<SocketAddress> resolve(const std::string& host, int port, int family) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = family, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);

    std::vector<SocketAddress> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        SocketAddress& address = addresses.emplace_back();
        address.length = entry->ai_addrlen;
        std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
    }
    return addresses;
}

Socket::~Socket() {
    if (m_descriptor < 0) return;
    const int reason = errno;
    ::close(m_descriptor);
    errno = reason;
}

Socket Socket::connect(const SocketAddress& address, std::chrono::seconds timeout) {
    Socket socket = open(address);
    if (!socket) return socket;
    const timeval limit{.tv_sec = timeout.count()};
    setOption(socket, SO_SNDTIMEO, limit);
    setOption(socket, SO_RCVTIMEO, limit);
    return ::connect(socket.descriptor(), address.get(), address.length) == 0 ? std::move(socket) : Socket();
}

Socket Socket::startConnecting(const SocketAddress& address) {
    Socket socket = open(address, SOCK_NONBLOCK);
    const bool started =
        socket && (::connect(socket.descriptor(), address.get(), address.length) == 0 || errno == EINPROGRESS);
    return started ? std::move(socket) : Socket();
}

Socket Socket::listen(const SocketAddress& address) {
    Socket socket = open(address, SOCK_NONBLOCK);
    if (!socket) return socket;
    setOption(socket, SO_REUSEADDR, 1);
    const bool listening = ::bind(socket.descriptor(), address.get(), address.length) == 0 &&
                           ::listen(socket.descriptor(), SOMAXCONN) == 0;
    return listening ? std::move(socket) : Socket();
}

Socket Socket::accept() const {
    return Socket(accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
}

bool Socket::sendAll(ByteView bytes) const {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) return false;
        if (sent > 0) bytes = bytes.subspan(sent);
    }
    return true;
}

int Socket::error() const {
    int reason = 0;
    socklen_t length = sizeof reason;
    getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &reason, &length);
    return reason;
}

int Socket::port() const {
    // Both families keep the port at the same place.
    sockaddr_in6 address{};
    socklen_t length = sizeof address;
    getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin6_port);
}

}  // namespace orb
