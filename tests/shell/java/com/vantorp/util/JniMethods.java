package com.vantorp.util;

/** Every method but getDeviceUuid. */
public final class JniMethods {
    static String getCountry() { return null; }
    static String getLanguage() { throw new IllegalStateException("thrown on purpose"); }
    static String getDeviceId() { return "device 💎"; }
    static String getPhoneNumber() { return "555"; }
    static String getPayment() { return "77|t|orbisle_golds_2000|0|5"; }
    static String getPaymentAt(int index) { return index == 1 ? "78|u|orbisle_golds_5000|1|6" : ""; }
    static boolean checkNet() { return true; }
    static int showMidAd(int kind) { return kind + 1; }
    static boolean checkSoundMode() { Calls.note(); return true; }

    static void purchase(String text, String product, int price) { Calls.note(text, product, price); }
    static void confirmPayment(int id) { Calls.note(id); }
    static void plusBtn_pos(float a, float b, float c, float d, float e, float f) { Calls.note(a, b, c, d, e, f); }
    static void vibrate(long milliseconds) { Calls.note(milliseconds); }
    static void vibrateWithPattern(long[] pattern, int repeat) { Calls.note(pattern, repeat); }
    static void goUpdate(int kind, String text) { Calls.note(kind, text); }
    static void goMarketApp(int kind, String id) { Calls.note(kind, id); }
    static void goVantorp(int page) { Calls.note(page); }
    static void sendPaymentInfo(String a, String b, String c, float d, String e) { Calls.note(a, b, c, d, e); }
    static void sendTrackerInfo(String a, String b, String c, String d, long e) { Calls.note(a, b, c, d, e); }
    static void sendTrackerScreenInfo(String screen) { Calls.note(screen); }
    static void sendScreenname(String screen) { Calls.note(screen); }
    static void sendAnalytics(String event, String params) { Calls.note(event, params.replaceAll("\\s", "")); }
    static void sendUserProperty(String name, String value) { Calls.note(name, value); }
    static void setSubscribeTopic(String topic) { Calls.note(topic); }
    static void setUnsubscribeTopic(String topic) { Calls.note(topic); }
    static void openUrl(String url) { Calls.note(url); }
    static void kkoCSMailTo(String text) { Calls.note(text); }
    static void showAd(int kind) { Calls.note(kind); }
    static void makeToast(String text) { Calls.note(text, text.length()); }
    static void makeToastLong(String text) { Calls.note(text); }
    static void goshare(int kind) { Calls.note(kind); }
    static void goWithVan() { Calls.note(); }
    static void cancelVibrate() { Calls.note(); }
    static void createMidAd() { Calls.note(); }
    static void hideMidAd() { Calls.note(); }
    static void createFullAD() { Calls.note(); }
    static void showFullAd() { Calls.note(); }
    static void checkAgree() { Calls.note(); }
    static void goGoogleVantorp() { Calls.note(); }
    static void goVantorpYouTube() { Calls.note(); }
    static void hideAd() { Calls.note(); }
    static void showHeap() { Calls.note(); }
}
