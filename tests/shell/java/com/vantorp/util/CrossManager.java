package com.vantorp.util;

public final class CrossManager {
    public static native void NativeCrossSet(String a, String b, String c, int d, String e, String f, int g);

    static void cross_goMarketApp(int kind, String id) { Calls.note(kind, id); }
    static void cross_makeToast(String text) { Calls.note(text, text.length()); }
    static void cross_setSubscribeTopic(String topic) { Calls.note(topic); }
    static void cross_setUnsubscribeTopic(String topic) { Calls.note(topic); }
    static void cross_sendAnalytics(String event, String params) { Calls.note(event, params); }
    static String cross_getCountry() { return "NZ"; }
    static String cross_getLanguage() { return null; }
}
