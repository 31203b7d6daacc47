import static com.vantorp.util.NativeMethods.*;

import com.vantorp.engine.FrameLoop;
import com.vantorp.util.AdmobReward;
import com.vantorp.util.Calls;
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
