#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/AppManager.h"
#include "app/save/SaveData.h"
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
    EXPECT_EQ(state("lose"), 0) << "a link that the peer broke counts against nobody, in the match or in the lobby";
}

/// When the peer turns hostile.
enum class Phase { BeforeTheStart, DuringThePlay, AtTheEnd };

/// Where a match came to.
struct Outcome {
    bool result = false;
    /// Wins, draws and losses.
    std::array<int, 3> counted{};
    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& outcome, std::ostream* out) {
        const auto [won, drawn, lost] = outcome.counted;
        *out << fmt::format("{}, counting {} {} {}", outcome.result ? "the result" : "the menu", won, drawn, lost);
    }
};

/// Whatever the peer does, the game comes to its result or its menu by itself, or by the OK of a notice, and a link
/// that the peer breaks counts against nobody.
class HostileOpponent : public ScriptedOpponent {
protected:
    struct Hostility {
        const char* name;
        std::function<void(ScriptedPeer&)> act;
        bool answersPings;
        /// By Phase.
        std::array<Outcome, 3> outcomes;
    };

    /// Gold and items, the unlocked items and the progress of both modes.
    static std::vector<int> belongings() {
        std::vector<int> found;
        for (int slot = 1; slot <= 7; ++slot) found.push_back(saveData().amount(static_cast<WalletSlot>(slot)));
        for (int slot = 1; slot <= 4; ++slot) found.push_back(saveData().isUnlocked(static_cast<UnlockSlot>(slot)));
        for (int mode : {0, 2}) found.push_back(saveData().getQuestIndex(mode, 0));
        return found;
    }
    std::array<int, 3> record() { return {state("win"), state("draw"), state("lose")}; }

    /// The peer as it is when it turns: the game offers the stage, plays, or waits for the peer's end. The peer's
    /// record equals the game's, so the ids decide, and the game hosts.
    ScriptedPeer reach(Phase phase) {
        EXPECT_TRUE(launch().untilMenu());
        seek();
        ScriptedPeer peer = join();
        sayAndWait(peer, fmt::format(R"({{"cmd": "sendsavedata", "win": {}, "lose": {}, "ver": 1}})", state("win"),
                                     state("lose")));
        EXPECT_TRUE(untilHeard(peer, "mg_int", 5));
        if (phase == Phase::BeforeTheStart) return peer;
        sayAndWait(peer, R"({"cmd": "mg_int_a"})");
        EXPECT_TRUE(game().untilIdle());
        if (phase == Phase::AtTheEnd) {
            EXPECT_TRUE(untilHeard(peer, "mg_end_w", 65));
        }
        return peer;
    }

    /// The names of what the game has said, answering its pings if the peer is to. The game runs faster than its
    /// frames travel, so it waits a moment for them.
    static std::vector<std::string> hear(ScriptedPeer& peer, bool answerPings) {
        std::vector<std::string> heard;
        for (auto patience = 5ms; const auto frame = peer.receiveWithin(std::exchange(patience, 0ms));) {
            const Json::Value message = parseJson(*frame).value_or(Json::Value());
            heard.push_back(JsonView(message)["cmd"].asString());
            if (heard.back() == "ping" && answerPings) say(peer, R"({"cmd": "pingack"})");
        }
        return heard;
    }

    /// Whether the game says that within that time, in which the peer answers pings and says nothing else.
    bool untilHeard(ScriptedPeer& peer, std::string_view command, float seconds) {
        for (float waited = 0; waited < seconds; waited += kSlice) {
            game().wait(kSlice);
            if (std::ranges::count(hear(peer, true), command) > 0) return true;
        }
        return false;
    }

    /// Plays on as a player who only closes notices, for at most that long.
    Outcome untilSettled(ScriptedPeer& peer, bool answerPings, float seconds) {
        for (float waited = 0; waited < seconds; waited += kSlice) {
            game().wait(kSlice);
            hear(peer, answerPings);
            if (shows("common/btn_ok.webp")) tapOn("common/btn_ok.webp");
            const Json::Value now = game().state();
            if (now["scene"] == "menu" || now["playState"] == kResult) {
                return {now["playState"] == kResult, {now["win"].asInt(), now["draw"].asInt(), now["lose"].asInt()}};
            }
        }
        ADD_FAILURE() << "neither the menu nor the result after " << seconds << " s";
        return {};
    }

    /// Longer than the longest wait of the game, for its opponent's end, after its own 60 s.
    static constexpr float kPatience = 200;
    static constexpr float kSlice = 0.5f;
};

class HostilePeer : public HostileOpponent, public testing::WithParamInterface<Phase> {};

constexpr Outcome kMenu{}, kDrawn{true, {0, 1, 0}}, kLost{true, {0, 0, 1}}, kWon{true, {1, 0, 0}},
    kWonThenMenu{false, {1, 0, 0}};

TEST_P(HostilePeer, EndsInTheResultOrTheMenu) {
    const auto saying = [](std::string text) { return [text](ScriptedPeer& peer) { say(peer, text); }; };
    const Bytes oversize = makeFrame(std::string(FrameStream::kMaxFrameSize + 1, ' '));
    const Hostility hostilities[]{
        {"an oversize frame",
         [&](ScriptedPeer& peer) { peer.sendRaw(ByteView(oversize).first(4)); },
         true,
         {kMenu, kMenu, kMenu}},
        {"garbage",
         [](ScriptedPeer& peer) { peer.sendRaw(asBytes("GET / HTTP/1.1\r\n\r\n")); },
         true,
         {kMenu, kMenu, kMenu}},
        {"a flood",
         [](ScriptedPeer& peer) {
             for (int frame = 0; frame < 2000 && peer.isConnected(); ++frame) say(peer, R"({"cmd": "mg_trnd_a"})");
         },
         true,
         {kMenu, kMenu, kMenu}},
        {"silence", [](ScriptedPeer&) {}, false, {kMenu, kDrawn, kDrawn}},
        {"a hang-up", [](ScriptedPeer& peer) { peer.hangUp(); }, true, {kMenu, kWon, kWonThenMenu}},
        {"a lone pause",
         [this](ScriptedPeer& peer) {
             sayAndWait(peer, R"({"cmd": "mg_pas"})");
             // It stops only a play, and the player goes on.
             ASSERT_EQ(shows("common/btn_continue.webp"), GetParam() == Phase::DuringThePlay);
             if (GetParam() == Phase::DuringThePlay) tapOn("common/btn_continue.webp");
         },
         true,
         {kMenu, kDrawn, kDrawn}},
        {"a forged score",
         saying(R"({"cmd": "mg_trnd", "ki": 0, "ti": 1, "sc": 2147483647})"),
         true,
         {kMenu, kLost, kLost}},
        {"a forged result", saying(R"({"cmd": "mg_end_w", "result": 0})"), true, {kMenu, kDrawn, kDrawn}},
    };
    for (const Hostility& hostility : hostilities) {
        SCOPED_TRACE(hostility.name);
        ScriptedPeer peer = reach(GetParam());
        const std::vector<int> before = belongings();
        const std::array<int, 3> counted = record();
        hostility.act(peer);
        Outcome outcome = untilSettled(peer, hostility.answersPings, kPatience);
        std::ranges::transform(outcome.counted, counted, outcome.counted.begin(), std::minus());
        const Outcome& expected = hostility.outcomes.at(static_cast<std::size_t>(GetParam()));
        EXPECT_EQ(outcome, expected);
        // Only a win on the result screen brings its one coin of gold.
        std::vector<int> after = belongings();
        after[0] -= expected == kWon;
        EXPECT_EQ(after, before);
    }
}

TEST_F(HostileOpponent, ThatNeverStartsTheMatchIsLeftInTheEnd) {
    const std::pair<const char*, std::vector<std::string>> lobbies[]{
        {"a host that never offers the stage", {R"({"cmd": "sendsavedata", "win": 0, "lose": 1, "ver": 1})"}},
        {"a copy of the game's own id",
         {R"({"cmd": "sendmydata", "realname": "Bo", "id": "p1", "parid": "p1"})", std::string(kLobbyMessage)}},
    };
    for (const auto& [name, lobby] : lobbies) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(launch().untilMenu());
        seek();
        ScriptedPeer peer = join();
        const std::vector<int> before = belongings();
        const std::array<int, 3> counted = record();
        for (const std::string& message : lobby) sayAndWait(peer, message);
        EXPECT_FALSE(untilHeard(peer, "mg_int", 5)) << "the game is not the host";
        EXPECT_EQ(game().state()["scene"], "play");
        EXPECT_EQ(untilSettled(peer, true, kPatience), kMenu);
        EXPECT_EQ(record(), counted);
        EXPECT_EQ(belongings(), before);
    }
}

std::string nameOf(const testing::TestParamInfo<Phase>& phase) {
    constexpr std::array kNames{"BeforeTheStart", "DuringThePlay", "AtTheEnd"};
    return kNames.at(static_cast<std::size_t>(phase.param));
}

INSTANTIATE_TEST_SUITE_P(, HostilePeer, testing::Values(Phase::BeforeTheStart, Phase::DuringThePlay, Phase::AtTheEnd),
                         nameOf);

}  // namespace
}  // namespace orb
