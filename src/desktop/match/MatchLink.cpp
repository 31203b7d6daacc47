/*
 * The constructor starts a worker thread that looks up the address, tries to connect and, where
 * nobody answers, listens instead; it then trades greetings and relays frames until the link ends.
 * The two threads meet in the outbox and the event queue, both under one mutex. An atomic flag
 * asks the worker to stop, and an eventfd wakes it out of poll. Unless a stop falls between two
 * attempts, the worker's last event tells why the link is over.
 */
#include "desktop/match/MatchLink.h"

#include <sys/eventfd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <list>

namespace orb {
namespace {

using namespace std::chrono_literals;
using Kind = LinkEvent::Kind;

constexpr auto kConnectLimit = 5s;
constexpr auto kGreetingLimit = 3s;
/// Two games that start together both find nobody, and only one of them can listen: the other tries again.
constexpr int kAttempts = 10;
constexpr auto kRetryPause = 50ms;
/// Connections that have not greeted yet. One more pushes out the oldest.
constexpr std::size_t kMaxStrangers = 16;

/// Lets a peer send in bursts, but on average less than the game can take in.
class FloodGuard {
public:
    // Credit flows back with time and each frame spends some. A frame of 1024 bytes costs 2, so
    // 200 of them at once use up the 400 and the next is refused.
    bool admits(std::size_t frameSize) {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(m_last, now);
        // The cap keeps a quiet peer from saving up: from 0, the credit is full again after 16
        // seconds and grows no further.
        m_credit = std::min(kBurst, m_credit + elapsed.count() * kFramesPerSecond);
        m_credit -= 1 + static_cast<double>(frameSize) / kBytesPerFrame;
        return m_credit >= 0;
    }

private:
    static constexpr double kBurst = 400;
    static constexpr double kFramesPerSecond = 25;
    /// A long frame counts as several.
    static constexpr double kBytesPerFrame = 1024;

    double m_credit = kBurst;
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

struct HostAndPort {
    std::string host;
    std::uint16_t port = 0;
};

// The last colon divides the address, so the colons inside an IPv6 host stay with the host:
// "[::1]:7000" gives "::1" and 7000.
std::optional<HostAndPort> splitAddress(std::string_view address) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

    std::uint16_t port = 0;
    const char* end = address.data() + address.size();
    // The error code needs no look: 70000 is read to its end but overflows and leaves the port at
    // 0, as does an empty port, while "80x" stops before the end.
    if (std::from_chars(address.data() + colon + 1, end, port).ptr != end || port == 0 || host.empty()) {
        return std::nullopt;
    }
    return HostAndPort{std::string(host), port};
}

// Room to write is asked for only while something is unsent. An idle socket is nearly always
// writable, so poll would otherwise return at once, over and over.
pollfd watch(const FrameStream& stream) {
    return {stream.descriptor(), static_cast<short>(stream.hasUnsent() ? POLLIN | POLLOUT : POLLIN)};
}

}  // namespace

// The class declares the thread last, so the queues, the mutex and the alarm exist before run()
// uses them.
MatchLink::MatchLink(std::string address, std::string playerName)
    : m_playerName(std::move(playerName)),
      m_alarm(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      m_thread([this, address = std::move(address)] { run(address); }) {}

MatchLink::~MatchLink() {
    // The flag must be set before the wake, or the worker could wake, see no stop and go back to
    // sleep.
    m_stopping = true;
    wake();
    m_thread.join();
}

// This only queues. Text sent before there is an opponent stays in the outbox until relay()
// starts.
void MatchLink::send(std::string text) {
    const std::lock_guard lock(m_mutex);
    m_outbox.push_back(std::move(text));
    wake();
}

std::optional<LinkEvent> MatchLink::takeEvent(std::chrono::milliseconds patience) {
    std::unique_lock lock(m_mutex);
    // With no patience the wait is skipped, so a caller in the game loop does not block for an
    // event.
    if (patience > 0ms) m_eventArrived.wait_for(lock, patience, [this] { return !m_events.empty(); });
    if (m_events.empty()) return std::nullopt;
    LinkEvent event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

void MatchLink::emit(LinkEvent event) {
    const std::lock_guard lock(m_mutex);
    m_events.push_back(std::move(event));
    m_eventArrived.notify_one();
}

void MatchLink::wake() {
    // The eventfd keeps its count until it is read, so a wake that comes just before poll is not
    // lost, and several in a row become one.
    eventfd_write(m_alarm.descriptor(), 1);
}

// True means only that something may have happened, the alarm included, so callers check for
// themselves. A poll that runs out of time also gives true; the next call finds the deadline gone.
bool MatchLink::wait(std::vector<pollfd>& watched, std::optional<Clock::time_point> deadline) {
    // Rounding up makes 1 of a last 0.4 ms, so the deadline does not count as passed too early.
    // Without a deadline, -1 lets poll wait for good.
    const auto left = deadline ? std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()) : -1ms;
    if (m_stopping || (deadline && left <= 0ms)) return false;
    watched.push_back({m_alarm.descriptor(), POLLIN});
    ::poll(watched.data(), watched.size(), static_cast<int>(left.count()));
    watched.pop_back();
    eventfd_t unused = 0;
    // Unless the count is taken out, the next poll returns at once. The flag is read after this,
    // so a stop whose wake was just consumed is still seen.
    eventfd_read(m_alarm.descriptor(), &unused);
    return !m_stopping;
}

void MatchLink::run(const std::string& address) {
    const std::optional<HostAndPort> parts = splitAddress(address);
    if (!parts) return emit({Kind::BadAddress});
    const std::vector<SocketAddress> addresses = resolve(parts->host, parts->port);
    if (addresses.empty()) return emit({Kind::Unreachable});

    for (int attempt = 1; !m_stopping; ++attempt) {
        Outcome outcome = meet(addresses);
        if (Peer* peer = std::get_if<Peer>(&outcome)) {
            emit({Kind::Paired, peer->name, peer->ownRole});
            return emit({relay(peer->stream)});
        }
        const Failure failure = std::get<Failure>(outcome);
        // Ten attempts have nine pauses between them, so the pauses add up to 450 ms at most.
        if (!failure.worthRetrying || attempt == kAttempts) return emit({failure.kind});
        std::vector<pollfd> nothing;
        // With nothing else to watch, this is a sleep that the destructor can cut short.
        wait(nothing, Clock::now() + kRetryPause);
    }
}

MatchLink::Outcome MatchLink::meet(const std::vector<SocketAddress>& addresses) {
    bool refused = false;
    for (const SocketAddress& address : addresses) {
        Socket socket;
        const int error = connect(address, socket);
        if (error == 0) return greet(FrameStream(std::move(socket)));
        // A refusal shows that the machine answered but nobody listens there. Without one, a
        // timeout for example, listening is not tried.
        refused = refused || error == ECONNREFUSED;
    }
    if (!refused) return Failure{Kind::Unreachable};

    for (const SocketAddress& address : addresses) {
        if (const Socket listener = Socket::listen(address)) return awaitCaller(listener);
        // Someone took the address after the connection was refused; the next attempt may reach
        // them.
        if (errno == EADDRINUSE) return Failure{Kind::AddressInUse, true};
    }
    // Another machine's address, whose game may be just about to listen.
    return Failure{Kind::Unreachable, true};
}

/// Gives the error number, or 0.
int MatchLink::connect(const SocketAddress& address, Socket& socket) {
    socket = Socket::startConnecting(address);
    if (!socket) return errno;
    std::vector<pollfd> watched{{socket.descriptor(), POLLOUT}};
    for (const auto deadline = Clock::now() + kConnectLimit; wait(watched, deadline);) {
        // The wait also ends for the alarm, so revents tells whether the socket itself has news.
        // The connection may have failed as well as succeeded, which error() tells.
        if (watched[0].revents != 0) return socket.error();
    }
    return ETIMEDOUT;
}

MatchLink::Outcome MatchLink::greet(FrameStream stream) {
    stream.send(makeGreeting(LinkRole::Caller, m_playerName));
    std::vector watched{watch(stream)};
    // One deadline covers the whole exchange, so a peer that sends byte by byte gains no time.
    const auto deadline = Clock::now() + kGreetingLimit;
    while (stream.state() == FrameStream::State::Open && wait(watched, deadline)) {
        stream.receive();
        if (const auto frame = stream.takeFrame()) {
            const auto name = readGreeting(LinkRole::Listener, *frame);
            // Something other than a waiting game has the address. Unless it has hung up too, the
            // failure below is final.
            if (!name) break;
            return Peer{std::move(stream), *name, LinkRole::Caller};
        }
    }
    // A game that has just taken someone else hangs up, and has left the address free.
    return Failure{Kind::AddressInUse, stream.state() == FrameStream::State::Closed};
}

MatchLink::Outcome MatchLink::awaitCaller(const Socket& listener) {
    emit({Kind::Waiting});
    std::list<FrameStream> strangers;
    for (std::vector<pollfd> watched{{listener.descriptor(), POLLIN}}; wait(watched);) {
        for (auto stranger = strangers.begin(); stranger != strangers.end();) {
            stranger->receive();
            const auto frame = stranger->takeFrame();
            if (const auto name = frame ? readGreeting(LinkRole::Caller, *frame) : std::nullopt) {
                stranger->send(makeGreeting(LinkRole::Listener, m_playerName));
                // Leaving destroys the other strangers and so hangs up on them, which greet() at
                // their end takes as a reason to try again.
                return Peer{std::move(*stranger), *name, LinkRole::Listener};
            }
            const bool mayYetGreet = !frame && stranger->state() == FrameStream::State::Open;
            stranger = mayYetGreet ? std::next(stranger) : strangers.erase(stranger);
        }
        // One caller is taken per round; if more are queued, the listener stays readable and the
        // next poll returns at once.
        if (Socket socket = listener.accept()) strangers.emplace_back(std::move(socket));
        if (strangers.size() > kMaxStrangers) strangers.pop_front();

        // The listener keeps the first place, and the rest is rebuilt because strangers have come
        // and gone.
        watched.resize(1);
        for (const FrameStream& stranger : strangers) watched.push_back(watch(stranger));
    }
    return Failure{Kind::Unreachable};
}

/// Gives the reason why it ended.
Kind MatchLink::relay(FrameStream& stream) {
    FloodGuard guard;
    for (bool running = true;;) {
        sendQueued(stream);
        // Frames are taken before the first wait and before the state is checked, so those that
        // came right behind the greeting or just ahead of a hang-up still count.
        while (auto frame = stream.takeFrame()) {
            if (!guard.admits(frame->size())) return Kind::Dropped;
            emit({Kind::Message, std::move(*frame)});
        }
        if (stream.state() == FrameStream::State::Broken) return Kind::Dropped;
        if (stream.state() == FrameStream::State::Closed || !running) return Kind::PeerLeft;

        // After the stop there is one more round, for the last words.
        std::vector watched{watch(stream)};
        running = wait(watched);
        stream.receive();
    }
}

void MatchLink::sendQueued(FrameStream& stream) {
    stream.flush();
    std::unique_lock lock(m_mutex);
    const std::vector<std::string> texts = std::exchange(m_outbox, {});
    // Sending happens outside the lock, so the game's send() and takeEvent() need not wait for the
    // socket.
    lock.unlock();
    for (const std::string& text : texts) stream.send(text);
}

}  // namespace orb
