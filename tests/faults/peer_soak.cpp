// Plays matches against a seeded random hostile opponent over a loopback socket. At a random moment of each match (in
// the lobby, before the start, in play, or while the game waits for the opponent's end) the opponent sends damaged or
// oversize frames, floods, random or misplaced messages with members of any type, or falls silent or hangs up, and
// then only answers pings, if that. Every match must come to the result or the menu within the game's longest waits.
// Fails on a match that does not, or on a missing asset; the sanitizers catch the rest.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "desktop/CommandLine.h"
#include "desktop/ScriptedPeer.h"
#include "desktop/host/DesktopHost.h"
#include "drive/Driver.h"
#include "engine/base/Json.h"
#include "engine/base/Report.h"
#include "support/OnScreen.h"

namespace {

using namespace orb;
using namespace std::chrono_literals;

constexpr Vec2 kVersus{551, 74};
constexpr int kResultState = 14;
/// Game time after the mischief: more than the game's longest wait, for the opponent's end after its own 60 s.
constexpr float kPatience = 200;
constexpr float kSlice = 0.5f;

enum class Moment { Lobby, BeforeTheStart, InPlay, AtTheEnd };
constexpr std::array kMomentNames{"lobby", "before the start", "in play", "at the end"};

constexpr std::array kCommands{"ping",     "pingack", "sendsavedata", "sendmydata", "mg_int",
                               "mg_int_a", "mg_trnd", "mg_trnd_a",    "mg_tmovr",   "mg_pas",
                               "mg_res",   "mg_gvup", "mg_rty",       "mg_end",     "mg_end_w"};
constexpr std::array kMembers{"lv", "ki", "ti", "sc", "result", "win", "lose", "ver", "parid", "country"};

class PeerSoak {
public:
    PeerSoak(Driver& driver, std::uint32_t seed, int port) : m_driver(driver), m_random(seed), m_port(port) {}

    /// False after a fault, which it has named.
    bool play(int matches) {
        for (int match = 0; match < matches; ++match) {
            if (const std::optional<std::string> fault = playOne()) {
                fmt::print(stderr, "match {}: {}\n", match, *fault);
                return false;
            }
            if (const std::vector<std::string> bad = takeBadAssets(); !bad.empty()) {
                fmt::print(stderr, "match {}: bad asset {}\n", match, bad.front());
                return false;
            }
        }
        fmt::print("{} matches against a hostile opponent: {} at the result, the others at the menu; {}\n", matches,
                   m_results, m_seen);
        return true;
    }

private:
    int upTo(int high) { return std::uniform_int_distribution<int>(0, high)(m_random); }

    /// What went wrong, if anything.
    std::optional<std::string> playOne() {
        if (!untilQuietMenu()) return "the menu did not come back";
        m_moment = static_cast<Moment>(upTo(3));
        m_silent = false;
        m_driver.tap(kVersus);
        m_driver.wait(kSlice);
        m_driver.host().matchRoom().pump(5s);
        ScriptedPeer peer(m_port);
        if (!peer.greet()) return "the game did not answer from the Versus button";
        reach(peer);
        mischief(peer);
        if (settle(peer)) return std::nullopt;
        return fmt::format("{} {} did not come to the result or the menu in {} s", m_mischief,
                           kMomentNames[static_cast<std::size_t>(m_moment)], kPatience);
    }

    /// The menu with no notice on it for a while. What a link brought before it broke is still handed to the game one
    /// reply at a time: lobby messages among it raise notices, or start a match of their own, which must come back to
    /// the menu too.
    bool untilQuietMenu() {
        constexpr float kQuiet = 10;
        float quiet = 0;
        for (float waited = 0; waited < kPatience && quiet < kQuiet; waited += kSlice) {
            if (!m_driver.untilMenu()) return false;
            m_driver.wait(kSlice);
            const bool notice = shows("common/btn_ok.webp");
            if (notice) m_driver.tap(placeOf("common/btn_ok.webp"));
            quiet = notice || m_driver.state()["scene"] != "menu" ? 0 : quiet + kSlice;
        }
        return quiet >= kQuiet;
    }

    /// Brings the match to the moment of the mischief, or as near as the game goes. The opponent's record equals the
    /// game's, so the game hosts.
    void reach(ScriptedPeer& peer) {
        until(peer, "sendsavedata", 5);
        if (m_moment == Moment::Lobby) return;
        const Json::Value me = m_driver.state();
        say(peer, fmt::format(R"({{"cmd": "sendsavedata", "win": {}, "lose": {}, "ver": 1}})", me["win"].asInt(),
                              me["lose"].asInt()));
        until(peer, "mg_int", 10);
        if (m_moment == Moment::BeforeTheStart) return;
        say(peer, R"({"cmd": "mg_int_a"})");
        if (m_moment == Moment::InPlay) {
            until(peer, "", static_cast<float>(4 + upTo(50)));
        } else {
            until(peer, "mg_end_w", 70);
        }
    }

    void mischief(ScriptedPeer& peer) {
        switch (upTo(7)) {
            case 0:
                m_mischief = "an oversize frame";
                peer.sendRaw(Bytes{0x7f, 0xff, 0xff, static_cast<std::uint8_t>(upTo(255))});
                break;
            case 1: {
                m_mischief = "random bytes";
                Bytes bytes(static_cast<std::size_t>(1 + upTo(64)));
                for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(upTo(255));
                peer.sendRaw(bytes);
                break;
            }
            case 2:
                m_mischief = "a flood";
                for (int frame = 0; frame < 2000; ++frame) peer.send(randomMessage());
                break;
            case 3:
                m_mischief = "silence";
                m_silent = true;
                break;
            case 4:
                m_mischief = "a hang-up";
                peer.hangUp();
                break;
            case 5:
                m_mischief = "text that is not a message";
                peer.send(std::string(static_cast<std::size_t>(upTo(100)), static_cast<char>(upTo(255))));
                break;
            default:
                m_mischief = "random messages";
                for (int count = upTo(5); count >= 0; --count) say(peer, randomMessage());
                break;
        }
        if (m_seen.find(m_mischief) == std::string::npos) m_seen += (m_seen.empty() ? "" : ", ") + m_mischief;
    }

    std::string randomMessage() {
        Json::Value message;
        message["cmd"] = kCommands[static_cast<std::size_t>(upTo(static_cast<int>(kCommands.size()) - 1))];
        for (int count = upTo(3); count > 0; --count) {
            Json::Value& member =
                message[kMembers[static_cast<std::size_t>(upTo(static_cast<int>(kMembers.size()) - 1))]];
            switch (upTo(3)) {
                case 0: member = upTo(3) - 1; break;
                case 1: member = std::uniform_int_distribution<int>()(m_random) * (upTo(1) ? 1 : -1); break;
                case 2: member = "p1"; break;
                default: member = Json::Value(Json::arrayValue); break;
            }
        }
        return toCompactJson(message);
    }

    /// Plays on as a player who only closes notices; false if neither the menu nor the result shows in time. The back
    /// key leaves a result, and answers a question over it as its no does.
    bool settle(ScriptedPeer& peer) {
        bool resultShown = false;
        for (float waited = 0; waited < kPatience; waited += kSlice) {
            m_driver.wait(kSlice);
            hear(peer);
            if (shows("common/btn_ok.webp")) m_driver.tap(placeOf("common/btn_ok.webp"));
            const Json::Value now = m_driver.state();
            if (now["scene"] == "menu") {
                m_results += resultShown ? 1 : 0;
                return true;
            }
            if (now["playState"] == kResultState) {
                resultShown = true;
                m_driver.back();
            }
        }
        return false;
    }

    /// Runs the game for that long, or until it says that to the opponent.
    void until(ScriptedPeer& peer, std::string_view command, float seconds) {
        for (float waited = 0; waited < seconds; waited += kSlice) {
            m_driver.wait(kSlice);
            if (std::ranges::count(hear(peer), command) > 0) return;
        }
    }

    /// What the game has said, answering its pings unless the opponent keeps silent. The game runs faster than its
    /// frames travel, so it waits a moment for them.
    std::vector<std::string> hear(ScriptedPeer& peer) {
        std::vector<std::string> heard;
        for (auto patience = 5ms; const auto frame = peer.receiveWithin(std::exchange(patience, 0ms));) {
            const Json::Value message = parseJson(*frame).value_or(Json::Value());
            heard.push_back(JsonView(message)["cmd"].asString());
            if (heard.back() == "ping" && !m_silent) say(peer, R"({"cmd": "pingack"})");
        }
        return heard;
    }

    static void say(ScriptedPeer& peer, std::string_view text) {
        if (peer.isConnected()) peer.send(text);
    }

    Driver& m_driver;
    std::mt19937 m_random;
    const int m_port;
    Moment m_moment = Moment::Lobby;
    std::string m_mischief;
    std::string m_seen;
    int m_results = 0;
    bool m_silent = false;
};

}  // namespace

int main(int argc, char** argv) {
    DriveOptions options;
    std::int64_t seed = 1;
    std::int64_t matches = 20;
    CommandLine commandLine("Plays Orbvale's matches against a random hostile opponent", options.game);
    commandLine.addSeconds("--seed", seed, "Chooses the opponent's mischief");
    commandLine.addSeconds("--matches", matches, "Matches to play");
    if (const auto status = commandLine.parse(argc, argv)) return *status;
    if (options.game.data.empty()) {
        fmt::print(stderr, "--data is needed: the matches are counted in that folder\n");
        return EXIT_FAILURE;
    }
    const int port = freePort();
    options.game.match = loopbackAddress(port);
    const auto driver = Driver::launch(options);
    if (!driver || !driver->untilMenu()) return EXIT_FAILURE;
    PeerSoak soak(*driver, static_cast<std::uint32_t>(seed), port);
    return soak.play(static_cast<int>(matches)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
