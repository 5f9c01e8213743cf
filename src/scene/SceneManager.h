#pragma once

#include <cstdint>

#include "scene/Callback.h"
#include "scene/HostCall.h"

class BaseLayer;
class SceneBase;

namespace eng {
class Scene;
}

// Owns the engine's one root scene and the five scene objects (created on first use, kept for
// the run), switches between them synchronously inside the frame that asked, and forwards pause,
// resume and host results to the current scene. It is also the receiver of the message channel:
// each channel becomes one host call handed to the process-wide HostBridge. Frame thread only.
class SceneManager : public Callback {
  public:
    enum : int {
        SCENE_LOGO = 0,
        SCENE_WORLDMAP = 1,
        SCENE_FIELD = 2,
        SCENE_TUTORIAL = 3,
        SCENE_FIELD_AI = 4
    };
    static constexpr int SCENE_COUNT = 5;

    // Makes the scene object for `id` (owned by the manager). Tests install their own.
    using SceneCreator = SceneBase* (*)(int id);
    static void setSceneCreator(SceneCreator creator);  // null restores the game's scenes

    // The one manager (borrowed; null before GameApp made it or after it was destroyed).
    static SceneManager* getInstance();

    static int sVideoADMode;      // -2 random, -1 alternate, 0/1 a provider
    static int sVideoADProvider;  // provider of the last request, -1 none yet
    static int sChangingSceneID;  // id being switched to, -1 none
    static bool sIsChangingScene;

    // Back to the values of a fresh process: screen geometry, clip stack, the scene base's and the
    // manager's process-wide state (a new run in the same process: tests, the JVM host).
    static void resetRunStatics();

    SceneManager();
    ~SceneManager() override;

    // Starts the game: screen fit, root scene, shared data, the title scene.
    void initScenes();
    void createScene(int id, int* data, int count);
    void changeScene(int* data, int count);
    void changeScene(int id);
    void removeRsrcs(int id);
    bool checkCurrentScene() const;
    void pause();
    void resume();
    void closeGame();
    void loadGameDataFile();
    void loadOptionData();
    void loadFriendListFile();

    // Host results, forwarded to the current scene (dropped without one).
    void golfFriend_chk(int result, const char* text);
    void golfFriend_login(int result, const char* text);
    void golfFriend_logout(int result, const char* text);
    void golfFriend_myProfile(int result, const char* text);
    void golfFriend_friendProfile(int result, const char* text);
    void golfFriend_friendListAll(int result, const char* text);
    void golfFriend_friendListApp(int result, const char* text);
    void golfFriend_friendListNoApp(int result, const char* text);
    void golfFriend_rsltMssg(int result, const char* text);
    void sso_AuthLogin(int64_t friendUserNo, int64_t accountUserNo, const char* token, int result,
                       bool newUser);
    void rsltServerState(int state, const char* message, const char* url);
    void setNotice(const char* text);
    void loadedFullAd();
    void stopLoadingDone();
    void openVideoAD(bool opened);
    void doneVideoAD();
    void showVideoAD(int mode, bool retry);

    void callback(int channel, int* values, int count, void* text) override;

    // Re-uploads what a lost GL context took (memory textures, the gray program).
    void reloadSpriteDatas();

    int getCurrentSceneID() const { return mCurrentID; }
    SceneBase* getScene(int id) const;
    SceneBase* getCurrentScene() const { return getScene(mCurrentID); }
    BaseLayer* getCurrentLayer() const { return mLayer; }
    eng::Scene* getRootScene() const { return mRootScene; }

  private:
    void hostCall(int channel, int* values, int count, void* text);

    eng::Scene* mRootScene = nullptr;  // retained for the run
    BaseLayer* mLayer = nullptr;       // borrowed: the root scene owns it
    SceneBase* mScenes[SCENE_COUNT] = {};
    int mCurrentID = -1;
    // Reused by every host call (its strings and argument list keep their room), so that a call
    // in a frame allocates nothing; a call made while the bridge handles one takes its own.
    HostCall mHostCall;
    bool mHostCallBusy = false;
};
