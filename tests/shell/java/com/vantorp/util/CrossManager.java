package com.vantorp.util;

public final class CrossManager {
    public static native void NativeCrossSet(String a, String b, String c, int d, String e, String f, int g);

    static void cross_goMarketApp(int kind, String id) { Calls.note(kind, id); }
}
