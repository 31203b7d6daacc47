/*
 * Runs the app's requests for rewards, coupons and the purchase log against servers on the local
 * machine. For the two web pages, a test puts the answer into m_reply, starts the request and lets
 * finishRequests() deliver it; gold and result fields then show how the text was understood. The
 * purchase log uses a plain socket, which the test reads byte by byte.
 */
#include <poll.h>

#include "app/CoreTest.h"
#include "app/net/Socket.h"
#include "app/server/PurchaseLog.h"
#include "engine/net/Http.h"
#include "support/LoopbackServer.h"

namespace orb {
namespace {

constexpr const char* kDoorPage = "/VantorpGameData/GameReward.aspx";
constexpr const char* kCouponPage = "/VantorpGameData/CouponCheck.aspx";

class ServersTest : public CoreTest {
protected:
    void SetUp() override {
        launch();
        settings().rewardServer = {"127.0.0.1", m_server.port()};
        // The handlers read m_reply when a request arrives, so a test can change the answer
        // without registering them again.
        m_server.handle(kDoorPage, [this](const auto&) { return m_reply; });
        m_server.handle(kCouponPage, [this](const auto&) { return m_reply; });
    }

    /// Whether the callback ran.
    bool ask(void (AppManager::*request)(std::function<void()>), LoopbackServer::Reply reply) {
        m_reply = std::move(reply);
        m_done = false;
        (app().*request)([this] { m_done = true; });
        finishRequests();
        return m_done;
    }

    // Declared before m_server and so destroyed after it, because the server's handlers read it.
    LoopbackServer::Reply m_reply;
    LoopbackServer m_server;
    bool m_done = false;
};

TEST_F(ServersTest, TheDoorGrantsWhatTheServerSays) {
    EXPECT_TRUE(ask(&AppManager::connectDoor, {"25 gold"}));
    EXPECT_EQ(m_server.requests().at(0).method, "POST");
    EXPECT_EQ(m_server.requests().at(0).body, "idx=" + app().getUUID() + "&gameid=1282");
    EXPECT_EQ(app().m_doorGold, 25);
    EXPECT_EQ(storedRecord()["appdatalist"][1]["v"], 125.0);

    // A reply without a number still runs the callback but pays nothing; a status of 500 does
    // neither, although its body has a number.
    EXPECT_TRUE(ask(&AppManager::connectDoor, {"none"}));
    EXPECT_FALSE(ask(&AppManager::connectDoor, {"25", 500}));
    EXPECT_EQ(saveData().gold(), 125);
    // Too large for 64 bits, so it has to end at the limit and not wrap around.
    EXPECT_TRUE(ask(&AppManager::connectDoor, {"99999999999999999999"}));
    EXPECT_EQ(saveData().gold(), kMaxAmount);
}

TEST_F(ServersTest, ALateDoorReplyStillPaysButCallsNobody) {
    m_reply = {"5"};
    app().connectDoor([] { FAIL(); });
    // Taken back before finishRequests() delivers the reply, so the callback must not run while
    // the 5 gold still arrive.
    app().setVTDoorEndCallback(nullptr);
    finishRequests();
    EXPECT_EQ(saveData().gold(), 105);
}

TEST_F(ServersTest, CouponRepliesGiveTheirGiftOrTheirError) {
    // The rows depend on their order. An error leaves the coupon type as it was, so the 4 of OK-E!
    // stays until OK_Z sets -1. Case, the separator and trailing characters do not matter, and ERR
    // without two digits gives 1.
    const struct {
        const char* reply;
        int result, type, gold;
    } cases[] = {{"OK_A", 0, 0, 200}, {"ok b", 0, 1, 400}, {"OK-E!", 0, 4, 100}, {"ERR02", 2, 4, 0}, {"what?", 2, 4, 0},
                 {"err98", 98, 4, 0}, {"ERR7", 1, 4, 0},   {"OK_Z", 0, -1, 0},   {"ERR", 1, -1, 0},  {"OK", 0, -1, 0}};
    app().m_couponCode = "a b&gameid=é";
    for (const auto& [reply, result, type, gold] : cases) {
        const int before = saveData().gold();
        EXPECT_TRUE(ask(&AppManager::connectCoupon, {reply}));
        EXPECT_EQ(std::tuple(app().m_couponResult, app().m_couponType, saveData().gold() - before),
                  std::tuple(result, type, gold))
            << reply;
    }
    // The code is form-encoded: its & and = cannot start a second field, and é becomes its two
    // UTF-8 bytes.
    EXPECT_EQ(m_server.requests().at(0).body, "coupon=a+b%26gameid%3D%C3%A9");
}

TEST_F(ServersTest, WithNoAddressNothingIsSent) {
    settings() = {};
    app().connectDoor({});
    app().connectCoupon({});
    EXPECT_EQ(http().pending(), 0u);
    EXPECT_FALSE(BillLog_Connect("1", "2", "3", 4, false));
}

TEST_F(ServersTest, TheEnvelopeOpensOnlyWithItsKey) {
    const Json::Value value = std::string(20'000, 'x');
    const std::string envelope = AppManager::makeJsonData(value);
    EXPECT_EQ(parseJson(AppManager::decriptJsonData(envelope)), value);
    // One changed key byte is enough for the result not to parse as JSON.
    ++settings().envelopeKey[0];
    EXPECT_FALSE(parseJson(AppManager::decriptJsonData(envelope)));
}

TEST_F(ServersTest, ThePurchaseLogIsFortyBytesWithAMaskedPayload) {
    // Port 0 lets the system pick a free one, which is passed on through the settings below.
    const Socket server = Socket::listen(resolve("127.0.0.1", 0).at(0));
    settings().purchaseLogServer.host = "127.0.0.1";
    settings().purchaseLogTestPort = server.port();
    ASSERT_TRUE(BillLog_Connect("012345678901234", "PUZZLE", "B7", 5000, true));

    // The wait is bounded, so a missing connection fails the test and does not hang it.
    const auto readable = [](const Socket& socket) {
        pollfd watched{socket.descriptor(), POLLIN};
        return poll(&watched, 1, 30'000) == 1;
    };
    ASSERT_TRUE(readable(server));
    const Socket client = server.accept();
    Bytes message;
    // Reads until the sender closes the connection, when recv() returns 0; extra bytes would
    // therefore show in the size.
    for (std::uint8_t byte = 0; readable(client) && recv(client.descriptor(), &byte, 1, 0) == 1;)
        message.push_back(byte);

    using namespace std::string_view_literals;
    ASSERT_EQ(message.size(), 40u);
    // The clear header ends with the payload length, 0x20 = 32, high byte first.
    EXPECT_EQ(asText(message).substr(0, 8), "VT06\0\0\0\x20"sv);
    // The id is cut to 12 characters and PUZZLE to 4; zeros fill the middle, and 5000 = 0x1388
    // ends the payload.
    EXPECT_EQ(asText(scrambled(ByteView(message).subspan(8), settings().purchaseLogMask)),
              "012345678901PUZZB7\0\0\0\0\0\0\0\0\0\0\0\0\x13\x88"sv);
}

}  // namespace
}  // namespace orb
