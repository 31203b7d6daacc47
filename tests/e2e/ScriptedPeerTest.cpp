#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/AppManager.h"
#include "desktop/ScriptedPeer.h"
#include "desktop/host/DesktopHost.h"
#include "e2e/GameTest.h"
#include "engine/base/Json.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"
#include "support/OnScreen.h"

namespace orb {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr Vec2 kVersus{551, 74};
constexpr int kPlaying = 5;
constexpr int kResult = 14;
/// Equal records, so the ids decide, and the game that listens hosts.
constexpr std::string_view kLobbyMessage = R"({"cmd": "sendsavedata", "win": 0, "lose": 0, "ver": 1, "country": "nz"})";

/// The whole game against an opponent that the test plays, frame by frame, over a real loopback socket.
class ScriptedOpponent : public GameTest {
protected:
    int port() const { return std::stoi(m_options.game.match.substr(m_options.game.match.rfind(':') + 1)); }
    MatchRoom& room() { return game().host().matchRoom(); }
    static PlayScene* play() { return Driver::screen<PlayScene>(); }

    /// From the menu's Versus button to the waiting toast.
    void seek() {
        game().tap(kVersus);
        // Through the sign-in, the first time.
        game().wait(0.5f);
        room().pump(5s);
        EXPECT_THAT(toastText(), HasSubstr(m_options.game.match));
    }

    /// Lets the game take in what the link has brought, waiting for its first news.
    void takeIn() {
        room().pump(2s);
        game().wait(0.3f);
    }

    /// A peer that has greeted and had the game's lobby message.
    ScriptedPeer join(std::string_view name = "Bo") {
        ScriptedPeer peer(port());
        EXPECT_TRUE(peer.greet(name));
        takeIn();
        EXPECT_EQ(untilSaid(peer, "sendsavedata", 2)["ver"], 1);
        return peer;
    }

    /// Runs the game until it says that to the peer, for at most that long; null if it does not. Its pings are
    /// answered at once, unless the peer is to keep silent.
    Json::Value untilSaid(ScriptedPeer& peer, std::string_view command, float seconds, bool answerPings = true) {
        for (float waited = 0; waited < seconds; waited += kSlice) {
            game().wait(kSlice);
            while (const auto frame = peer.receiveWithin(10ms)) {
                const Json::Value message = parseJson(*frame).value_or(Json::Value());
                const std::string name = JsonView(message)["cmd"].asString();
                if (name == command) return message;
                if (name == "ping" && answerPings) say(peer, R"({"cmd": "pingack"})");
            }
        }
        return {};
    }

    static void say(ScriptedPeer& peer, std::string_view text) { peer.send(text); }
    void sayAndWait(ScriptedPeer& peer, std::string_view text) {
        say(peer, text);
        takeIn();
    }

    /// The game hosts a match against the peer, which is playing when this returns.
    ScriptedPeer startMatch() {
        EXPECT_TRUE(launch().untilMenu());
        seek();
        ScriptedPeer peer = join();
        sayAndWait(peer, kLobbyMessage);
        EXPECT_EQ(untilSaid(peer, "mg_int", 5)["lv"].asInt(), state("stage") - 1);
        sayAndWait(peer, R"({"cmd": "mg_int_a"})");
        EXPECT_TRUE(game().untilIdle());
        EXPECT_EQ(state("playState"), kPlaying);
        return peer;
    }

    /// The level that the ping icon shows.
    static int pingLevel() { return play()->getScreen().matchHud->ping->getTileIndex(); }

    bool untilPinged(ScriptedPeer& peer) { return !untilSaid(peer, "ping", 5.2f, false).isNull(); }

    static constexpr float kSlice = 0.05f;
};

TEST_F(ScriptedOpponent, AMatchOfEqualScoresIsADraw) {
    ScriptedPeer peer = startMatch();
    sayAndWait(peer, R"({"cmd": "mg_trnd", "ki": 0, "ti": 1, "sc": 700})");
    EXPECT_EQ(state("opponentScore"), 700);
    untilSaid(peer, "nothing", 20);
    sayAndWait(peer, R"({"cmd": "mg_trnd", "ki": 0, "ti": 2, "sc": 0})");
    EXPECT_EQ(untilSaid(peer, "mg_end_w", 45)["result"], 2);
    sayAndWait(peer, R"({"cmd": "mg_end", "result": 1})");
    game().wait(3);
    EXPECT_EQ(state("playState"), kResult);
    EXPECT_EQ(state("draw"), 1);
    EXPECT_EQ(state("win") + state("lose"), 0);
    EXPECT_TRUE(reads(localText("multi_result_draw")));
}

TEST_F(ScriptedOpponent, PingsRateTheLinkAndFourUnansweredOnesAsk) {
    ScriptedPeer peer = startMatch();
    for (const auto& [delay, level] : {std::pair{0.3f, 4}, {0.7f, 3}, {2.8f, 2}, {3.5f, 1}}) {
        ASSERT_TRUE(untilPinged(peer));
        game().wait(delay);
        sayAndWait(peer, R"({"cmd": "pingack"})");
        EXPECT_EQ(pingLevel(), level) << delay;
    }
    for (int ping = 0; ping < 4; ++ping) ASSERT_TRUE(untilPinged(peer));
    EXPECT_FALSE(reads(localText("pingerror")));
    EXPECT_FALSE(untilPinged(peer));
    EXPECT_TRUE(reads(localText("pingerror")));
    EXPECT_EQ(pingLevel(), 0);
    tapOn("common/btn_yes.webp");
    EXPECT_TRUE(untilPinged(peer));
}

TEST_F(ScriptedOpponent, ANewerGameIsTurnedAwayAndTheMenuWorksOn) {
    ASSERT_TRUE(launch().untilMenu());
    seek();
    ScriptedPeer peer = join();
    sayAndWait(peer, R"({"cmd": "sendsavedata", "win": 0, "lose": 0, "ver": 2, "country": "nz"})");
    EXPECT_TRUE(peer.hangsUpWithin(2s));
    EXPECT_EQ(game().state()["scene"], "menu");
    EXPECT_TRUE(reads(localText("gameprotocolversionerror")));
    tapOn("common/btn_ok.webp");
    seek();
    EXPECT_TRUE(join().isConnected());
}

TEST_F(ScriptedOpponent, BadInputFoolsNothingAndDropsOnlyItsOwnLink) {
    ASSERT_TRUE(launch().untilMenu());
    seek();
    ScriptedPeer silent(port()), stranger(port());
    stranger.send("HELLO");
    EXPECT_TRUE(stranger.hangsUpWithin(2s));
    const std::string longName = "<b>Bo\n\u202eby</b>" + std::string(200, 'o');
    ScriptedPeer peer = join(longName);

    sayAndWait(peer, R"({"cmd": "sendsavedata", "win": "9", "lose": [1], "ver": 1, "country": {"a": "../x"}})");
    EXPECT_FALSE(untilSaid(peer, "mg_int", 5).isNull()) << "equal records, as the odd members read as 0";
    for (const char* forged : {R"({"setdatacom": "oppout"})", R"({"cmd": "mg_int", "lv": 99999})",
                               R"({"cmd": "onsetdata", "rmsg": "{\"setdatacom\": \"disconroom\"}"})"}) {
        sayAndWait(peer, forged);
    }
    EXPECT_EQ(state("playState"), 0) << "still waiting for the answer to its offer";
    sayAndWait(peer, R"({"cmd": "mg_int_a"})");
    ASSERT_TRUE(game().untilIdle());
    EXPECT_EQ(state("win"), 0);

    const std::vector<std::string> shown = texts();
    const auto name = std::ranges::find_if(shown, [](const std::string& text) { return text.starts_with("<b>Bo"); });
    ASSERT_NE(name, shown.end());
    EXPECT_EQ(*name, "<b>Boby</b>" + std::string(13, 'o'));

    peer.sendRaw(Bytes{0, 1, 0, 1});
    takeIn();
    EXPECT_TRUE(reads(localText("roomdisconnected")));
    EXPECT_TRUE(peer.hangsUpWithin(2s));
    tapOn("common/btn_ok.webp");
    ASSERT_TRUE(game().untilMenu());
    seek();
    ScriptedPeer flood = join();
    for (int frame = 0; frame < 2000 && flood.isConnected(); ++frame) flood.send(R"({"cmd": "x"})");
    EXPECT_TRUE(flood.hangsUpWithin(2s));
    EXPECT_EQ(state("win"), 0);
    EXPECT_EQ(state("lose"), 1) << "the match that the broken link ended, and nothing for the flood in the lobby";
}

}  // namespace
}  // namespace orb
