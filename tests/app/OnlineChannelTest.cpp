/*
 * Feeds replies to the manager and checks what its listeners hear and what it remembers. Most
 * replies go through the static message queue, which the manager empties as time is stepped; the
 * table of single replies is handed over directly. A recording listener is registered after launch
 * and notes each callback in order, so a test can compare whole sequences.
 */
#include <thread>

#include "app/CoreTest.h"
#include "app/config/VarList.h"
#include "app/online/Commands.h"

namespace orb {
namespace {

using testing::ElementsAre;

// Notes each callback as a short text. `then` runs after a message has been noted, which lets a
// test change the queue or the listeners in the middle of a dispatch.
struct Ear final : VtPlayGameListener {
    void onLoginSuccess() override { heard.push_back("in"); }
    void onLoginFail() override { heard.push_back("not in"); }
    void onLogoutSuccess() override { heard.push_back("out"); }
    void onLogoutFail() override { heard.push_back("not out"); }
    void onLoginInvited() override { heard.push_back("invited"); }
    void onError(const std::string& error) override { heard.push_back("error " + error); }
    void onMessage(const std::string& message) override {
        heard.push_back(message);
        if (then) then();
    }

    std::vector<std::string> heard;
    std::function<void()> then;
};

class OnlineChannelTest : public CoreTest {
protected:
    void SetUp() override {
        // The answer is set before launch, and the player's record is later expected to hold it as
        // the country.
        m_host.answers["getCountry"] = std::string("NZ");
        launch();
        app().addVtPlayGameListener(&m_ear);
    }

    static void queue(const char* command, const std::string& message) {
        Json::Value reply;
        reply["cmd"] = command;
        reply["rmsg"] = message;
        AppManager::setGameMessage(toCompactJson(reply));
    }

    Ear m_ear;
};

TEST_F(OnlineChannelTest, RepliesWaitWhileHeldAndThenComeOneATickWithCopiesMerged) {
    app().m_holdMessages = true;
    // The replies come from another thread, which is joined before time moves on, so all four are
    // queued by the first tick. The second "a" is a copy of one that still waits and is merged,
    // leaving a, b and c.
    std::thread([] {
        for (const char* text : {"a", "b", "a", "c"}) queue("onmessage", text);
    }).join();
    wait(1);
    EXPECT_THAT(m_ear.heard, ElementsAre());
    app().m_holdMessages = false;
    // This stops at the first tick that delivers anything, so hearing only "a" shows that a tick
    // hands out one reply.
    ASSERT_TRUE(runUntil([this] { return !m_ear.heard.empty(); }));
    EXPECT_THAT(m_ear.heard, ElementsAre("a"));
    wait(1);
    EXPECT_THAT(m_ear.heard, ElementsAre("a", "b", "c"));
}

TEST_F(OnlineChannelTest, EachReplyReachesItsOperation) {
    // The rows share one sign-in state, and the last column is that state after the row: code 2
    // and a failed logout leave it, while 50001 clears it. Command names match in any case. A
    // command or code of the wrong type, a reply that is no object and one cut short are dropped
    // without a callback, but an error whose text is no string is still reported, with an empty
    // text.
    const struct {
        const char* reply;
        std::vector<std::string> heard;
        bool signedIn;
    } cases[] = {
        {R"({"cmd": "GoogleLogin", "ret_code": "0"})", {"in"}, true},
        {R"({"cmd": "googlelogin", "ret_code": "2"})", {}, true},
        {R"({"cmd": "googlelogin", "ret_code": "50001"})", {"not in"}, false},
        {R"({"cmd": "googlelogout", "ret_code": "1"})", {"not out"}, true},
        {R"({"cmd": "googlelogout", "ret_code": "0"})", {"out"}, false},
        {R"({"cmd": "gcminviteed"})", {"invited"}, false},
        {R"({"cmd": "onerror", "rmsg": "why"})", {"error why"}, false},
        {R"({"cmd": "onerror", "rmsg": {}})", {"error "}, false},
        {R"({"cmd": "googlelogin", "ret_code": [0]})", {}, false},
        {R"({"cmd": ["onerror"]})", {}, false},
        {R"({"cmd": "onsetdata", "rmsg": "[1]"})", {}, false},
        {R"({"cmd": "onmessage", "rmsg": "7"})", {"7"}, false},
        {"[1]", {}, false},
        {"{", {}, false},
    };
    for (const auto& [reply, heard, signedIn] : cases) {
        app().VtPlayGameMessageEnd(reply);
        // The exchange empties the list, so each row is compared with its own callbacks only.
        EXPECT_EQ(std::exchange(m_ear.heard, {}), heard) << reply;
        EXPECT_EQ(app().m_signedIn, signedIn) << reply;
    }
    EXPECT_TRUE(app().getSavedPopEnd());
    EXPECT_TRUE(app().m_invitedAtLogin);
}

TEST_F(OnlineChannelTest, AListenerMayReplyAndLeaveDuringADispatch) {
    auto second = std::make_unique<Ear>();
    Ear third;
    app().addVtPlayGameListener(second.get());
    app().addVtPlayGameListener(&third);
    // While "a" is being handed out, the first listener queues "b", removes itself and also
    // removes and destroys the second, which has not had its turn. The third must still hear both.
    // The second is removed before it is destroyed, so the manager keeps no pointer to it.
    m_ear.then = [&] {
        queue("onmessage", "b");
        app().removeVtPlayGameListener(&m_ear);
        app().removeVtPlayGameListener(second.get());
        second.reset();
    };
    queue("onmessage", "a");
    wait(1);
    EXPECT_THAT(m_ear.heard, ElementsAre("a"));
    EXPECT_THAT(third.heard, ElementsAre("a", "b"));
}

TEST_F(OnlineChannelTest, AReplyAfterTheShutdownIsDropped) {
    stopCore();
    EXPECT_EQ(AppManager::sharedAppManager(), nullptr);
    // With no manager alive, the static entry point must not keep this reply for the next launch,
    // where it would set m_invitedAtLogin.
    queue("gcminviteed", "");
    launch();
    wait(1);
    EXPECT_FALSE(app().m_invitedAtLogin);
}

TEST_F(OnlineChannelTest, TheManagerKeepsBothPlayersAndIntroducesItsOwn) {
    app().m_myInfo.m_win = 4;
    // The inner object travels as text in rmsg, so it is parsed a second time. The four replies
    // alternate between the own player and the opponent by their inner command, which also matches
    // in capitals.
    queue("onsetdata", R"({"setdatacom": "setmy", "name": "Ada", "parid": "p1"})");
    queue("onmessage", R"({"cmd": "sendmydata", "realname": "Bo B", "parid": "p2", "id": 3})");
    queue("onsetdata", R"({"setdatacom": "SETOPP", "name": "Bo"})");
    queue("onmessage", R"({"cmd": "sendsavedata", "win": "lots", "lose": 6})");
    wait(1);
    const PlayerDataInfo &me = app().m_myInfo, &opponent = app().m_oppInfo;
    EXPECT_THAT((std::array{me.m_name, me.m_parId, me.m_country}), ElementsAre("Ada", "p1", "NZ"));
    EXPECT_THAT((std::array{opponent.m_name, opponent.m_realName, opponent.m_parId}), ElementsAre("Bo", "Bo B", "p2"));
    // A "win" that is no number counts as 0 and does not keep "lose" from being read.
    EXPECT_EQ(std::pair(opponent.m_win, opponent.m_lose), std::pair(0, 6));
    ASSERT_EQ(m_host.commands("sndmsg").size(), 1u);
    EXPECT_EQ(parseJson(m_host.commands("sndmsg")[0]["rmsg"].asString()),
              parseJson(R"({"cmd": "sendsavedata", "win": 4, "lose": 0, "ver": 1, "country": "NZ"})"));
}

TEST_F(OnlineChannelTest, ThePricesAreAskedForAtLaunchAndReplaceTheBuiltInTexts) {
    const Json::Value request = m_host.commands("reqitemprice").at(0);
    EXPECT_EQ(request["pidscnt"], 6);
    EXPECT_EQ(request["pids"][5]["pid"], "orbisle_golds_100000");
    EXPECT_EQ(vars().getShop_ItemPriceString(1), "BUY");

    // The prices are JSON text inside JSON text inside the reply. Packs are matched by product id,
    // and one that the answer leaves out shows an empty text.
    queue("onsetdata", R"({"setdatacom": "setitemprice", "value": "{\"orbisle_golds_5000\": \"$4.99\"}"})");
    wait(1);
    EXPECT_TRUE(app().m_pricesReceived);
    EXPECT_EQ(vars().getShop_ItemPriceString(1), "$4.99");
    EXPECT_EQ(vars().getShop_ItemPriceString(4), "");

    // This form names no products: the parts between the bars belong to the packs in order, and
    // the packs after the last part become empty.
    app().setItemPriceDataIos("$1|$2");
    EXPECT_EQ(vars().getShop_ItemPriceString(0), "$1");
    EXPECT_EQ(vars().getShop_ItemPriceString(1), "$2");
    EXPECT_EQ(vars().getShop_ItemPriceString(2), "");
}

TEST_F(OnlineChannelTest, NoAnswerOrNonsenseCountsAsNoService) {
    // Both cases give the code that the login reply treats as a failed sign-in.
    EXPECT_EQ(vtPlayGameMessage({})["ret_code"], "50001");
    m_host.answers["vtPlayGameMessage"] = std::string("{oops");
    EXPECT_EQ(vtPlayGameMessage({})["ret_code"], "50001");
}

}  // namespace
}  // namespace orb
