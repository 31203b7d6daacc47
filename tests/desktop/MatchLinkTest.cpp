/*
 * Drives MatchLink over real loopback sockets, against a second MatchLink or a ScriptedPeer, and
 * checks the events that it reports. A link that finds its port free listens and reports Waiting;
 * a proper greeting from the other side leads to Paired, and frames then arrive as messages until
 * the peer leaves or the link is dropped. The fixture picks a port per test, and listen or pair
 * brings its link to the state a test starts from.
 */
#include "desktop/match/MatchLink.h"

#include <gtest/gtest.h>
#include <list>

#include "desktop/ScriptedPeer.h"

namespace orb {
namespace {

using Kind = LinkEvent::Kind;

// If no event comes within 30 seconds, value() throws, so a silent link fails the test and does
// not hang it.
LinkEvent next(MatchLink& link) {
    return link.takeEvent(std::chrono::seconds(30)).value();
}

LinkEvent nextAfter(Kind skipped, MatchLink& link) {
    LinkEvent event = next(link);
    while (event.kind == skipped) event = next(link);
    return event;
}

class MatchLinkTest : public testing::Test {
protected:
    void listen() {
        // emplace destroys the former link before it builds the next, which lets a test pair
        // repeatedly on the same port.
        m_link.emplace(loopbackAddress(m_port), "Ada");
        ASSERT_EQ(next(*m_link).kind, Kind::Waiting);
    }

    ScriptedPeer pair() {
        listen();
        ScriptedPeer peer(m_port);
        EXPECT_TRUE(peer.greet());
        EXPECT_EQ(next(*m_link).kind, Kind::Paired);
        return peer;
    }

    const int m_port = freePort();
    std::optional<MatchLink> m_link;
};

TEST_F(MatchLinkTest, TwoLinksThatStartTogetherFindEachOtherTimeAfterTime) {
    for (int round = 0; round < 50; ++round) {
        std::optional<MatchLink> ada(std::in_place, loopbackAddress(m_port), "Ada");
        MatchLink bo(loopbackAddress(m_port), "Bo");
        const LinkEvent seenByAda = nextAfter(Kind::Waiting, *ada);
        const LinkEvent seenByBo = nextAfter(Kind::Waiting, bo);
        ASSERT_EQ(seenByAda.text + seenByBo.text, "BoAda");
        EXPECT_NE(seenByAda.role, seenByBo.role);

        bo.send("hello");
        EXPECT_EQ(next(*ada).text, "hello");
        ada->send("last words");
        // Closed right after the send, yet the text must still arrive, and before PeerLeft.
        ada.reset();
        EXPECT_EQ(next(bo).text, "last words");
        EXPECT_EQ(next(bo).kind, Kind::PeerLeft);
    }
}

TEST_F(MatchLinkTest, FramesArriveWholeHoweverTheyAreCut) {
    ScriptedPeer peer = pair();
    const std::string largest(FrameStream::kMaxFrameSize, 'x');
    for (const std::uint8_t byte : makeFrame("slow")) peer.sendRaw({&byte, 1});
    // One write with three frames, each a four-byte length, high byte first, and its text: "a", an
    // empty one and "b".
    peer.sendRaw(Bytes{0, 0, 0, 1, 'a', 0, 0, 0, 0, 0, 0, 0, 1, 'b'});
    peer.send(largest);
    for (const std::string& text : std::vector<std::string>{"slow", "a", "", "b", largest}) {
        EXPECT_EQ(next(*m_link).text, text);
    }
    m_link->send(largest);
    EXPECT_EQ(peer.receive(), largest);
}

TEST_F(MatchLinkTest, ItListensOnlyUntilItHasItsPeerOrIsLeft) {
    listen();
    m_link.reset();
    EXPECT_FALSE(ScriptedPeer(m_port).isConnected());
    const ScriptedPeer first = pair();
    EXPECT_FALSE(ScriptedPeer(m_port).isConnected());
}

TEST_F(MatchLinkTest, StrangersDoNotKeepAPlayerOut) {
    listen();
    std::list<ScriptedPeer> silent;
    for (int i = 0; i < 40; ++i) silent.emplace_back(m_port);
    // No greeting at all, a greeting in the wrong role, and text whose first four bytes read as a
    // length of over a billion.
    for (const Bytes& opening :
         {makeFrame("hello"), makeFrame(makeGreeting(LinkRole::Listener, "echo")), Bytes{'G', 'E', 'T', ' ', '/'}}) {
        ScriptedPeer rude(m_port);
        rude.sendRaw(opening);
        EXPECT_EQ(rude.receive(), std::nullopt);
    }

    ScriptedPeer player(m_port);
    EXPECT_TRUE(player.greet("Bo\n\x1b\xff" + std::string(500, '!')));
    // The newline and the escape are dropped, the broken byte becomes U+FFFD, and the name is cut
    // to 2 + 1 + 21 = 24 characters.
    EXPECT_EQ(next(*m_link).text, "Bo\ufffd" + std::string(21, '!'));
}

TEST_F(MatchLinkTest, TooLargeAFrameDropsTheLink) {
    ScriptedPeer peer = pair();
    // Announces 65,537 bytes; the header alone is enough for the drop.
    peer.sendRaw(Bytes{0, 1, 0, 1});
    EXPECT_EQ(next(*m_link).kind, Kind::Dropped);
    EXPECT_EQ(peer.receive(), std::nullopt);
}

TEST_F(MatchLinkTest, AFloodOfSmallOrLargeFramesDropsTheLink) {
    // Many frames of one byte, or few that add up to 50 * 60,000 = 3,000,000 bytes.
    for (const auto& [count, size] : {std::pair(5000, 1), std::pair(50, 60'000)}) {
        ScriptedPeer peer = pair();
        for (int i = 0; i < count; ++i) peer.send(std::string(size, 'x'));
        EXPECT_EQ(nextAfter(Kind::Message, *m_link).kind, Kind::Dropped);
    }
}

TEST_F(MatchLinkTest, APeerThatStopsReadingIsDropped) {
    const ScriptedPeer deaf = pair();
    for (int i = 0; i < 500; ++i) m_link->send(std::string(60'000, 'x'));
    EXPECT_EQ(next(*m_link).kind, Kind::Dropped);
}

TEST_F(MatchLinkTest, AnAddressThatWillNotDoIsNamedForWhatItIs) {
    for (const char* address : {"", "host", ":5", "host:", "host:0", "host:65536", "host:5x", "host:-5"}) {
        MatchLink link(address, "Ada");
        EXPECT_EQ(next(link).kind, Kind::BadAddress) << address;
    }
    // The system refuses a stream to the broadcast address at once, without sending anything.
    MatchLink broadcast("255.255.255.255:5", "Ada");
    EXPECT_EQ(next(broadcast).kind, Kind::Unreachable);

    // Another program listens there and never answers.
    const Socket other = Socket::listen(resolve("127.0.0.1", m_port).at(0));
    MatchLink link(loopbackAddress(m_port), "Ada");
    EXPECT_EQ(next(link).kind, Kind::AddressInUse);
}

}  // namespace
}  // namespace orb
