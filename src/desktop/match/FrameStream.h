#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/net/Socket.h"

namespace orb {

/// A text as it travels: its length in four big-endian bytes, then the text.
Bytes makeFrame(std::string_view text);

/// Frames over a socket that never blocks.
class FrameStream {
public:
    static constexpr std::size_t kMaxFrameSize = 64 << 10;

    enum class State {
        Open,
        /// The other end has gone.
        Closed,
        /// The other end sent too large a frame, or has stopped reading.
        Broken,
    };

    explicit FrameStream(Socket socket);

    /// Reads some of what has arrived. Take every frame before reading again.
    void receive();
    std::optional<std::string> takeFrame();

    /// Writes as much as the socket takes now; flush() goes on with the rest.
    void send(std::string_view text);
    void flush();
    bool hasUnsent() const { return !m_outgoing.empty(); }

    State state() const { return m_state; }
    int descriptor() const { return m_socket.descriptor(); }

private:
    Socket m_socket;
    Bytes m_incoming;
    Bytes m_outgoing;
    State m_state = State::Open;
};

}  // namespace orb
