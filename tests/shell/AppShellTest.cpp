/*
 * Drives the shell as a phone would: frame size, launch, background and foreground, mixed with the
 * native entry points through which the host reports back. Each test launches through
 * applicationDidFinishLaunching() before it touches app(). Screen gathers what reaches it in one
 * string, so a single comparison checks both the events and their order.
 */
#include "shell/AppShell.h"

#include "app/AppFlags.h"
#include "app/host/RewardListener.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "kit/layers/VtLayer.h"
#include "services/consent/AgreeScene.h"
#include "shell/NativeMethods.h"
#include "support/AppTest.h"

namespace orb {
namespace {

struct Screen final : VtLayer, RewardListener {
    void onPause() override { heard += "pause "; }
    void onResume() override { heard += "resume "; }
    void onChangeState(bool available) override { heard += available ? "video " : "none "; }
    void onReward(int amount) override { heard += std::to_string(amount); }

    std::string heard;
};

class AppShellTest : public AppTest {
protected:
    AppShell m_shell;
};

TEST_F(AppShellTest, TheFrameDecidesLayoutRatiosAndTextureDepth) {
    m_shell.applicationScreenSizeChanged(720, 1600);
    // A report without a width must not replace the frame: the ratios expected below, 1 and 0.8,
    // still belong to 720 x 1600.
    m_shell.applicationScreenSizeChanged(0, 400);
    m_shell.applicationDidFinishLaunching();
    EXPECT_EQ(Vec2(app().m_layoutRatioX, app().m_layoutRatioY), Vec2(1, 0.8));
    EXPECT_EQ(textures().getDefaultFormat(), PixelFormat::Rgba8888);

    m_shell.applicationScreenSizeChanged(320, 480);
    launch();
    EXPECT_EQ(textures().getDefaultFormat(), PixelFormat::Rgba4444);
}

TEST_F(AppShellTest, TheMainLayerHearsOfPausesAndTheMusicWaitsForTheHost) {
    m_shell.applicationDidFinishLaunching();
    Screen* screen = show(createLayer<Screen>());
    app().setMainLayer(screen);
    app().playBackgroundTrack("snd01.wav");

    m_shell.applicationDidEnterBackground();
    m_shell.applicationWillEnterForeground();
    // Returning to the foreground is not enough to restart the music; only the host's own call
    // below does that.
    EXPECT_FALSE(audio().isMusicPlaying());
    NativeSetSoundResume();
    EXPECT_TRUE(audio().isMusicPlaying());
    NativeSetPause();
    EXPECT_EQ(screen->heard, "pause resume pause ");
}

// With no listener the two rewards add up, 50 + 50 = 100. Once a listener is set, the 7 goes to it
// and leaves the pending sum alone.
TEST_F(AppShellTest, ARewardGoesToTheListenerOrWaitsForOne) {
    m_shell.applicationDidFinishLaunching();
    NativeVideoReward(50);
    NativeVideoReward(50);
    const auto screen = createLayer<Screen>();
    app().m_rewardListener = screen;
    NativeVideoSet(true);
    NativeVideoReward(7);
    EXPECT_EQ(screen->heard, "video 7");
    EXPECT_EQ(app().m_pendingReward, 100);
}

TEST_F(AppShellTest, TheTermsWaitForTheHostsWordAndOnlyCodeOneIsKorea) {
    m_shell.applicationDidFinishLaunching();
    const auto termsShow = [] {
        step();
        const auto& screens = director().getRunningScene()->getChildren();
        return std::ranges::any_of(screens, [](Node* screen) { return dynamic_cast<AgreeScene*>(screen); });
    };
    // False comes first, since terms shown for true could still be in the scene on a later round.
    for (const bool mayContinue : {false, true}) {
        NativeContinueGame(mayContinue);
        app().checkAndroidAgree();
        EXPECT_EQ(termsShow(), mayContinue);
    }
    // Code 1 comes before each other code, so the flag has to be cleared again and cannot pass by
    // never having been set.
    for (const int code : {1, 82, 1, 0}) {
        NativeCountryCode(code);
        EXPECT_EQ(m_bIsKor, code == 1) << code;
    }
}

}  // namespace
}  // namespace orb
