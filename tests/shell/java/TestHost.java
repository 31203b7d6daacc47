import static com.vantorp.util.NativeMethods.*;

import com.vantorp.engine.FrameLoop;
import com.vantorp.util.AdmobReward;
import com.vantorp.util.Calls;
import com.vantorp.util.CrossManager;
import com.vantorp.util.GdprManager;
import com.vantorp.util.MoreManager;
import java.nio.file.Files;
import java.nio.file.Path;

/** Loads the module and takes it from launch to shutdown. */
public final class TestHost {
    /** What went wrong; empty if nothing did. */
    static String run() {
        try {
            play();
            return "";
        } catch (Throwable problem) {
            return problem.toString();
        }
    }

    /** The same for the way through the consent to the more-games screen. */
    static String runPromotion(String catalogue) {
        try {
            promote(catalogue);
            return "";
        } catch (Throwable problem) {
            return problem.toString();
        }
    }

    private static void promote(String catalogue) throws Exception {
        System.load(System.getProperty("module"));
        Path data = Path.of(System.getProperty("data"));
        GdprManager.country = "DE";
        CrossManager.NativeCrossSet("a", null, "c", 1, "e", "f", 1);
        MoreManager.NativeInstallPackage(null);
        MoreManager.NativeInstallPackage("app3");
        MoreManager.NativeMoreSet("AOS_PACKAGE", "png", null, "own", catalogue, 1, 0);
        MoreManager.NativeMoreSet(null, null, null, null, null, 0, 1);
        check(FrameLoop.launch(System.getProperty("assets"), data.toString(), 720, 1280), "launch");

        // The consent waits for as long as the downloads take.
        for (int frame = 0; data.toFile().list((folder, name) -> name.endsWith(".png")).length < 18; ++frame) {
            check(frame < 3000, "the catalogue's images");
            FrameLoop.advance(1.0 / 60);
            Thread.sleep(10);
        }
        tap(597, 580);
        check(Calls.take().contains("gdpr_openUrl["), "the consent's page");
        tap(360, 430);
        advanceUntil("sendScreenname[MORE]");
        for (int frame = 0; frame < 60; ++frame) FrameLoop.advance(1.0 / 60);
        tap(84, 290);
        check(Calls.take().contains("cross_goMarketApp[4, app"), "an app's store page");
        FrameLoop.shutDown();
    }

    private static void tap(float x, float y) {
        FrameLoop.touch(0, 0, x, y);
        FrameLoop.touch(2, 0, x, y);
    }

    private static void play() throws Exception {
        System.load(System.getProperty("module"));
        Path data = Path.of(System.getProperty("data"));
        NativeSetSoundMuteOn();
        NativeSetPause();
        NativeVtPlayGameMessageEnd(null);
        replyFromAnotherThread("{'setdatacom': 'checksavedata', 'loginname': 'Zoë💎'}");

        check(FrameLoop.launch(System.getProperty("assets"), data.toString(), 1080, 2400), "launch");
        check(Calls.take().contains("\"cmd\":\"reqitemprice\""), "the price query");
        check(!Files.readString(data.resolve("preferences.json")).contains("snd_on"), "muting before the launch");
        advanceUntil("changejavadata");

        replyFromAnotherThread("{'setdatacom': 'setopp', 'name': 'Bo'}");
        check(advanceUntil("sendsavedata").contains("none"), "the default for a null country");
        advanceUntil("getAdmobRewardState");
        AdmobReward.NativeVideoSet(true);
        AdmobReward.NativeVideoReward(1);
        check(Calls.take().contains("130.0"), "the video's gold in the cloud copy");

        NativeSetCloudReset(true);
        check(NativeGetCloudReset(), "the cloud-reset flag");
        NativeSetSoundMuteOn();
        check(Files.readString(data.resolve("preferences.json")).contains("snd_on"), "muting");
        NativeSetSoundMuteOff();
        NativeContinueGame(true);
        NativeCountryCode(1);
        FrameLoop.background();
        FrameLoop.foreground();
        NativeSetSoundResume();

        NativeGoEnd();
        check(!FrameLoop.advance(0), "quitting");
        FrameLoop.shutDown();
        replyFromAnotherThread("{'setdatacom': 'setopp'}");
        NativeSetSoundMuteOn();
        AdmobReward.NativeVideoReward(1);
    }

    private static void replyFromAnotherThread(String event) throws InterruptedException {
        String reply = "{\"cmd\": \"onsetdata\", \"rmsg\": \"" + event.replace("'", "\\\"") + "\"}";
        Thread thread = new Thread(() -> NativeVtPlayGameMessageEnd(reply));
        thread.start();
        thread.join();
    }

    /** The calls of the frame in which that text turned up. Slow frames give the texture loader its time. */
    private static String advanceUntil(String text) throws InterruptedException {
        for (int frame = 0; frame < 3000; ++frame) {
            FrameLoop.advance(1.0 / 60);
            String calls = Calls.take();
            if (calls.contains(text)) return calls;
            if (frame > 300) Thread.sleep(10);
        }
        throw new AssertionError("no call with " + text);
    }

    private static void check(boolean condition, String what) {
        if (!condition) throw new AssertionError(what);
    }
}
