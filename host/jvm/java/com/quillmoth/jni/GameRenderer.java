package com.quillmoth.jni;

/**
 * The engine's side of the host: the renderer's entries (surface created, frame, pause, resume),
 * plus development entries used by the seam test to place paths, send one host message as game
 * code would, and read back what the native entries set.
 */
public final class GameRenderer {
    private GameRenderer() {}

    public static native void nativeSetPaths(String writableDir, String assetDir);
    public static native void nativeInit(int width, int height);
    public static native void nativeRender(float dt);
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeShutdown();
    public static native void nativeSendHostMessage(int channel, int[] values, String text);
    public static native String nativeDebug(String op, int a, int b, String text);
}
