/*
 * Runs the HTTP client against a server on the same machine and checks replies, refusals,
 * cancelling and the lack of the curl library. fetch() sends one request, has finishRequests()
 * carry it through and returns the one response that its callback got on the calling thread. Two
 * latches hold a request to /stall in the middle: one tells the test that it has arrived, the
 * other keeps it there until the fixture is destroyed.
 */
#include "engine/net/Http.h"

#include <latch>
#include <thread>

#include "engine/net/Curl.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace orb {
namespace {

using Reply = LoopbackServer::Reply;

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        // A test may ask for this path once at most, for m_stalled starts at 1 and a latch must
        // not be counted below zero.
        m_server.handle("/stall", [this](auto&) {
            m_stalled.count_down();
            m_testOver.wait();
            return Reply{};
        });
    }
    // This body runs before the members are destroyed, so a waiting handler is released while the
    // latches and the server still exist.
    ~HttpTest() override { m_testOver.count_down(); }

    static HttpResponse fetch(const HttpRequest& request) {
        std::vector<HttpResponse> responses;
        // The callback refers to local variables, so it has to run before fetch() returns.
        http().send(request, [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            responses.push_back(response);
        });
        finishRequests();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }
    void redirect(const std::string& path, const std::string& location) {
        // The handler outlives this call and therefore keeps its own copy of the location.
        m_server.handle(path, [location](auto&) { return Reply{.status = 302, .location = location}; });
    }

    std::latch m_stalled{1};
    std::latch m_testOver{1};
    // Declared after the latches and so destroyed before them, since its handler uses both.
    LoopbackServer m_server;
};

TEST_F(HttpTest, GetsPostsAndFollowsRedirects) {
    m_server.handle("/echo", [](auto& request) { return Reply{request.method + request.body}; });
    redirect("/moved", m_server.url("/echo"));
    const HttpResponse moved = fetch({.url = m_server.url("/moved")});
    EXPECT_TRUE(moved.succeeded);
    // The response names the address that was asked for, not the one that the redirect led to.
    EXPECT_EQ(moved.url, m_server.url("/moved"));
    EXPECT_EQ(asText(moved.body), "GET");
    // A body turns the request into a POST, and the handler joins the method and the body into
    // POSTa=1.
    EXPECT_EQ(asText(fetch({.url = m_server.url("/echo"), .body = "a=1"}).body), "POSTa=1");
}

TEST_F(HttpTest, FailuresAreNeverSuccesses) {
    // The file exists and can be read, so only its scheme can be the reason for a refusal, whether
    // asked for directly or through a redirect.
    const std::string secret = "file://" + m_data.write("secret", "secret").string();
    m_server.serve("/big", std::string(5000, 'x'));
    redirect("/local", secret);
    redirect("/loop", m_server.url("/loop"));
    // The big reply is one byte over its limit, 5000 against 4999, and the stalled one cannot come
    // within its 50 milliseconds.
    const HttpRequest requests[] = {
        {.url = m_server.url("/absent")},
        {.url = secret},
        {.url = m_server.url("/local")},
        {.url = m_server.url("/loop")},
        {.url = ""},
        {.url = m_server.url("/big"), .maxReplySize = 4999},
        {.url = m_server.url("/stall"), .timeout = std::chrono::milliseconds(50)},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.succeeded) << request.url;
        EXPECT_TRUE(response.body.empty()) << request.url;
    }
}

TEST_F(HttpTest, AServerWhoseCertificateIsNotTrustedIsNeverAsked) {
    const LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    redirect("/secure", impostor.url("/echo"));
    for (const std::string& url : {impostor.url("/echo"), m_server.url("/secure")}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }
    // The certificate is refused during the handshake, before a request is sent.
    EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(HttpTest, ARequestInFlightDoesNotHoldUpTheEndOrCallBack) {
    http().send({.url = m_server.url("/stall"), .timeout = std::chrono::hours(1)}, [](auto&) { ADD_FAILURE(); });
    // Makes sure that the request is in flight, with an hour still to go, when the director ends.
    m_stalled.wait();
    director().end();
    step();
    EXPECT_EQ(http().pending(), 0u);
}

TEST_F(HttpTest, WithoutItsLibraryEveryRequestFailsInALaterStep) {
    // The library is looked for on the client's own thread, so that no step waits for its loading.
    static std::optional<std::thread::id> openedOn;
    HttpClient offline([]() -> const Curl* {
        openedOn = std::this_thread::get_id();
        return nullptr;
    });
    std::vector<HttpResponse> responses;
    for (const std::string& url : {m_server.url("/absent"), std::string("https://example.org/")}) {
        offline.get(url, [&](const HttpResponse& response) { responses.push_back(response); });
    }
    EXPECT_TRUE(responses.empty());
    EXPECT_EQ(offline.pending(), 2u);
    // The client's thread writes openedOn, so it may be read only after this wait.
    offline.waitForTransfers();
    ASSERT_TRUE(openedOn);
    EXPECT_NE(*openedOn, std::this_thread::get_id());
    step();
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[1].url, "https://example.org/");
    for (const HttpResponse& response : responses) {
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.status, 0);
    }
    offline.get(m_server.url("/absent"), [](auto&) { ADD_FAILURE(); });
    offline.cancelAll();
    step();
    EXPECT_EQ(offline.pending(), 0u);
    EXPECT_TRUE(m_server.requests().empty());
}

TEST(Curl, OpensOnlyALibraryWithAllItsFunctions) {
    EXPECT_FALSE(openCurl("libcurl-absent.so.4"));
    // zlib loads without trouble but has none of curl's functions, so loading alone must not count
    // as success.
    EXPECT_FALSE(openCurl("libz.so.1"));
    const std::optional<Curl> library = openCurl(kCurlLibrary);
    ASSERT_TRUE(library);
    EXPECT_NE(library->easy_cleanup, nullptr);
}

}  // namespace
}  // namespace orb
