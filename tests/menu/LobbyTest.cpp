/*
 * Plays the host platform against the menu: taps produce commands, which the tests collect, and
 * replies are fed back as the platform would send them. Through this they follow sign-in, match
 * making, notices and invitations. takeCommands empties the list as it reads, so each expectation
 * covers only what was sent since the last call. Who hosts a match is checked apart, without a
 * menu.
 */
#include "board/BoardHost.h"
#include "menu/MenuTest.h"
#include "menu/lobby/HostElection.h"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kVersus = "menu/btn_multi.webp";
constexpr std::string_view kOk = "common/btn_ok.webp";

TEST(HostElection, ExactlyOneSideHosts) {
    const auto player = [](int win, int lose, const char* id) {
        return PlayerDataInfo{.m_parId = id, .m_win = win, .m_lose = lose};
    };
    // Fewer wins host, then more losses, then the lower id. Ids compare byte by byte, so "p_19"
    // comes before "p_2" and a prefix before the longer id. Bytes from 0x80 up count as negative,
    // which puts "\xC3\xA9" before "e".
    const std::pair<PlayerDataInfo, PlayerDataInfo> hostAndGuest[]{
        {player(4, 0, "z"), player(5, 9, "a")},      {player(5, 3, "z"), player(5, 2, "a")},
        {player(0, 0, "p_19"), player(0, 0, "p_2")}, {player(0, 0, "p_1"), player(0, 0, "p_12")},
        {player(0, 0, ""), player(0, 0, "a")},       {player(0, 0, "\xC3\xA9"), player(0, 0, "e")},
    };
    for (const auto& [host, guest] : hostAndGuest) {
        EXPECT_TRUE(hostsMatch(host, guest)) << host.m_parId;
        // Each device decides alone with itself as the first argument, so swapping the two must
        // turn the answer round; otherwise both or neither would host.
        EXPECT_FALSE(hostsMatch(guest, host)) << host.m_parId;
    }
}

class Lobby : public MenuTest {
protected:
    Lobby() {
        launchMenu();
        // Throws away what the launch itself sent.
        takeCommands();
    }
};

TEST_F(Lobby, VersusSignsInSeeksAndStartsTheMatch) {
    tapOn(kVersus);
    // The second tap sends nothing while the sign-in is still pending.
    tapOn(kVersus);
    EXPECT_THAT(takeCommands(), ElementsAre("googlelogin"));
    reply("googlelogin");
    // The tap on versus was remembered, so the match is sought without another tap.
    EXPECT_THAT(takeCommands(), ElementsAre("startmatch"));

    // The command is matched without regard to case, and a loss count that is no number is read as
    // 0 instead of spoiling the message.
    reply("onmessage", R"({"cmd": "SENDSAVEDATA", "ver": 1, "win": 3, "lose": "many", "country": "TH"})");
    EXPECT_THAT(takeCommands(), ElementsAre("gamestart"));
    ASSERT_TRUE(playLoads());
    // The peer's 3 wins leave the hosting to this side.
    EXPECT_TRUE(app().isMatchHost);
    EXPECT_EQ(app().m_oppInfo.m_lose, 0);
    EXPECT_EQ(app().m_oppInfo.m_country, "TH");
    EXPECT_EQ(BoardHost::m_gamemode, GAMEMODE_MULTI);
    EXPECT_LT(BoardHost::m_stageIdx, app().m_onlineStageCount);
}

TEST_F(Lobby, AFailedSignInDropsWhatWasWaiting) {
    tapOn(kVersus);
    reply("googlelogin", "", "1");
    tapOn("menu/menu_google.webp");
    tapOn("menu/slide_achieve.webp");
    tapOn("menu/slide_signin.webp");
    reply("googlelogin");
    // Only the two sign-ins were sent. The versus tap was dropped with the failure, so the later
    // success starts no match.
    EXPECT_THAT(takeCommands(), ElementsAre("googlelogin", "googlelogin"));
}

TEST_F(Lobby, EachSideRowSendsItsCommand) {
    reply("googlelogin");
    tapOn("menu/menu_google.webp");
    for (const auto& [row, command] : {std::pair{"achieve", "googleachivement"},
                                       {"leader", "googleleaderboard"},
                                       {"friends", "googleinvite"},
                                       {"invite", "googleinviteview"},
                                       {"multi", "startmatch"},
                                       {"signout", "googlelogout"}}) {
        tapOn(std::string("menu/slide_") + row + ".webp");
        EXPECT_THAT(takeCommands(), ElementsAre(command));
        wait(3);
    }
    reply("googlelogout");
    // Signing out brings the sign-in row back.
    EXPECT_TRUE(shows("menu/slide_signin.webp"));
}

TEST_F(Lobby, NonsenseStartsNothing) {
    // In turn: no JSON, JSON that is no object, a command that is no text, an unknown command,
    // then a version that is missing, a string or negative. The last one is a valid event that
    // arrives by the wrong channel, as "oppout" belongs to onsetdata.
    for (const auto* message : {"", "{", "[1]", "7", R"({"cmd": 1, "ver": 1})", R"({"cmd": "mg_int", "ver": 1})",
                                R"({"cmd": "sendsavedata"})", R"({"cmd": "sendsavedata", "ver": "1"})",
                                R"({"cmd": "sendsavedata", "ver": -1})", R"({"setdatacom": "oppout"})"}) {
        reply("onmessage", message);
    }
    EXPECT_THAT(takeCommands(), IsEmpty());
    EXPECT_FALSE(shows(kOk) || playLoads());
}

TEST_F(Lobby, ANewerPeerOrAnEmptyStageFileIsRefused) {
    // With no online stages both messages must fail, yet the first still reports the version, so
    // the version is checked before the stages.
    app().m_onlineStageCount = 0;
    for (const auto& [message, reason] : {std::pair{R"({"cmd": "sendsavedata", "ver": 2})", "gameprotocolversionerror"},
                                          {R"({"cmd": "sendsavedata", "ver": 1})", "stage_load_error"}}) {
        reply("onmessage", message);
        // The match is left at once, without waiting for the notice to be closed.
        EXPECT_THAT(takeCommands(), ElementsAre("leavematch"));
        EXPECT_TRUE(reads(localText(reason)));
        back();
    }
    EXPECT_FALSE(playLoads());
}

TEST_F(Lobby, NoticesStayModalPastTheTouchLockAndTheMenuWorksOn) {
    tapOn(kVersus);
    reply("onerror", "Address in use");
    EXPECT_TRUE(reads("\n[Address in use]"));
    // Long enough for the touch lock of the versus tap to run out, so that only the notice can be
    // holding back the shop.
    wait(4);
    tapOn("menu/btn_shop.webp");
    EXPECT_FALSE(shows("shop/shop_board.webp"));
    tapOn(kOk);

    for (const auto& [event, text] : {std::pair{R"({"setdatacom": "DisconRoom"})", "roomdisconnected"},
                                      {R"({"setdatacom": "oppout"})", "oppout"}}) {
        reply("onsetdata", event);
        EXPECT_TRUE(reads(localText(text)));
        // The back key closes these notices as the button does.
        back();
    }
    tapOn("menu/btn_shop.webp");
    EXPECT_TRUE(shows("shop/shop_board.webp"));
}

TEST_F(Lobby, InvitationsAreAcknowledgedOnce) {
    reply("googleinviteed");
    app().m_invitedAtLogin = true;
    openMenu();
    openMenu();
    // The menu opens twice, but each kind of invitation is answered once, so opening the menu must
    // use up the flag.
    EXPECT_THAT(takeCommands(), ElementsAre("googleinviteedok", "gcminviteedok"));
}

}  // namespace
}  // namespace orb
