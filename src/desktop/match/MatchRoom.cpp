#include "desktop/match/MatchRoom.h"

#include "app/AppManager.h"
#include "desktop/host/Replies.h"
#include "desktop/match/MatchLink.h"
#include "engine/base/Json.h"

namespace orb {
namespace {

/// The two ends always differ in their ids, which decide the election between equal records.
Json::Value identity(const std::string& name, bool listens) {
    Json::Value player;
    player["name"] = player["realname"] = name;
    player["id"] = player["parid"] = listens ? "p1" : "p2";
    return player;
}

}  // namespace

MatchRoom::MatchRoom(const Profile& profile, Toasts& toasts, std::string address)
    : m_profile(profile), m_toasts(toasts), m_address(std::move(address)) {}

MatchRoom::~MatchRoom() = default;

void MatchRoom::seek() {
    if (m_state == State::Waiting) return showWaiting();
    if (m_state == State::Connecting) return;
    leave();
    m_state = State::Connecting;
    m_link = std::make_unique<MatchLink>(m_address, m_profile.shownName());
    m_timers.schedule("pump", kFrameTime, [this](float) { pump(); });
}

void MatchRoom::leave() {
    if (m_state == State::Paired) replyRoomEvent("myoutend");
    close();
}

void MatchRoom::close() {
    stopWaiting();
    m_timers.unscheduleAll();
    m_link.reset();
    m_state = State::Idle;
}

void MatchRoom::send(std::string text) {
    if (m_state == State::Paired) m_link->send(std::move(text));
}

void MatchRoom::pump(std::chrono::milliseconds patience) {
    // A player who has gone off to play alone is no longer seeking.
    if (m_state != State::Paired && app().m_playActive) close();
    while (const auto event = m_link ? m_link->takeEvent(std::exchange(patience, {})) : std::nullopt) handle(*event);
}

void MatchRoom::handle(const LinkEvent& event) {
    using enum LinkEvent::Kind;
    switch (event.kind) {
        case Waiting:
            // Once: the message says how to stop waiting, and coming back over the map it would only hide it.
            m_state = State::Waiting;
            return showWaiting();
        case Paired: return enter(event);
        case Message: return reply("onmessage", event.text);
        case PeerLeft: replyRoomEvent("oppout"); break;
        case Dropped: replyRoomEvent("disconroom"); break;
        case BadAddress: reply("onerror", hostText("host_match_bad_address", m_address)); break;
        case AddressInUse: reply("onerror", hostText("host_match_in_use", m_address)); break;
        case Unreachable: reply("onerror", hostText("host_match_unreachable", m_address)); break;
    }
    close();
}

void MatchRoom::showWaiting() {
    m_toasts.show(hostText("host_match_waiting", m_address), Toasts::kLong);
}

void MatchRoom::stopWaiting() {
    if (m_state != State::Waiting) return;
    if (m_toasts.text() == hostText("host_match_waiting", m_address)) m_toasts.hide();
}

void MatchRoom::enter(const LinkEvent& paired) {
    stopWaiting();
    m_state = State::Paired;
    const bool listens = paired.role == LinkRole::Listener;
    Json::Value opponent = identity(paired.text, !listens);

    // "setopp" makes the game send its lobby message, and the peer's starts the election, which needs both ids.
    replyRoomEvent("setmy", identity(m_profile.shownName(), listens));
    Json::Value introduction = opponent;
    introduction["cmd"] = "sendmydata";
    reply("onmessage", toCompactJson(introduction));
    replyRoomEvent("setopp", opponent);
}

}  // namespace orb
