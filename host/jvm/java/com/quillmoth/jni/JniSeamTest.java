package com.quillmoth.jni;

import java.io.File;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Drives the game core through the JNI seam in a real JVM: loads golfcore_jni, starts it headless
 * through the renderer entry, calls every native entry and makes the game call every host method.
 * A host method whose name or signature the core gets wrong is never called, so its expected call
 * is missing and the test fails. Exits 1 on the first failed check, 0 when all pass.
 * Argument: an empty writable directory.
 */
public final class JniSeamTest {
    private static int checks = 0;

    private static void fail(String what) {
        System.err.println("FAIL: " + what);
        System.err.println("calls so far: " + JniObject.calls);
        System.exit(1);
    }

    private static void check(boolean ok, String what) {
        ++checks;
        if (!ok) fail(what);
    }

    private static void expectEquals(Object expected, Object actual, String what) {
        ++checks;
        if (!expected.equals(actual)) fail(what + ": expected <" + expected + "> but was <" + actual + ">");
    }

    private static Map<String, String> state() {
        String s = GameRenderer.nativeDebug("state", 0, 0, "");
        Map<String, String> m = new HashMap<>();
        int notice = s.indexOf(" notice=");
        if (notice >= 0) {
            m.put("notice", s.substring(notice + 8));
            s = s.substring(0, notice);
        }
        for (String part : s.split(" ")) {
            int eq = part.indexOf('=');
            if (eq > 0) m.put(part.substring(0, eq), part.substring(eq + 1));
        }
        return m;
    }

    private static String state(String key) { return state().get(key); }

    private static void frames(int n) {
        for (int i = 0; i < n; ++i) GameRenderer.nativeRender(1f / 60f);
    }

    /** The calls made since the last take, cleared. */
    private static List<String> take() {
        List<String> out = new ArrayList<>(JniObject.calls);
        JniObject.calls.clear();
        return out;
    }

    private static void send(int channel, int[] values, String text) {
        GameRenderer.nativeSendHostMessage(channel, values, text);
    }

    public static void main(String[] args) {
        String dir = args.length > 0 ? args[0] : "jni-seam-run";
        File d = new File(dir);
        d.mkdirs();
        for (File f : d.listFiles()) f.delete();
        System.loadLibrary("golfcore_jni");

        // Before the renderer's first init only the phone's values are kept; results are dropped.
        JniObject.setPhoneInfo("a@b", "KR", "KO");
        JniObject.doneVideoAD();
        JniObject.golfFriendLogin(0, "");
        expectEquals("0", state("apps"), "no app before init");
        expectEquals("0", state("lang"), "the phone's language kept before init");
        expectEquals("0", state("video"), "a video-ad result before init dropped");
        expectEquals("0", state("gf"), "a friend result before init dropped");

        GameRenderer.nativeSetPaths(d.getAbsolutePath() + "/", "");
        // The seam is tested on the shell's placeholder scenes, whatever scenes the game has.
        expectEquals("ok", GameRenderer.nativeDebug("placeholders", 0, 0, ""), "placeholder scenes");
        GameRenderer.nativeInit(800, 480);
        expectEquals("1", state("apps"), "one app after init");
        expectEquals("0", state("scene"), "title scene after init");
        frames(3);
        expectEquals(Arrays.asList("setLoading false"), take(), "the third frame hides the loading indicator");

        // Languages from the phone.
        String[] codes = {"KO", "JA", "ZH", "EN", "ko", ""};
        String[] languages = {"0", "2", "3", "1", "1", "1"};
        for (int i = 0; i < codes.length; ++i) {
            JniObject.setPhoneInfo("mail@example.org", "KR", codes[i]);
            expectEquals(languages[i], state("lang"), "language of \"" + codes[i] + "\"");
        }

        // Version and diagnostics.
        JniObject.setGameVersion("2026-12-01", "1.0", false, false);
        expectEquals("0", state("debug"), "debug mode without flags");
        JniObject.setGameVersion("2026-12-02", "1.0", true, false);
        expectEquals("1", state("debug"), "debug mode with the log flag");
        expectEquals("1", state("log"), "logging on");
        JniObject.setGameVersion("2026-12-03", "1.0", false, true);
        expectEquals("2", state("debug"), "debug mode with the test flag");
        expectEquals("1.01.01.0", state("verCode"), "version codes append");
        expectEquals("2026-12-03", state("verDate"), "version date replaced");
        JniObject.setGameVersion("2026-12-04", "", false, false);

        // Every channel of the table, as game code sends it.
        send(1, new int[] {120}, null);
        send(1, new int[] {100, 50, 100, -1}, null);
        send(3, new int[0], null);
        send(4, new int[0], null);
        send(5, new int[0], "");
        send(9, new int[0], "https://store.example/golf");
        send(11, new int[0], null);
        send(12, new int[] {1}, null);
        send(14, new int[] {0, 12345}, null);
        send(15, new int[] {2}, null);
        send(16, new int[] {7}, null);
        send(17, new int[0], null);
        send(27, new int[0], null);
        send(29, new int[] {4352}, null);
        send(7, new int[] {0}, null);  // internal: a scene change, no host call
        List<String> sent = take();
        expectEquals(Arrays.asList("vibrate 120", "vibratePattern [100, 50, 100], -1", "setLoading true",
                                   "setLoading false", "setMssgProgress true, \"\"",
                                   "openWebView \"https://store.example/golf\"", "openWebView \"mail\"",
                                   "gameClose 1", "updateLeaderboards 0, 12345", "openLeaderboards 2",
                                   "updateTrophy 7", "openTrophy", "openNotice", "setAd 4352",
                                   "setLoading true"),
                     sent, "outgoing channels");
        frames(3);
        take();

        // Video ads: mode -1 alternates the providers 0, 1, 0.
        List<String> shown = new ArrayList<>();
        for (int i = 0; i < 3; ++i) {
            send(32, new int[] {-1}, null);
            expectEquals("4", state("video"), "requested");
            JniObject.openVideoAD(true);
            expectEquals("16", state("video"), "playing");
            JniObject.doneVideoAD();
            expectEquals("1", state("video"), "rewarded");
            frames(1);
            expectEquals("0", state("video"), "reward applied on the next frame");
            shown.addAll(take());
        }
        expectEquals(Arrays.asList("showTapjoyVideoAD", "showUnityVideoAD", "showTapjoyVideoAD"), shown,
                     "video-ad providers");
        JniObject.openVideoAD(false);
        expectEquals("0", state("video"), "a failed open while idle changes nothing");

        // Analytics: only missions reach the host.
        GameRenderer.nativeDebug("gatTrophy", 0, 0, "hole 1");
        expectEquals(new ArrayList<String>(), take(), "trophy-round analytics dropped");
        JniObject.setPhoneInfo("", "", "EN");
        GameRenderer.nativeDebug("gatMission", 0, 2, "start");
        expectEquals(Arrays.asList("sendGATEvent \"play mission\", \"Korea_3\", \"start\", 1"), take(),
                     "mission analytics");

        // Login: 64-bit numbers kept whole; only result 1 counts.
        JniObject.ssoAuthLogin(5L, 6L, "", 0, false);
        expectEquals("0", state("ownUserNo"), "a failed login stores nothing");
        JniObject.ssoAuthLogin(4294967301L, 7000000000000000006L, "token", 1, true);
        expectEquals("4294967301", state("ownUserNo"), "own user number");
        expectEquals("7000000000000000006", state("ssoUserNo"), "account number");
        expectEquals("1", state("newUser"), "new-user flag");

        // The friend service, request by request.
        GameRenderer.nativeDebug("check", 0, 0, "");
        JniObject.golfFriendChckRslt(0, "ok");
        expectEquals(String.valueOf(0x1000 | 1), state("gf"), "check result");
        GameRenderer.nativeDebug("login", 1, 0, "");
        JniObject.golfFriendLogin(0, "");
        expectEquals(String.valueOf(0x1000 | 2), state("gf"), "login result");
        GameRenderer.nativeDebug("myProfile", 0, 0, "");
        JniObject.golfFriendMyProfile(0, "{\"usrNo\":\"4294967301\",\"usrId\":\"me\",\"nickName\":\"Me\"}");
        expectEquals(String.valueOf(0x1000 | 4), state("gf"), "own profile result");
        String emoji = "A\uD83D\uDE00B";  // A, U+1F600, B
        GameRenderer.nativeDebug("friendListAll", 0, 0, "");
        JniObject.golfFriendFriendListAll(0, "[{\"usrNo\":\"77\",\"nickName\":\"" + emoji + "\"}]");
        expectEquals(String.valueOf(0x1000 | 6), state("gf"), "friend list result");
        expectEquals(emoji, GameRenderer.nativeDebug("nickName", 1, 0, ""), "a nickname outside the BMP");
        GameRenderer.nativeDebug("friendProfile", 1, 0, "");
        JniObject.golfFriendFriendProfile(0, "{\"usrNo\":\"77\",\"nickName\":\"" + emoji + "\"}");
        expectEquals(String.valueOf(0x1000 | 5), state("gf"), "friend profile result");
        GameRenderer.nativeDebug("friendMessage", 1, 1, "");
        JniObject.golfFriendRsltMssg(0, "");
        expectEquals(String.valueOf(0x1000 | 9), state("gf"), "message result");
        GameRenderer.nativeDebug("friendListApp", 0, 0, "");
        JniObject.golfFriendFriendListApp(0, "[]");
        expectEquals(String.valueOf(0x1000 | 7), state("gf"), "friends with the game");
        GameRenderer.nativeDebug("friendListNoApp", 0, 0, "");
        JniObject.golfFriendFriendListNoApp(1, "no list");
        expectEquals(String.valueOf(0x2000 | 8), state("gf"), "friends without the game: an error");
        GameRenderer.nativeDebug("logout", 0, 0, "");
        JniObject.golfFriendLogout(0, "");
        expectEquals(String.valueOf(0x1000 | 3), state("gf"), "logout result");
        expectEquals(Arrays.asList("golfFriend_do_check", "golfFriend_do_login true", "golfFriend_do_friendProfile 5",
                                   "golfFriend_do_friendListAll", "golfFriend_do_friendProfile 77",
                                   "golfFriend_do_mssg 77, 1, \"Me is playing the game now.\n" + emoji
                                       + " wants to play with you!\"",
                                   "golfFriend_do_friendListApp", "golfFriend_do_friendListNoApp",
                                   "golfFriend_do_logout"),
                     take(), "friend-service requests");

        // Notices, ads, server state.
        JniObject.setNotice("Open \uD83D\uDE00 today");
        expectEquals("Open \uD83D\uDE00 today", state("notice"), "notice text");
        JniObject.loadedFullAd();
        expectEquals("1", state("fullAd"), "full-screen ad ready");
        JniObject.rsltServerState(1, "ok", "https://example.org");

        // A re-created context reloads and makes no second app.
        GameRenderer.nativeOnPause();
        GameRenderer.nativeOnResume();
        GameRenderer.nativeInit(800, 480);
        expectEquals("1", state("apps"), "no second app");
        expectEquals("1", state("reloads"), "one reload");
        expectEquals("0", state("scene"), "same scene");
        frames(3);
        take();

        // Closing: the host's callback ends the loop.
        JniObject.gameCloseCallback();
        expectEquals("1", state("ended"), "the director ended");
        frames(2);
        expectEquals(new ArrayList<String>(), take(), "no frame after the end");
        GameRenderer.nativeShutdown();

        System.out.println("JNI seam: " + checks + " checks passed");
    }
}
