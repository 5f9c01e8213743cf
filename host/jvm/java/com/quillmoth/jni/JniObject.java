package com.quillmoth.jni;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * The host class the game core speaks to: the native methods the host calls, and the static void
 * methods the game calls (looked up by name and JNI signature). This test host records every call
 * with its arguments instead of performing the service.
 */
public final class JniObject {
    private JniObject() {}

    // ---- called by the host ----
    public static native void setPhoneInfo(String email, String nation, String lang);
    public static native void setGameVersion(String verDate, String verCode, boolean log, boolean testMode);
    public static native void gameCloseCallback();
    public static native void golfFriendChckRslt(int result, String data);
    public static native void golfFriendLogin(int result, String data);
    public static native void golfFriendLogout(int result, String data);
    public static native void golfFriendMyProfile(int result, String json);
    public static native void golfFriendFriendProfile(int result, String json);
    public static native void golfFriendFriendListAll(int result, String json);
    public static native void golfFriendFriendListApp(int result, String json);
    public static native void golfFriendFriendListNoApp(int result, String json);
    public static native void golfFriendRsltMssg(int result, String data);
    public static native void ssoAuthLogin(long friendUserNo, long accountUserNo, String token, int result,
                                           boolean newUser);
    public static native void rsltServerState(int state, String message, String url);
    public static native void setNotice(String notice);
    public static native void loadedFullAd();
    public static native void openVideoAD(boolean opened);
    public static native void doneVideoAD();

    // ---- called by the game: recorded ----
    public static final List<String> calls = new ArrayList<>();

    private static void record(String method, Object... args) {
        StringBuilder s = new StringBuilder(method);
        for (int i = 0; i < args.length; ++i) {
            s.append(i == 0 ? " " : ", ");
            Object a = args[i];
            if (a instanceof long[]) {
                s.append(Arrays.toString((long[]) a));
            } else if (a instanceof String) {
                s.append('"').append(a).append('"');
            } else {
                s.append(a);
            }
        }
        calls.add(s.toString());
    }

    public static void vibrate(int duration) { record("vibrate", duration); }
    public static void vibratePattern(long[] pattern, int repeat) { record("vibratePattern", pattern, repeat); }
    public static void setLoading(boolean on) { record("setLoading", on); }
    public static void setMssgProgress(boolean on, String text) { record("setMssgProgress", on, text); }
    public static void openWebView(String address) { record("openWebView", address); }
    public static void gameClose(int saved) { record("gameClose", saved); }
    public static void updateLeaderboards(int board, int score) { record("updateLeaderboards", board, score); }
    public static void openLeaderboards(int board) { record("openLeaderboards", board); }
    public static void updateTrophy(int index) { record("updateTrophy", index); }
    public static void openTrophy() { record("openTrophy"); }
    public static void golfFriend_do_check() { record("golfFriend_do_check"); }
    public static void golfFriend_do_login(boolean on) { record("golfFriend_do_login", on); }
    public static void golfFriend_do_logout() { record("golfFriend_do_logout"); }
    public static void golfFriend_do_friendProfile(int userNo) { record("golfFriend_do_friendProfile", userNo); }
    public static void golfFriend_do_friendListAll() { record("golfFriend_do_friendListAll"); }
    public static void golfFriend_do_friendListApp() { record("golfFriend_do_friendListApp"); }
    public static void golfFriend_do_friendListNoApp() { record("golfFriend_do_friendListNoApp"); }
    public static void golfFriend_do_mssg(int userNo, int type, String text) {
        record("golfFriend_do_mssg", userNo, type, text);
    }
    public static void openNotice() { record("openNotice"); }
    public static void setAd(int value) { record("setAd", value); }
    public static void sendGATEvent(String category, String action, String label, int value) {
        record("sendGATEvent", category, action, label, value);
    }
    public static void showTapjoyVideoAD() { record("showTapjoyVideoAD"); }
    public static void showUnityVideoAD() { record("showUnityVideoAD"); }
}
