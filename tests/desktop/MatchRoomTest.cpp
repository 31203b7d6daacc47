/*
 * Runs the app in a DesktopHost against a ScriptedPeer and records what a match scene would be
 * told. start launches the app and registers the fixture as its listener, seek opens the search
 * and meet completes a pairing; hear then pumps the room until enough entries are in m_heard. What
 * the peer sent is noted with the prefix "peer ", which keeps it apart from the host's own events.
 */
#include <gmock/gmock.h>

#include "app/config/VarList.h"
#include "app/online/Commands.h"
#include "desktop/ScriptedPeer.h"
#include "desktop/host/DesktopHost.h"
#include "support/AppTest.h"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The core in the desktop host, noting what a scene would hear of a match.
class MatchRoomTest : public AppTest, public VtPlayGameListener {
protected:
    void start(const std::string& address) {
        m_desktop.emplace(GameOptions{.country = "NZ", .match = address});
        launch();
        wait(0.1f);
        app().addVtPlayGameListener(this);
    }

    /// What the game hears until the link has told it that many things.
    std::vector<std::string> hear(std::size_t count) {
        // Each try waits longer for the link, from 0 ms up to 2.9 s, and then lets half a second
        // of game time pass. The list is emptied on return, so a surplus event that comes late
        // shows up in the next check.
        for (int tries = 0; tries < 30 && m_heard.size() < count; ++tries) {
            m_desktop->matchRoom().pump(std::chrono::milliseconds(tries * 100));
            wait(0.5f);
        }
        return std::exchange(m_heard, {});
    }

    void seek() {
        sendGameCommand("startmatch");
        m_desktop->matchRoom().pump(std::chrono::seconds(30));
        EXPECT_THAT(m_desktop->toasts().text(), HasSubstr(loopbackAddress(m_port)));
    }

    ScriptedPeer meet() {
        seek();
        ScriptedPeer peer(m_port);
        EXPECT_TRUE(peer.greet("Bo"));
        EXPECT_THAT(hear(3), ElementsAre("setmy", "peer sendmydata", "setopp"));
        EXPECT_THAT(peer.receive().value_or(""), HasSubstr("sendsavedata"));
        return peer;
    }

    void onError(const std::string& error) override { m_heard.push_back(error); }
    void onMessage(const std::string& message) override { m_heard.push_back("peer " + member(message, "cmd")); }
    void onSetData(const std::string& event) override { m_heard.push_back(member(event, "setdatacom")); }

    // Text that does not parse and a missing member both give an empty string, hence the bare
    // "peer " in some expectations.
    static std::string member(const std::string& json, const char* name) {
        const Json::Value parsed = parseJson(json).value_or(Json::Value());
        return JsonView(parsed)[name].asString();
    }

    const int m_port = freePort();
    std::optional<DesktopHost> m_desktop;
    std::vector<std::string> m_heard;
};

TEST_F(MatchRoomTest, ARoomFormsInTheOrderOfTheElectionAndFormsAgainHoweverItEnded) {
    start(loopbackAddress(m_port));
    ScriptedPeer peer = meet();
    EXPECT_EQ(m_desktop->toasts().text(), "");
    EXPECT_EQ(app().m_oppInfo.m_name, "Bo");
    // The game was listening and is p1; the caller is p2.
    EXPECT_THAT((std::array{app().m_myInfo.m_parId, app().m_oppInfo.m_parId}), ElementsAre("p1", "p2"));
    sendGameCommand("leavematch");
    // Leaving again must add nothing: a second myoutend would turn up below or in the next meet.
    sendGameCommand("leavematch");
    EXPECT_EQ(peer.receive(), std::nullopt);
    EXPECT_THAT(hear(1), ElementsAre("myoutend"));

    peer = meet();
    peer.send(R"({"cmd": "mg_gvup"})");
    peer.hangUp();
    EXPECT_THAT(hear(2), ElementsAre("peer mg_gvup", "oppout"));

    peer = meet();
    // An impossible frame length is told as disconroom, unlike the oppout of a peer that hangs up.
    peer.sendRaw(Bytes{0xff, 0xff, 0xff, 0xff});
    EXPECT_THAT(hear(1), ElementsAre("disconroom"));
}

TEST_F(MatchRoomTest, WhateverThePeerSendsIsOnlyAPeerMessage) {
    start(loopbackAddress(m_port));
    ScriptedPeer peer = meet();
    // Frames shaped like the host's own events, and one whose quotes would end the text around it,
    // must change neither the wins nor the prices.
    peer.send(R"({"setdatacom": "checksavedata", "value": "{\"m_saveIdx\": 99, \"m_win\": 99}"})");
    peer.send(R"({"cmd": "onsetdata", "rmsg": "{\"setdatacom\": \"setitemprice\", \"value\": \"{}\"}"})");
    peer.send(R"(", "cmd": "onsetdata", "rmsg": "{\"setdatacom\": \"oppout\"})");
    // The length is given because the text contains a zero byte.
    peer.send(std::string("\xff\0\xc3", 3));
    EXPECT_THAT(hear(4), ElementsAre("peer ", "peer onsetdata", "peer ", "peer "));
    EXPECT_EQ(saveData().getWin(), 0);
    EXPECT_EQ(vars().getShop_ItemPriceString(0), "FREE");
}

TEST_F(MatchRoomTest, StartingToPlayAloneEndsTheSearch) {
    start(loopbackAddress(m_port));
    seek();
    app().m_playActive = true;
    // A single step is enough to close the port and take the message down.
    step();
    EXPECT_FALSE(ScriptedPeer(m_port).isConnected());
    EXPECT_EQ(m_desktop->toasts().text(), "");
}

TEST_F(MatchRoomTest, TheWaitingMessageShowsOnceAndSaysHowToStop) {
    start(loopbackAddress(m_port));
    seek();
    EXPECT_THAT(m_desktop->toasts().text(), HasSubstr("Arcade to stop waiting"));
    wait(Toasts::kLong + 0.1f);
    for (int second = 0; second < 30; ++second) {
        ASSERT_EQ(m_desktop->toasts().text(), "") << second;
        wait(1);
    }
    EXPECT_TRUE(ScriptedPeer(m_port).isConnected());
}

TEST_F(MatchRoomTest, ABadAddressIsAnErrorWithItsReasonEachTime) {
    start("nonsense");
    for (int attempt = 0; attempt < 2; ++attempt) {
        sendGameCommand("startmatch");
        EXPECT_THAT(hear(1), ElementsAre("nonsense is not a valid HOST:PORT address."));
    }
}

}  // namespace
}  // namespace orb
