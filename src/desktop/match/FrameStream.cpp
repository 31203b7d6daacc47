/*
 * Turns a TCP byte stream into whole texts and back. Arriving bytes gather in one buffer until
 * takeFrame() finds a full frame, and unsent bytes wait in another until flush() gets rid of them.
 * Trouble shows up in state(), which the owner has to look at after each step.
 */
#include "desktop/match/FrameStream.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <array>
#include <cerrno>

#include "engine/base/ByteIo.h"

namespace orb {
namespace {

constexpr std::size_t kMaxUnsent = 1 << 20;

// Reads errno, so it must directly follow the failed call.
bool mustOnlyWait() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

Bytes makeFrame(std::string_view text) {
    ByteWriter writer;
    writer.u32(text.size());
    writer.append(asBytes(text));
    return writer.take();
}

FrameStream::FrameStream(Socket socket) : m_socket(std::move(socket)) {
    const int on = 1;
    // Sends small frames at once instead of holding them back to be joined.
    setsockopt(descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void FrameStream::receive() {
    std::array<std::uint8_t, 16 << 10> chunk;
    const ssize_t count = ::recv(descriptor(), chunk.data(), chunk.size(), 0);
    if (count > 0) {
        m_incoming.insert(m_incoming.end(), chunk.begin(), chunk.begin() + count);
    } else if (count == 0 || !mustOnlyWait()) {
        m_state = State::Closed;
    }
}

std::optional<std::string> FrameStream::takeFrame() {
    ByteReader reader(m_incoming);
    const std::size_t length = reader.u32();
    // Checked before the body is complete, so an oversized frame is refused without being
    // collected.
    if (length > kMaxFrameSize) {
        m_state = State::Broken;
        return std::nullopt;
    }
    std::string text(asText(reader.take(length)));
    // An incomplete frame stays in the buffer for the next try: "hello" needs 9 bytes, so after 7
    // nothing is taken.
    if (!reader.ok()) return std::nullopt;
    m_incoming.erase(m_incoming.begin(), m_incoming.begin() + static_cast<std::ptrdiff_t>(reader.position()));
    return text;
}

void FrameStream::send(std::string_view text) {
    const Bytes frame = makeFrame(text);
    m_outgoing.insert(m_outgoing.end(), frame.begin(), frame.end());
    flush();
    if (m_outgoing.size() > kMaxUnsent) m_state = State::Broken;
}

void FrameStream::flush() {
    if (m_outgoing.empty()) return;
    const ssize_t count = ::send(descriptor(), m_outgoing.data(), m_outgoing.size(), MSG_NOSIGNAL);
    if (count > 0) {
        m_outgoing.erase(m_outgoing.begin(), m_outgoing.begin() + count);
    } else if (!mustOnlyWait()) {
        // The end is left to receive(), which first delivers what the other side said before it went.
        m_outgoing.clear();
    }
}

}  // namespace orb
