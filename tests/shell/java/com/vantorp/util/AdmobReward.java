package com.vantorp.util;

public final class AdmobReward {
    public static native void NativeVideoSet(boolean available);
    public static native void NativeVideoReward(int amount);

    static void showVideoAd() { Calls.note(); }
    static boolean getAdmobRewardState() { Calls.note(); return true; }
}
