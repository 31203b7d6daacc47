/*
 * Plays one side of an online match in the real scene, while the test feeds in the messages of the
 * opponent and the room and reads this side's replies from the calls the host recorded. A match
 * runs from the offer mg_int and its answer mg_int_a, through scores in mg_trnd, to mg_end_w when
 * a side's play is over, and then to the result. The helpers follow that order: join or startMatch
 * first, then endMyPlay or playToResult. Save data lives on between matches of one test, so counts
 * are compared with a record taken earlier in the same match.
 */
#include <fmt/core.h>

#include "play/PlayTest.h"

namespace orb {
namespace {

using testing::ElementsAre;

/// One side of a match; the test speaks for the opponent and the room, through the service's own channel.
class Match : public PlayTest {
protected:
    // The message travels as a string inside "rmsg", so it is JSON within JSON, and broken inner
    // text still arrives in a sound envelope. The three steps let the scene take it before the
    // test looks, and they count towards any timing.
    static void reply(const char* command, const std::string& text) {
        Json::Value envelope;
        envelope["cmd"] = command;
        envelope["ret_code"] = "0";
        envelope["rmsg"] = text;
        AppManager::setGameMessage(toCompactJson(envelope));
        step(3);
    }
    // Members are pasted in behind the command: "mg_trnd" with "sc": 9 becomes {"cmd": "mg_trnd",
    // "sc": 9}. The default is a filler, as the comma before it needs something to follow.
    static void peer(std::string_view command, std::string_view members = R"("x": 0)") {
        reply("onmessage", fmt::format(R"({{"cmd": "{}", {}}})", command, members));
    }
    static void room(std::string_view event) { reply("onsetdata", fmt::format(R"({{"setdatacom": "{}"}})", event)); }

    // Lists matching messages in the order sent, since m_host.calls was last cleared. The whole
    // name is compared, so "mg_end" does not find "mg_end_w".
    std::vector<Json::Value> sent(std::string_view command) const {
        std::vector<Json::Value> found;
        for (const Json::Value& envelope : m_host.commands("sndmsg")) {
            const Json::Value message = parseJson(envelope["rmsg"].asString()).value();
            if (message["cmd"].asString() == command) found.push_back(message);
        }
        return found;
    }

    void join(bool asHost) {
        // app() is written to before open() runs, so the launch cannot be left to open(). An app
        // that is already there is kept, and with it the gold and the record of earlier matches.
        if (!AppManager::existing()) launchGame();
        app().isMatchHost = asHost;
        open(GAMEMODE_MULTI, 1);
    }
    void startMatch() {
        join(true);
        peer("mg_int_a");
        untilIdle();
    }
    /// Runs my clock out at this score.
    void endMyPlay(int score) {
        solver().counters().score = score;
        // A match lasts sixty seconds, so taking off 60 ends the clock at whatever point it
        // stands.
        scene().addGameTime(-60);
        untilState(PlayState::AwaitingOpponent);
    }
    void playToResult(int mine, int theirs) {
        endMyPlay(mine);
        // The score has to arrive before mg_end_w, because that message lets the waiting side
        // settle the result. The "result" sent along does not decide: it is 1 even when this side
        // wins or draws.
        peer("mg_trnd", fmt::format(R"("sc": {})", theirs));
        peer("mg_end_w", R"("result": 1)");
        untilState(PlayState::Result);
    }

    /// Wins, draws and losses.
    static std::array<int, 3> record() { return {saveData().getWin(), saveData().getDraw(), saveData().getLose()}; }
};

TEST_F(Match, TheHostRepeatsItsOfferUntilItIsAnswered) {
    join(true);
    wait(1.7f);
    // The offer is repeated on a timer, and the fade inside open() counts too. The same four are
    // expected after the countdown, which shows that the answer stopped the repeating.
    ASSERT_EQ(sent("mg_int").size(), 4U);
    EXPECT_EQ(sent("mg_int")[0]["lv"], 1);
    // In capitals on purpose: the case of a command must not matter.
    peer("MG_INT_A");
    std::string countdown;
    runUntil([&] {
        const MatchIntro& intro = *ui().matchIntro;
        // The condition doubles as a sampler, called again and again until input is allowed. A
        // sign is added only if it differs from the last one, so many frames of "3" leave a single
        // 3 and the whole countdown reads "321S".
        const char shown = intro.start->isShown() ? 'S' : intro.countdown->getString().at(0);
        if (intro.layer->isVisible() && !countdown.ends_with(shown)) countdown += shown;
        return solver().canUserInput();
    });
    EXPECT_EQ(countdown, "321S");
    EXPECT_EQ(sent("mg_int").size(), 4U);
}

TEST_F(Match, TheGuestTakesOnlyAStageThatExists) {
    join(false);
    // The match file holds kOnlineStageCount, that is three, stages, so valid levels are 0 to 2
    // and both -1 and 3 lie just outside.
    for (const char* stage : {"-1", "3", "2000000000"}) peer("mg_int", fmt::format(R"("lv": {})", stage));
    // Empty text, JSON that is not an object, a cut-off object, a command that is no string, and a
    // room event on the message channel. None may change the state, raise a prompt or draw a
    // reply.
    for (const char* text : {"", "[1]", "7", "{", R"({"cmd": 5})", R"({"setdatacom": "oppout"})"})
        reply("onmessage", text);
    EXPECT_EQ(state(), PlayState::New);
    EXPECT_EQ(prompt(), "");
    EXPECT_THAT(m_host.commands("sndmsg"), testing::IsEmpty());

    peer("mg_int", R"("lv": 2)");
    untilIdle();
    // An offer during play is ignored: the stage stays at index 3, from level 2, and no second
    // answer goes out.
    peer("mg_int", R"("lv": 0)");
    EXPECT_EQ(solver().getStage().stageIndex, 3);
    EXPECT_EQ(sent("mg_int_a").size(), 1U);
}

TEST_F(Match, ScoresFlowBothWaysAndAStaleOneIsDropped) {
    startMatch();
    playMove();
    EXPECT_EQ(sent("mg_trnd").back()["sc"].asInt(), solver().getScore());
    // The order matters, as each message is judged against the last one taken. After ki 1 and ti
    // 5, the same pair and the higher 2 and 9 are dropped, while the lower 0 and 1 is taken.
    // Members of the wrong type read as zero, so the score "9" in quotes shows as 0.
    const std::pair<const char*, const char*> cases[]{
        {R"("ki": 1, "ti": 5, "sc": 1500)", "1,500"}, {R"("ki": 1, "ti": 5, "sc": 9)", "1,500"},
        {R"("ki": 2, "ti": 9, "sc": 9)", "1,500"},    {R"("ki": 0, "ti": 1, "sc": 700)", "700"},
        {R"("ki": [], "ti": {}, "sc": "9")", "0"},
    };
    for (const auto& [members, shown] : cases) {
        peer("mg_trnd", members);
        EXPECT_EQ(ui().matchHud->opponentScore->getString(), shown) << members;
    }
    // Three answers to five messages, as many as changed the score on screen.
    EXPECT_EQ(sent("mg_trnd_a").size(), 3U);
}

TEST_F(Match, LastsSixtySecondsWhateverThePeerSaysOfItsOwnEnd) {
    startMatch();
    peer("mg_end_w", R"("result": 1)");
    for (int seconds = 0; seconds < 59; ++seconds) {
        // Keeps the link alive, or the silence would bring up a question. The reply's 3 steps and
        // the 57 below make 60, one second at sixty steps a second, so 59 rounds stop just short
        // of the end and the 1.1 seconds after them pass it.
        peer("pingack");
        step(57);
    }
    EXPECT_EQ(state(), PlayState::Playing);
    wait(1.1f);
    EXPECT_EQ(state(), PlayState::AwaitingOpponent);
    EXPECT_TRUE(ui().matchWait->layer->isVisible());
    EXPECT_EQ(sent("mg_end_w").size(), 1U);
}

TEST_F(Match, TheFinalScoresDecideEachOfARunOfRematches) {
    startMatch();
    const int gold = saveData().gold();
    // Against my 500, a score of 499 is a win and gives 1, 500 a draw and gives 2, and 501 a loss
    // and gives 0.
    for (const auto& [theirs, result] : {std::pair{499, 1}, {500, 2}, {501, 0}}) {
        playToResult(500, theirs);
        EXPECT_EQ(sent("mg_end").back()["result"], result);
        if (theirs == 500) {
            tap(ui().result.online.rematchButton);
            peer("mg_rty");
        } else {
            peer("mg_rty");
            peer("mg_rty");
            tap(kYes);
        }
        EXPECT_EQ(prompt(), "");
        peer("mg_int_a");
        untilIdle();
        EXPECT_EQ(ui().matchHud->opponentScore->getString(), "0");
    }
    EXPECT_THAT(record(), ElementsAre(1, 1, 1));
    // One of the three matches was won, and gold rises by one and the leaderboard is told once.
    EXPECT_EQ(saveData().gold(), gold + 1);
    EXPECT_EQ(sent("mg_rty").size(), 3U);
    EXPECT_EQ(m_host.commands("changeleaderboard_4").size(), 1U);
}

TEST_F(Match, IsCountedOnceHoweverItEnds) {
    struct Ending {
        const char* name;
        std::function<void()> happen;
        std::array<int, 3> counted;
    };
    constexpr std::array kWin{1, 0, 0}, kLoss{0, 0, 1}, kNothing{0, 0, 0};
    // A lambda, because EXPECT_TRUE is a statement and could not stand in the comma expressions
    // below.
    const auto leaves = [this] { EXPECT_TRUE(reachesMenu()); };
    // Leaving or giving up is a loss, even while waiting with the clock run out. A failed room or
    // a silent opponent counts as nothing. An opponent who gives up or leaves hands over a win,
    // and only one when both messages come, in either order. Once a result stands, a later
    // departure changes nothing.
    const Ending endings[]{
        {"the game is closed", [] {}, kLoss},
        {"the game goes to the background", [] { scene().onPause(); }, kLoss},
        {"I leave by the back key", [&] { pressBack(), tap(kYes), leaves(); }, kLoss},
        {"I give up in the pause popup", [] { peer("mg_pas"), tap(kPauseRetry), tap(kLowYes); }, kLoss},
        {"I pause for too long", [&] { peer("mg_pas"), wait(20), leaves(); }, kLoss},
        {"I leave while I wait", [&] { endMyPlay(9); }, kLoss},
        {"the room fails", [&] { room("disconroom"), tap(kLowOk), leaves(); }, kNothing},
        {"they fall silent and I stop waiting", [&] { wait(25.5f), tap(kLowNo), leaves(); }, kNothing},
        {"they give up, then leave", [] { peer("mg_gvup"), room("oppout"); }, kWin},
        {"they leave, then give up", [] { room("oppout"), room("oppout"), peer("mg_gvup"); }, kWin},
        {"they give up while I wait", [&] { endMyPlay(0), peer("mg_gvup"), leaves(); }, kWin},
        {"they leave while I wait", [&] { endMyPlay(0), room("oppout"); }, kWin},
        {"they leave after the result", [&] { playToResult(1, 2), room("oppout"); }, kLoss},
    };
    for (const Ending& ending : endings) {
        // The scene goes either at once or after whatever result follows.
        for (const float linger : {0.0f, 2.0f}) {
            startMatch();
            const std::array<int, 3> before = record();
            // Drops what the start and the earlier endings recorded, so that the leavematch found
            // below belongs to this ending.
            m_host.calls.clear();
            ending.happen();
            wait(linger);
            director().closeScenes();
            std::array<int, 3> counted = record();
            // Leaves only what this match added: {3, 1, 2} after {2, 1, 2} becomes {1, 0, 0}.
            std::ranges::transform(counted, before, counted.begin(), std::minus());
            EXPECT_EQ(counted, ending.counted) << ending.name << ", " << linger;
            EXPECT_FALSE(m_host.commands("leavematch").empty()) << ending.name;
            EXPECT_FALSE(app().m_holdMessages) << ending.name;
        }
    }
}

TEST_F(Match, AwaitsTheStartAsLongAsAnHonestOpponentMayTakeAndNoLonger) {
    for (const bool asHost : {true, false}) {
        for (const bool answered : {true, false}) {
            SCOPED_TRACE(fmt::format("host {}, answered {}", asHost, answered));
            join(asHost);
            const std::array<int, 3> before = record();
            m_host.calls.clear();
            // The wait began as the scene came, before the fade that open() has waited for.
            wait(68.5f);
            if (answered) peer(asHost ? "mg_int_a" : "mg_int", R"("lv": 0)");
            wait(1);
            EXPECT_EQ(reachesMenu(), !answered);
            if (!answered) {
                EXPECT_THAT(m_host.texts("makeToast"), ElementsAre(localText("roomdisconnected")));
                EXPECT_EQ(m_host.commands("leavematch").size(), 2U) << "on leaving and from the scene's end";
                // A match that never started is neither won nor lost.
                EXPECT_EQ(record(), before);
            }
            director().closeScenes();
        }
    }
}

TEST_F(Match, AwaitsTheOpponentsEndAsLongAsAnHonestOneMayTakeThenTheScoresDecide) {
    struct Case {
        int mine, theirs;
        bool answered;
        const char* shown;
        std::array<int, 3> counted;
    };
    // Scores alone decide when the opponent never reports its end, as in the first two cases. The
    // third reports it at the last moment and draws at 700 each.
    const Case cases[]{
        {19440, 0, false, "multi_result_win", {1, 0, 0}},
        {0, 500, false, "multi_result_lose", {0, 0, 1}},
        {700, 700, true, "multi_result_draw", {0, 1, 0}},
    };
    for (const Case& match : cases) {
        SCOPED_TRACE(match.mine);
        startMatch();
        const std::array<int, 3> before = record();
        m_host.calls.clear();
        peer("mg_trnd", fmt::format(R"("sc": {})", match.theirs));
        endMyPlay(match.mine);
        // The wait must still be on at 89.5 seconds and be over 1.5 seconds later, whether or not
        // mg_end_w came.
        wait(89.5f);
        EXPECT_EQ(state(), PlayState::AwaitingOpponent);
        if (match.answered) peer("mg_end_w", R"("result": 1)");
        wait(1.5f);
        EXPECT_EQ(state(), PlayState::Result);
        // mg_end goes only to an opponent that reported its own end.
        EXPECT_EQ(sent("mg_end").size(), match.answered ? 1U : 0U);
        EXPECT_EQ(ui().result.online.text->getString(), localText(match.shown));
        std::array<int, 3> counted = record();
        std::ranges::transform(counted, before, counted.begin(), std::minus());
        EXPECT_EQ(counted, match.counted);
        director().closeScenes();
    }
}

TEST_F(Match, AReturnFromTheBackgroundShowsTheLossAndStays) {
    startMatch();
    scene().onPause();
    // The match is given up on going to the background, not on coming back, so the opponent need
    // not wait for a return.
    EXPECT_EQ(sent("mg_gvup").size(), 1U);
    wait(10);
    scene().onResume();
    wait(12);
    EXPECT_EQ(ui().result.online.text->getString(), localText("multi_result_lose"));
    EXPECT_THAT(m_host.commands("leavematch"), testing::IsEmpty());
}

TEST_F(Match, TheResultOutstaysTheOpponentButOffersNoRematch) {
    startMatch();
    playToResult(2, 1);
    room("oppout");
    EXPECT_EQ(prompt(), localText("oppout"));
    tap(kLowOk);
    // However long the service's error text is, the prompt must open with the localized line and
    // still close on a tap.
    reply("onerror", std::string(100'000, 'x'));
    EXPECT_THAT(prompt(), testing::StartsWith(localText("playgameerror") + "\n[xxx"));
    tap(kLowOk);
    tap(ui().result.online.rematchButton);
    // A false answer here uses up the full five seconds, which also gives a rematch request time
    // to go out if the button still worked.
    EXPECT_FALSE(reachesMenu());
    EXPECT_THAT(sent("mg_rty"), testing::IsEmpty());
    m_host.calls.clear();
    wait(30);
    EXPECT_THAT(sent("ping"), testing::IsEmpty()) << "nobody is left to answer";
    EXPECT_EQ(prompt(), "");
}

TEST_F(Match, PingsRateTheLinkAndTheFifthSilentTickAsks) {
    startMatch();
    // Calls are cleared first so that an earlier ping cannot satisfy the condition. False means
    // that 5.1 seconds passed without a new one.
    const auto untilPing = [this] {
        m_host.calls.clear();
        return runUntil([this] { return !sent("ping").empty(); }, 5.1f);
    };
    // The later the answer, the lower the level: 0.4 seconds gives 4, 0.6 gives 3, 2.9 gives 2 and
    // 3.3 gives 1.
    for (const auto& [delay, level] : {std::pair{0.6f, 3}, {2.9f, 2}, {0.4f, 4}, {3.3f, 1}}) {
        ASSERT_TRUE(untilPing());
        wait(delay);
        peer("pingack");
        EXPECT_EQ(ui().matchHud->ping->getTileIndex(), level) << delay;
    }
    // The last ping above was answered, so the silence is counted from zero. Four pings go
    // unanswered without a prompt; the fifth tick asks instead of sending another, and yes sets
    // the pings going again.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(untilPing());
    EXPECT_EQ(prompt(), "");
    EXPECT_FALSE(untilPing());
    EXPECT_EQ(prompt(), localText("pingerror"));
    EXPECT_EQ(ui().matchHud->ping->getTileIndex(), 0);
    tap(kLowYes);
    EXPECT_TRUE(untilPing());
    peer("ping");
    EXPECT_EQ(sent("pingack").size(), 1U);
}

}  // namespace
}  // namespace orb
