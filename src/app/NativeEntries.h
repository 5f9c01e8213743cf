#pragma once

#include <cstdint>

// The native entries the host calls, in C++ types. The JNI exports
// (Java_com_quillmoth_jni_JniObject_<method>, golfcore_jni only) convert their Java arguments and
// call these; the desktop host calls them directly, so both hosts run one path. Texts are UTF-8,
// borrowed for the call (the game copies what it keeps); null reads as "". setPhoneInfo and
// setGameVersion only set process-wide values and are kept at any time; everything else before
// the first nativeInit, or without a current scene, is dropped. Frame thread only.
class NativeEntries {
  public:
    // The renderer's native-init entry (surface size in pixels). First call: frame size, GameApp,
    // launch. Later calls mean the GL context was re-created: shaders and textures are reloaded
    // and nothing else happens. Returns true when this call launched the game.
    static bool nativeInit(int width, int height);
    // One frame of the engine (the renderer's draw callback), dt in seconds (<= 0: 1/60).
    static void nativeRender(float dt);
    // Background and foreground events of the activity.
    static void nativeOnPause();
    static void nativeOnResume();
    // Ends the run: the GameApp (and with it the scene manager) is destroyed.
    static void nativeShutdown();

    static void setPhoneInfo(const char* email, const char* nation, const char* lang);
    static void setGameVersion(const char* verDate, const char* verCode, bool log, bool testMode);
    static void gameCloseCallback();
    static void golfFriendChckRslt(int result, const char* data);
    static void golfFriendLogin(int result, const char* data);
    static void golfFriendLogout(int result, const char* data);
    static void golfFriendMyProfile(int result, const char* json);
    static void golfFriendFriendProfile(int result, const char* json);
    static void golfFriendFriendListAll(int result, const char* json);
    static void golfFriendFriendListApp(int result, const char* json);
    static void golfFriendFriendListNoApp(int result, const char* json);
    static void golfFriendRsltMssg(int result, const char* data);
    static void ssoAuthLogin(int64_t friendUserNo, int64_t accountUserNo, const char* token, int result,
                             bool newUser);
    static void rsltServerState(int state, const char* message, const char* url);
    static void setNotice(const char* notice);
    static void loadedFullAd();
    static void openVideoAD(bool opened);
    static void doneVideoAD();

    // Reloads done for re-created GL contexts since start.
    static int getContextReloads();

    // Development hook: sends one host message as game code would (GameUtil::setHandlerMessage).
    static void sendHostMessage(int channel, const int* values, int count, const char* text);
};
