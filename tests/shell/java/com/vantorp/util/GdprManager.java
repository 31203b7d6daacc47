package com.vantorp.util;

public final class GdprManager {
    public static String country = null;

    static String gdpr_getCountry() { return country; }
    static String gdpr_getLanguage() { return "pt_BR"; }
    static void gdpr_openUrl(String url) { Calls.note(url); }
}
