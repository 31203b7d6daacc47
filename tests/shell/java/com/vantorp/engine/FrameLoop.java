package com.vantorp.engine;

public final class FrameLoop {
    public static native boolean launch(String assetFolder, String dataFolder, int width, int height);
    public static native boolean advance(double seconds);
    public static native void draw();
    public static native void resize(int width, int height);
    public static native void touch(int phase, int finger, float x, float y);
    public static native void back();
    public static native void background();
    public static native void foreground();
    public static native void shutDown();
}
