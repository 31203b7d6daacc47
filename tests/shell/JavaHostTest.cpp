/*
 * Runs the game's host calls against real Java classes in a virtual machine inside the test
 * process. SetUp() creates the machine, hands it the module, assets and data folder as properties
 * and installs a JniBridge, so that the game's free functions end up in Java. The tests then
 * compare Java's answers, or the notes it took of the calls, and TearDown() demands that the
 * machine printed nothing. The last test needs no machine and looks at the module's symbol table
 * instead.
 */
#include <gmock/gmock.h>
#include <cstdlib>

#include "app/config/Settings.h"
#include "app/host/HostCalls.h"
#include "app/online/Commands.h"
#include "app/save/Coding.h"
#include "engine/base/Json.h"
#include "engine/host/JniBridge.h"
#include "kit/util/Text.h"
#include "services/consent/GdprManager.h"
#include "services/promotion/CrossHost.h"
#include "support/CatalogueServer.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

/// A real virtual machine that checks every use of JNI; a process can only ever have one.
class JavaHostTest : public testing::Test {
protected:
    // Nothing here destroys the machine, so each test needs a process of its own: a second
    // JNI_CreateJavaVM() in the same process fails, and the assertion then skips the test body.
    void SetUp() override {
        std::string texts[] = {"-Xcheck:jni",
                               "-XX:-UsePerfData",
                               "-Djava.class.path=" ORBVALE_JAVA_CLASSES,
                               "-Dmodule=" ORBVALE_MODULE,
                               "-Dassets=" + builtAssetFolder().string(),
                               "-Ddata=" + m_data.path().string()};
        // The options only point into `texts`, so those strings must stay alive and unchanged
        // until the machine has been created.
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) options.push_back({text.data()});
        // The last field, ignoreUnrecognized, is left out and so is false: a -X option that the
        // machine does not know makes the creation fail instead of being dropped.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
        JavaVM* vm = nullptr;
        void* env = nullptr;
        // Capturing starts before the machine exists, so complaints from its start count too. It
        // also starts before the assertion, because TearDown() runs even when SetUp() fails and
        // needs a capture to end.
        testing::internal::CaptureStdout();
        ASSERT_EQ(JNI_CreateJavaVM(&vm, &env, &arguments), JNI_OK);
        setHostBridge(&m_bridge.emplace(vm));
    }

    void TearDown() override {
        // The bridge is uninstalled while m_bridge is still alive, so the global pointer never
        // refers to a destroyed object.
        setHostBridge(nullptr);
        // That is where its complaints go.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }

    // For static-style calls without arguments that answer with a text. The result is still a
    // HostValue, so a caller can tell a missing answer from a text; std::get throws, and so fails
    // the test, if it holds anything else.
    static HostValue callJava(const char* classPath, const char* method) {
        return callHostBridge({classPath, method, "()Ljava/lang/String;"}, {});
    }

    TempFolder m_data;
    std::optional<JniBridge> m_bridge;
};

TEST_F(JavaHostTest, TheModuleLoadsAndRunsFromLaunchToShutdown) {
    // SDL's dummy driver lets the audio start on a machine that has no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(std::get<std::string>(callJava("TestHost", "run")), "");
    // The run inside the machine saved into m_data, whose path it got as the `data` property.
    // scrambled() with the settings' key gives back the JSON text.
    const Bytes index = scrambled(asBytes(m_data.read("vtsi.sav")), Settings().saveKey);
    // The emoji lies outside the 16-bit range. JNI's modified UTF-8 writes such a character as two
    // surrogates of three bytes each, not as the four bytes of real UTF-8, so the name only
    // survives if the text is converted properly.
    EXPECT_EQ(parseJson(asText(index)).value()["saveidnamelist"][0]["uname"], "Zoë💎");
}

class JavaPromotionTest : public JavaHostTest {
protected:
    /// Made before the virtual machine, which objects to a signal handler that changes under it.
    CatalogueServer m_server;
};

// The server is a member and is built with the fixture, while the machine only starts in SetUp();
// this is what gives the order that the server needs.
TEST_F(JavaPromotionTest, TheHostSetsUpConsentAndPromotion) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Has to be in the data folder before the run starts, as the run reads its preferences from
    // there.
    m_data.write("preferences.json", R"({"plcnt": 1})");
    const HostValue address = m_server.publish();
    // The arguments are a span over the one local value, which therefore has to outlive the call.
    EXPECT_EQ(std::get<std::string>(callHostBridge(
                  {"TestHost", "runPromotion", "(Ljava/lang/String;)Ljava/lang/String;"}, {&address, 1})),
              "");
}

// The first half checks that each kind of answer crosses: records, texts, numbers and booleans.
// The second half checks the ways to fail, each of which must give an empty value and leave no
// Java exception pending, since the next JNI call would then draw a complaint that TearDown()
// reports.
TEST_F(JavaHostTest, AnswersCrossAndFailuresReadAsNothing) {
    const PaymentRecord payment = getPayment();
    EXPECT_EQ(std::tie(payment.id, payment.text, payment.productId, payment.state, payment.number),
              std::tuple(77, "t", "orbisle_golds_2000", 0, 5));
    const PaymentRecord next = getPaymentAt(1);
    EXPECT_EQ(std::tie(next.id, next.text, next.productId, next.state, next.number),
              std::tuple(78, "u", "orbisle_golds_5000", 1, 6));
    // Index 0 is the same record as getPayment() gives, and index 2, past the two records, reads
    // as id 0.
    EXPECT_EQ(getPaymentAt(0).id, 77);
    EXPECT_EQ(getPaymentAt(2).id, 0);
    EXPECT_EQ(vtPlayGameMessage({})["ret_code"], "💎");
    EXPECT_EQ(getPhoneNumber(), "555");
    EXPECT_EQ(showMidAd(2), 3);
    EXPECT_EQ(checkTapjoy(), 7);
    EXPECT_TRUE(checkNet());
    EXPECT_TRUE(getRewardVideoState());
    EXPECT_EQ(cross_getDeviceCountry(), "NZ");
    EXPECT_EQ(gdpr_getDeviceLanguage(), "pt_BR");

    EXPECT_EQ(getDeviceCountry(), "") << "null";
    EXPECT_EQ(cross_getDeviceLanguage(), "") << "null";
    EXPECT_EQ(getDeviceLanguage(), "") << "an exception";
    EXPECT_EQ(getDeviceUuid(), "") << "no method";
    EXPECT_EQ(callJava("com/vantorp/util/Missing", "getCountry"), HostValue()) << "no class";
    // Often enough to exhaust the local references, were any left behind.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(getDeviceId(), "device 💎");
}

// Pairs each call with the note that Java takes of it, the method name and the arguments as they
// arrived. Arguments that appear only in the note, such as the 3 of makeToast, are added by the
// C++ function. The vibration of 5000000000 does not fit into 32 bits, so it shows that the value
// crosses as a long.
TEST_F(JavaHostTest, EveryCallFindsItsMethod) {
    const std::pair<void (*)(), const char*> calls[] = {
        {[] { purchase("", "p", 2000); }, "purchase[, p, 2000]"},
        {[] { confirmPayment(77); }, "confirmPayment[77]"},
        {[] { plusBtn_pos(1, 2, 3, 4, 5, 6.5f); }, "plusBtn_pos[1.0, 2.0, 3.0, 4.0, 5.0, 6.5]"},
        {[] { vibrateJNI(5'000'000'000); }, "vibrate[5000000000]"},
        {[] {
             // The pattern arrives as eight numbers, the two given ones followed by zeros.
             vibrateWithPatternJNI({1, 2}, -1);
         },
         "vibrateWithPattern[[1, 2, 0, 0, 0, 0, 0, 0], -1]"},
        {[] { goUpdate(1, "t"); }, "goUpdate[1, t]"},
        {gomyapp, "goMarketApp[4, com.vantorp.orbisle]"},
        {[] { goVantorp(2); }, "goVantorp[2]"},
        {[] { sendPaymentInfo("a", "b", "c", 1.5f, "d"); }, "sendPaymentInfo[a, b, c, 1.5, d]"},
        {[] { sendTrackerInfo("a", "b", "c", "d"); }, "sendTrackerInfo[a, b, c, d, 1]"},
        {[] { reportScreen("S"); }, "sendTrackerScreenInfo[S]\nsendScreenname[S]"},
        {[] { reportSelectContent("a", "b"); },
         R"(sendAnalytics[select_content, {"params":[{"key":"content_type","value":"a"},{"key":"item_id","value":"b"}]}])"},
        {[] { sendUserProperty("a", "b"); }, "sendUserProperty[a, b]"},
        {[] { setSubscribeTopic("t"); }, "setSubscribeTopic[t]"},
        {[] { setUnsubscribeTopic("t"); }, "setUnsubscribeTopic[t]"},
        {[] { openUrl("u"); }, "openUrl[u]"},
        {[] { kkoCSMailTo("t"); }, "kkoCSMailTo[t]"},
        {[] { showAd(0); }, "showAd[0]"},
        {[] { toast("é💎"); }, "makeToast[é💎, 3]"},
        {[] { toastLong("t"); }, "makeToastLong[t]"},
        {[] { goshare(4); }, "goshare[4]"},
        {[] { sendGameCommand("startmatch"); }, R"(vtPlayGameMessage[{"cmd":"startmatch"}])"},
        {checkSoundMode, "checkSoundMode[]"},
        {goWithVan, "goWithVan[]"},
        {cancelVibrateJNI, "cancelVibrate[]"},
        {createMidAd, "createMidAd[]"},
        {hideMidAd, "hideMidAd[]"},
        {createFullAD, "createFullAD[]"},
        {showFullAd, "showFullAd[]"},
        {checkAgree, "checkAgree[]"},
        {goGoogleVantorp, "goGoogleVantorp[]"},
        {goVantorpYouTube, "goVantorpYouTube[]"},
        {hideAd, "hideAd[]"},
        {showHeap, "showHeap[]"},
        {showRewardVideo, "showVideoAd[]"},
        {igaworksendsession, "igaworksendsession[]"},
        {engageTapjoy, "engagementTapjoy[]"},
        {openTapjoy, "openTapjoy[]"},
        {[] { gdpr_openUrl("u"); }, "gdpr_openUrl[u]"},
        {[] { cross_goMarketApp(4, "a"); }, "cross_goMarketApp[4, a]"},
        {[] { cross_toast("é💎"); }, "cross_makeToast[é💎, 3]"},
        {[] { cross_setSubscribeTopic("t"); }, "cross_setSubscribeTopic[t]"},
        {[] { cross_setUnsubscribeTopic("t"); }, "cross_setUnsubscribeTopic[t]"},
        {[] { cross_sendAnalytics("a", "b"); }, "cross_sendAnalytics[a, b]"},
    };
    for (const auto& [call, noted] : calls) {
        call();
        // The comparison is exact, so a call that never arrived, arrived twice or brought another
        // one along fails here. Where one function makes two Java calls, as reportScreen() does,
        // the expected note holds both lines.
        EXPECT_EQ(std::get<std::string>(callJava("com/vantorp/util/Calls", "take")), std::string(noted) + '\n');
    }
}

// Java finds native methods by their exported names, so a lost export breaks a call at run time,
// and an extra one could clash with another library's symbols.
TEST(Module, ExportsItsEntryPointsAndNothingElse) {
    const TempFolder folder;
    const std::string command = ORBVALE_NM " --dynamic --defined-only --just-symbols '" ORBVALE_MODULE "' > ";
    ASSERT_EQ(std::system((command + "'" + (folder.path() / "symbols").string() + "'").c_str()), 0);
    std::vector<std::string> symbols = vtutils::split(folder.read("symbols"), "\n");
    // erase() returns how many it removed, so this both checks that JNI_OnLoad is there once and
    // leaves only the Java methods for the next check.
    EXPECT_EQ(std::erase(symbols, "JNI_OnLoad"), 1u);
    EXPECT_THAT(symbols, testing::AllOf(testing::SizeIs(15), testing::Each(testing::StartsWith("Java_com_vantorp_"))));
}

}  // namespace
}  // namespace orb
