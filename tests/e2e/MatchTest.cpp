/*
 * Plays a versus match between two game processes on one loopback address and checks that each
 * side's account mirrors the other's. Commands go to both sides before either is asked for its
 * state: state() blocks until its side has caught up, and the match needs both to be running. The
 * games keep pace with the clock, so the waits in the commands also order what one side does
 * against the other.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "desktop/ScriptedPeer.h"
#include "e2e/DriveProcess.h"
#include "e2e/GameTest.h"
#include "engine/base/Json.h"

namespace orb {
namespace {

constexpr const char* kVersus = "tap 551 74";
constexpr const char* kRematch = "tap 360 295";
constexpr const char* kYes = "tap 523 496";
constexpr int kPlaying = 5;
constexpr int kResult = 14;

/// Two games in processes of their own, keeping pace with the clock, that meet on loopback from the Versus button.
class TwoGames : public testing::Test {
protected:
    static DriveProcess game(const TempFolder& data, const std::string& address, const char* now) {
        return DriveProcess({"--data", data.path(), "--match", address, "--realtime", "--now", now});
    }

    /// Both games at the start of a match. The first listens; the second connects.
    void meet() {
        m_first.send(fmt::format("until menu\n{}\nwait 0.5", kVersus));
        // The answer comes only after the tap and the half second, so the first game is already
        // waiting when the second presses the button.
        ASSERT_EQ(m_first.state()["scene"], "menu");
        m_second.send(fmt::format("until menu\n{}", kVersus));
        bothUntilPlaying();
    }

    void bothUntilPlaying() {
        for (DriveProcess* side : {&m_first, &m_second}) side->send("until idle");
        for (DriveProcess* side : {&m_first, &m_second}) {
            const Json::Value state = side->state();
            ASSERT_EQ(state["playState"], kPlaying) << toCompactJson(state);
            EXPECT_EQ(state["score"], 0);
            EXPECT_EQ(state["opponentScore"], 0);
        }
    }

    /// Wins, draws and losses.
    static std::array<int, 3> record(const Json::Value& state) {
        return {state["win"].asInt(), state["draw"].asInt(), state["lose"].asInt()};
    }

    // The address and the folders are declared before the processes, which are built from them and
    // are destroyed before them.
    const std::string m_address = freeLoopbackAddress();
    const TempFolder m_firstData, m_secondData;
    DriveProcess m_first = game(m_firstData, m_address, "1768478400");
    // This clock is 377 seconds ahead of the first, so a match cannot count on equal times.
    DriveProcess m_second = game(m_secondData, m_address, "1768478777");
};

TEST_F(TwoGames, AgreeOnTheScoresAndTheResultThenPlayAgainUntilOneGivesUp) {
    meet();
    for (DriveProcess* side : {&m_first, &m_second}) side->send("auto\nuntil result\nwait 1");
    const Json::Value first = m_first.state(), second = m_second.state();
    ASSERT_EQ(first["playState"], kResult);
    ASSERT_EQ(second["playState"], kResult);
    EXPECT_EQ(first["stage"], second["stage"]);
    EXPECT_GT(first["score"].asInt(), 0);
    EXPECT_EQ(first["score"], second["opponentScore"]);
    EXPECT_EQ(second["score"], first["opponentScore"]);
    const int lead = first["score"].asInt() - second["score"].asInt();
    // With scores of 500 and 300 the lead is 200, which gives the first side {1, 0, 0}. Reversed,
    // that is the second side's {0, 0, 1}.
    const std::array<int, 3> expected = lead > 0   ? std::array{1, 0, 0}
                                        : lead < 0 ? std::array{0, 0, 1}
                                                   : std::array{0, 1, 0};
    EXPECT_EQ(record(first), expected);
    EXPECT_EQ(record(second), (std::array{expected[2], expected[1], expected[0]}));

    // The result counts as idle, so the rematch must have begun before the wait.
    for (DriveProcess* side : {&m_first, &m_second}) side->send(fmt::format("{}\nwait 0.5", kRematch));
    for (DriveProcess* side : {&m_first, &m_second}) EXPECT_NE(side->state()["playState"], kResult);
    bothUntilPlaying();
    // A rematch is played on the same stage.
    EXPECT_EQ(m_second.state()["stage"], first["stage"]);

    m_first.send(fmt::format("back\nwait 0.5\n{}\nwait 2", kYes));
    // The first side's waits come to 2.5 seconds and this one to 3, so the second is asked after
    // the first has left.
    m_second.send("wait 3");
    const Json::Value gaveUp = m_first.state(), stayed = m_second.state();
    EXPECT_EQ(gaveUp["scene"], "menu");
    // Giving up adds a loss here and a win to the other side. If the first side won the first
    // match, {1, 0, 0} becomes {1, 0, 1}, and the other's {0, 0, 1} becomes {1, 0, 1} as well.
    EXPECT_EQ(record(gaveUp), (std::array{expected[0], expected[1], expected[2] + 1}));
    EXPECT_EQ(stayed["playState"], kResult);
    EXPECT_EQ(record(stayed), (std::array{expected[2] + 1, expected[1], expected[0]}));
    EXPECT_EQ(m_first.finish(), 0);
    EXPECT_EQ(m_second.finish(), 0);
    EXPECT_EQ(m_first.errors() + m_second.errors(), "");
}

TEST_F(TwoGames, APeerKilledInMidMatchLeavesTheWinToTheOther) {
    meet();
    m_first.send("auto\nwait 3");
    // The match must still be going on, or the kill would prove nothing.
    ASSERT_EQ(m_first.state()["playState"], kPlaying);
    // SIGKILL cannot be handled, so the second game has no chance to announce that it is leaving.
    m_second.kill();
    m_first.send("wait 1");
    const Json::Value state = m_first.state();
    EXPECT_EQ(state["playState"], kResult);
    EXPECT_EQ(record(state), (std::array{1, 0, 0}));
    EXPECT_EQ(m_first.finish(), 0);
}

}  // namespace
}  // namespace orb
