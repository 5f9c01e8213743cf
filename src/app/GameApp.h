#pragma once

#include <cstdint>

class SceneManager;

// The application entry object: made once by the renderer's native-init entry, lives for the
// process. Creates the scene manager on launch and passes the background/foreground events and
// every host result on to it. Frame thread only.
class GameApp {
  public:
    // The one instance (borrowed; null before the first native init).
    static GameApp* getInstance();
    // How many GameApp objects this process has made (one per run; a lost context makes none).
    static int getCreatedCount();

    GameApp();
    ~GameApp();

    // Launch: the scene manager, the title scene. True on success.
    bool applicationDidFinishLaunching();
    // Pauses music and effects, then the scene manager (which saves on the current scene's rules).
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    // After a lost GL context: the sprite factory's gray program and memory textures.
    static void reloadSpriteDatas();

    SceneManager* getSceneManager() const { return mSceneManager; }

    // ---- the native entries' roles ----
    // Process-wide values only, so they are kept even before the first native init (a host may
    // send them first); the options file read by the title then overrides the language.
    // Stores the texts and picks the display language from the phone's code.
    static void setPhoneInfo(const char* email, const char* nation, const char* lang);
    // Version texts and the diagnostics flags (debug mode 0, 1 or 2).
    static void setGameVersion(const char* verDate, const char* verCode, bool log, bool testMode);
    // The rest is dropped without a scene manager or a current scene.
    void gameCloseCallback();
    void golfFriend_chk(int result, const char* data);
    void golfFriend_login(int result, const char* data);
    void golfFriend_logout(int result, const char* data);
    void golfFriend_myProfile(int result, const char* json);
    void golfFriend_friendProfile(int result, const char* json);
    void golfFriend_friendListAll(int result, const char* json);
    void golfFriend_friendListApp(int result, const char* json);
    void golfFriend_friendListNoApp(int result, const char* json);
    void golfFriend_rsltMssg(int result, const char* data);
    void sso_AuthLogin(int64_t friendUserNo, int64_t accountUserNo, const char* token, int result,
                       bool newUser);
    void rsltServerState(int state, const char* message, const char* url);
    void setNotice(const char* notice);
    void loadedFullAd();
    void openVideoAD(bool opened);
    void doneVideoAD();

  private:
    static void installScenePopups();
    SceneManager* mSceneManager = nullptr;  // owned
};
