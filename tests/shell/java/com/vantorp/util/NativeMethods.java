package com.vantorp.util;

public final class NativeMethods {
    public static native void NativeVtPlayGameMessageEnd(String reply);
    public static native void NativeContinueGame(boolean mayContinue);
    public static native void NativeSetSoundMuteOn();
    public static native void NativeSetSoundMuteOff();
    public static native void NativeSetSoundResume();
    public static native void NativeGoEnd();
    public static native void NativeCountryCode(int code);
    public static native void NativeSetCloudReset(boolean reset);
    public static native boolean NativeGetCloudReset();
    public static native void NativeSetPause();
}
