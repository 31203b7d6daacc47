package com.vantorp.util;

public final class MoreManager {
    public static native void NativeMoreSet(
            String store, String imageType, String country, String ownId, String url, int layout, int skip);
    public static native void NativeInstallPackage(String id);
}
