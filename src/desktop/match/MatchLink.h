#pragma once

#include <poll.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "desktop/match/FrameStream.h"
#include "desktop/match/Greeting.h"

namespace orb {

struct LinkEvent {
    enum class Kind {
        /// Nobody was there, so this end listens.
        Waiting,
        /// The text is the opponent's name.
        Paired,
        Message,
        // After each of the rest, the link is over.
        PeerLeft,
        /// The peer broke the link's rules.
        Dropped,
        BadAddress,
        AddressInUse,
        Unreachable,
    };

    Kind kind;
    std::string text;
    /// This end's, for Paired.
    LinkRole role = LinkRole::Listener;
};

/// One search for an opponent and the TCP connection that comes of it, on a thread of its own: it connects to the
/// address, or else listens there until a game greets it. Destroying it sends what is queued and hangs up.
class MatchLink {
public:
    /// The address is HOST:PORT, with an IPv6 host in brackets.
    MatchLink(std::string address, std::string playerName);
    ~MatchLink();

    void send(std::string text);
    /// The oldest event, waiting at most that long for one.
    std::optional<LinkEvent> takeEvent(std::chrono::milliseconds patience = {});

private:
    using Clock = std::chrono::steady_clock;
    struct Peer {
        FrameStream stream;
        std::string name;
        LinkRole ownRole;
    };
    struct Failure {
        LinkEvent::Kind kind;
        bool worthRetrying = false;
    };
    using Outcome = std::variant<Peer, Failure>;

    void run(const std::string& address);
    Outcome meet(const std::vector<SocketAddress>& addresses);
    int connect(const SocketAddress& address, Socket& socket);
    Outcome greet(FrameStream stream);
    Outcome awaitCaller(const Socket& listener);
    LinkEvent::Kind relay(FrameStream& stream);
    void sendQueued(FrameStream& stream);

    /// Returns early when the main thread has news. False once the link is to stop or the deadline has passed.
    bool wait(std::vector<pollfd>& watched, std::optional<Clock::time_point> deadline = std::nullopt);
    void wake();
    void emit(LinkEvent event);

    const std::string m_playerName;
    /// Not a socket, but closed like one.
    const Socket m_alarm;
    std::atomic<bool> m_stopping = false;

    std::mutex m_mutex;
    std::condition_variable m_eventArrived;
    std::deque<LinkEvent> m_events;
    std::vector<std::string> m_outbox;

    std::thread m_thread;
};

}  // namespace orb
