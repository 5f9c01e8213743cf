#pragma once

#include <cstdint>
#include <vector>

#include "core/JString.h"
#include "data/NetworkManager.h"
#include "scene/PopupOwner.h"
#include "scene/Scene.h"
#include "screen/SpriteCallback.h"
#include "screen/TouchQueue.h"
#include "sprite/CallbackSpriteTouch.h"
#include "sprite/SpriteTouchManager.h"

class BaseLayer;
class Callback;
class GameData;
struct GF_PROFILE_;

namespace eng {
class Node;
class Scene;
class Sprite;
class Touch;
}  // namespace eng

// The two-level state machine's values. A scene reads them as its own members; a scene that runs
// several machines at once (the match round: one per participant) keeps a block for each other
// machine and re-points SceneBase::mCurState at the one it acts on.
struct SceneState {
    int mState = 0, mSubState = 0, mOldState = 0, mOldSubState = 0;
    double mTimeSubState = 0.0;  // seconds in the sub-state
};

// Base of every game scene: the two-level state machine, the touch queue, music, loading and
// unloading hooks, saving, closing, the scene-change request, the friend service and the server
// hooks. Owns the run's one GameData (sGameData). Frame thread only.
//
// States are bit flags; the base reserves STATE_CHANGE_SCENE and STATE_CLOSE.
class SceneBase : public Scene,
                  public PopupOwner,
                  public CallbackSpriteTouch,
                  public SpriteCallback,
                  public NetworkManager,
                  protected TouchQueue::Owner,
                  protected SceneState {
  public:
    enum : int {
        STATE_CHANGE_SCENE = 0x40000000,
        STATE_CLOSE = static_cast<int>(0x80000000u),
    };
    // Friend-service request codes (mGFState) and result bits.
    enum : int {
        GF_CHECK = 1,
        GF_LOGIN = 2,
        GF_LOGOUT = 3,
        GF_MYPROFILE = 4,
        GF_FRIENDPROFILE = 5,
        GF_FRIENDLIST_ALL = 6,
        GF_FRIENDLIST_APP = 7,
        GF_FRIENDLIST_NOAPP = 8,
        GF_MSSG = 9,
        GF_RSLT_OK = 0x1000,
        GF_RSLT_ERROR = 0x2000,
        GF_ERROR_NOT_LOGGED_IN = 99999,
    };
    // Video-ad states (mStateVideoAD).
    enum : int {
        VIDEO_AD_IDLE = 0,
        VIDEO_AD_REWARDED = 1,
        VIDEO_AD_FAILED = 2,
        VIDEO_AD_REQUESTED = 4,
        VIDEO_AD_RETRYING = 8,
        VIDEO_AD_PLAYING = 16,
    };
    static constexpr int SCENE_CHANGE_SIZE = 7;
    static constexpr int SOUND_EFFECT_COUNT = 90;
    static constexpr int64_t SCENE_FRAME_WRAP = 10000000000LL;
    static constexpr int64_t PAUSE_SAVE_INTERVAL_MS = 10000;
    static constexpr int VIDEO_AD_REWARD_COINS = 200;

    // ---- process-wide ----
    static GameData* sGameData;  // owned by the run; made by initStaticDatas
    static int64_t SCENE_FRAME;
    static int64_t SCENE_FRAME_RESUME;
    static double mGamePlayTime;  // seconds
    static bool mIsStartBGM;
    static int mSendMail;
    static int mGFState;
    static JString mStrGFRslt;
    static int mStateVideoAD;
    static int mTimeTryVideoAD;
    static bool mIsLoadedFullAd;
    static JString EMAIL;
    static JString NATION;
    static JString LANG;
    static JString GAME_VER_DATE;
    static JString GAME_VER_CODE;
    static int DEBUG_MODE;  // 0 normal, 1 debug log, 2 debug log and test unlocks
    static JString NOTICE;
    static int mSaveTransferState;
    static bool mIsUploadSave;  // the save is marked for upload

    SceneBase();
    ~SceneBase() override;

    // ---- Scene (driven by the root layer) ----
    // The base actionScene (every scene's actionScene calls it first, once per frame): nothing
    // while the state is 0; else the video-ad result, the elapsed time, the queued touches, the
    // step of the shared popups this scene opened (through ScenePopups: scenes do
    // not step them again) and the music start.
    void init(eng::Scene* scene) override;  // the base builds a black root layer
    bool isLoadDone() override;
    void actionScene() override;
    void drawScene() override {}
    void keyBackClicked() override { applyKeyUp(0); }
    void keyMenuClicked() override { applyKeyUp(1); }
    void ccTouchesBegan(const std::vector<eng::Touch*>& touches) override;
    void ccTouchesMoved(const std::vector<eng::Touch*>& touches) override;
    void ccTouchesEnded(const std::vector<eng::Touch*>& touches) override;

    // ---- loading, touch and scene hooks ----
    virtual bool isLoadAll() { return true; }
    virtual bool isShowScene() { return isLoadAll() && mIsLoadingDone; }
    virtual void initTouchDatas(bool release);
    virtual void initTouchData(int) {}
    virtual void initPinchZoomData() { mTouches.clearPinch(); }
    virtual void initDoubleTouchData() { mTouches.clearDoubleTapTimes(); }
    virtual bool onTouchEvent(int action, const std::vector<eng::Touch*>& touches);
    virtual bool onTouchEvent(int action, eng::Touch* touch);
    // Raw hook before queuing (x, y in design points); true consumes the event.
    virtual bool onTouchEvent(int action, int touch, float x, float y);
    virtual bool onPinchZoom(int, int, float, float, float, float, float, float, float) { return false; }
    virtual void onTouchEvent(TOUCH_DATA& data);
    virtual void setTouchEvent(int action, int touch, float x, float y) {
        mTouches.push(action, touch, x, y);
    }
    virtual void applyKeyUp(int) {}
    virtual void touchDown(TOUCH_DATA&) {}
    virtual void touchMove(TOUCH_DATA&) {}
    virtual void touchUp(TOUCH_DATA&) {}
    virtual void touchPinchZoom(float) {}
    // Programmatic pinch with the synthetic touches 10 and 11 (design points).
    virtual void setPinchZoom(float width);
    virtual void setPinchZoom(float x0, float y0, float x1, float y1);
    virtual void pinchZoom(float width);
    virtual void pinchZoom(float x0, float y0, float x1, float y1);
    virtual void endPinchZoom();
    virtual bool isApplyIOEvent() { return mTimeElapsed > 1.0; }
    virtual void setPinchZoom(bool on) { mTouches.setPinch(on); }
    virtual bool isPinchZoom() { return mTouches.isPinch(); }
    virtual void getCenterPinchZoom(float& x, float& y);

    virtual void setSceneData(int*, int) {}
    virtual void initScene();
    virtual void initData();
    virtual void createBaseLayer(eng::Scene* scene, int argb);
    virtual void laodSpriteFrames() {}
    virtual void loadResources() { mIsLoadingDone = false; }
    virtual void unloadResources();
    virtual void removeTexturesNFrames(const char* const* names, int count);
    virtual void setLoadData() {}
    virtual void setSaveData() {}
    virtual int getSceneID() { return mSceneID; }
    virtual BaseLayer* getLayer() { return mLayer; }
    virtual void pause();
    virtual void resume();
    virtual void startBGM() { startBGM(mBGMID); }
    virtual void startBGM(int id);
    virtual void stopBGM();
    virtual void pauseBGM();
    virtual void resumeBGM();

    // ---- state machine ----
    virtual bool isState(int s) { return matches(mCurState->mState, s); }
    virtual bool isSubState(int s) { return matches(mCurState->mSubState, s); }
    virtual bool isOldState(int s) { return matches(mCurState->mOldState, s); }
    virtual bool isOldSubState(int s) { return matches(mCurState->mOldSubState, s); }
    virtual void initState();
    virtual void setState(int s, int sub) { setStateForce(s, sub, false); }
    virtual void setState(int s) { setState(s, 0); }
    // With `force`, a change to the current state is ignored.
    virtual void setStateForce(int s, int sub, bool force);
    virtual void setSubState(int sub);
    virtual void backOldState() { setState(mCurState->mOldState, mCurState->mOldSubState); }
    int getState() const { return mCurState->mState; }
    int getSubState() const { return mCurState->mSubState; }
    double getSubStateTime() const { return mCurState->mTimeSubState; }

    // ---- scene change ----
    // Stores the target, enters STATE_CHANGE_SCENE, stops the sound and sends channel 7; the
    // scene manager switches inside that call. Reached through chkChangeScene only.
    virtual void changeScene(int id);
    virtual bool isChangeScene() { return mSceneChange[0] >= 0; }
    // A scene's request: target id and up to six parameters, carried out after this frame's drawing.
    void requestChangeScene(int id, const int* params = nullptr, int count = 0);
    const int* getSceneChangeData() const { return mSceneChange; }

    virtual void onTouchs();
    virtual void onTouch(TOUCH_DATA& data);
    void callbackPopup(int, int, int, int, int) override {}
    // Sprite touches of the scene's touch manager; the base accepts none.
    eng::Node* callbackTouchDown(eng::Node*, int, int, float, float) override { return nullptr; }
    eng::Node* callbackTouchMove(eng::Node*, int, int, float, float) override { return nullptr; }
    eng::Node* callbackTouchUp(eng::Node*, int, int, float, float) override { return nullptr; }
    SpriteTouchManager& getSpriteTouchManager() { return mSpriteTouch; }
    virtual void chkChangeScene();
    void callback_update(eng::Node* node, float duration, int flag) override;
    void callback_draw(eng::Node*, int) override {}
    virtual void pauseParticles() {}
    virtual void resumeParticles() {}

    // ---- saving and closing ----
    // Writes game.sav. False when the I/O layer refused, the write failed, or no profile has been
    // loaded yet this run (a new profile must never replace the player's file).
    virtual bool saveGameData(bool upload);
    virtual bool loadGameData();
    virtual void openPopCloseGame(bool);
    virtual void closeGame(bool save);
    virtual void setDia(int) {}
    virtual void setCoins(int) {}
    virtual void setSendMailOpenPop(int value) { mSendMail = value | 0x10000; }
    virtual bool chkOpenGetItemPop();
    virtual bool chkTicketTime();
    virtual void setTicketUI() {}
    virtual void setTicketTimeUI(eng::Node* node);
    virtual void setTutorialHand(eng::Node* sprite, bool show, float x, float y, bool animate,
                                 bool horizontal, float rotation, bool flipX, bool flipY);
    virtual void setTutorialSelSprite(eng::Node* node, bool on);
    virtual bool chkOptionFile();

    // ---- friend service requests and results ----
    virtual void golfFriend_do_chk();
    virtual void golfFriend_do_login(bool on);
    virtual void golfFriend_do_logout();
    virtual void golfFriend_do_myProfile();
    virtual void golfFriend_do_friendProfile(int index);
    virtual void golfFriend_do_friendListAll();
    virtual void golfFriend_do_friendListApp();
    virtual void golfFriend_do_friendListNoApp();
    virtual void golfFriend_do_mssg(int type, int index);
    virtual void golfFriend_chk(int error, const char* text);
    virtual void golfFriend_login(int error, const char* text);
    virtual void golfFriend_logout(int error, const char* text);
    virtual void golfFriend_myProfile(int error, const char* text);
    virtual void golfFriend_friendProfile(int error, const char* text);
    virtual void golfFriend_friendListAll(int error, const char* text);
    virtual void golfFriend_friendListApp(int error, const char* text);
    virtual void golfFriend_friendListNoApp(int error, const char* text);
    virtual void golfFriend_rsltMssg(int error, const char* text);
    virtual bool setGF_myProfile(const char* json);
    virtual bool setGF_profile(GF_PROFILE_* profile, const char* json);
    virtual void setGF_friendList(const char* json);
    virtual void setGF_firendProfile(const char* json);

    // Login numbers are taken only when `result` is 1.
    virtual void sso_AuthLogin(int64_t friendUserNo, int64_t accountUserNo, const char* token, int result,
                               bool newUser);
    virtual void rsltServerState(int, const char*, const char*) {}
    virtual void setNotice(const char* text) { NOTICE.setString(text); }
    virtual void loadedFullAd() { mIsLoadedFullAd = true; }
    virtual void stopLoadingDone() {}
    virtual void sendGATEvent_mission(int course, int mission, const char* label);
    virtual void sendGATEvent_trophyround(int course, const char* label);

    // Server completion hooks (no network: requests complete at once).
    virtual void chkVersionDone(int) {}
    virtual void receiveDoneGiftDatas(int) {}
    virtual void receiveDoneRankDatas(int, int) {}
    virtual void receiveDoneInviteDatas() {}
    virtual void updateUserData() {}
    // Reports of GameData (NetworkManager): no server exists, so nothing is sent.
    void changeItemLog(const CHG_ITEM_LOG_&) override {}
    void missionLog(int, int, int) override {}
    bool chkDiaSubtraction(int) override { return true; }
    virtual void doDiaSubtraction() {}
    void updateBaseData() override {}

    // ---- non-virtual services ----
    // Once per run: the shared GameData as a new profile.
    static void initStaticDatas();
    static void releaseStaticDatas();
    // The process-wide members back to their initial values (GameData excepted).
    static void resetStatics();
    void setCallbackSceneManager(Callback* manager) { mSceneManager = manager; }
    bool chkLoadingDone();
    bool chkActionScene() { return chkLoadingDone(); }
    // Engine touch location (view pixels, y down) -> design points.
    static void getTouchPoint(eng::Touch* touch, float& x, float& y);
    static void viewToDesign(float viewX, float viewY, float& x, float& y);
    bool isOnPinchZoom() { return mTouches.isOnPinch(); }
    float getDstPinchZoom() { return mTouches.takePinchDistance(); }
    void touchUPPinchZoom(int index) { mTouches.releasePinchTouch(index); }
    void setDBTouch(bool on) { mTouches.setDoubleTap(on); }
    void setMultiTouch(bool on) { mTouches.setMultiTouch(on); }
    bool isDBTouchDown() const { return mTouches.isDBTouchDown(); }
    bool isDBTouchUp() const { return mTouches.isDBTouchUp(); }
    int64_t getTimeTouchTab() const { return mTouches.getTapDuration(); }
    TouchQueue& getTouchQueue() { return mTouches; }
    bool preloadSND(int n);
    void preloadSNDAll();
    static bool isGFState(int s) { return matches(mGFState, s); }
    static bool isGFStateAnyRslt() { return (mGFState & 0xff000) != 0; }
    static void setGFState(int code, int error);
    static void initGFDatas();
    bool chkGolfFriend_login(int code);
    static void setStrGFRslt(const char* text) { mStrGFRslt.setString(text); }
    static void setFriendInviteList_file(const uint8_t* data, int size);
    bool saveFriendInviteList();
    void openPopupServerFail(int seconds);
    static void setStateVideoAD(int state);
    void chkGameVersion() { chkVersionDone(1); }
    void downloadRankingData(bool) { receiveDoneRankDatas(0, 0); }
    void downloadGiftData() { receiveDoneGiftDatas(0); }
    void uploadRankingData(float metres);
    bool uploadGiftFriend() { return true; }
    bool downloadSvaeFile();
    bool uploadSvaeFile();
    // True once game.sav has been loaded (or found absent) into the profile this run.
    static bool isGameDataLoaded();

    double getElapsedTime() const { return mTimeElapsed; }
    bool isPaused() const { return mIsPause; }

  protected:
    bool onRawTouch(int action, int touch, float x, float y) override {
        return onTouchEvent(action, touch, x, y);
    }
    static bool matches(int value, int s) { return value == s || (s != 0 && (value & s) == s); }
    // Sends a message through the scene manager's channel.
    void sendMessage(int channel, int* values, int count, void* text);
    void changeScene();

    int mSceneID = -1;
    BaseLayer* mLayer = nullptr;  // borrowed: the engine scene owns it
    Callback* mSceneManager = nullptr;
    // The block the state machine acts on: the scene's own (the inherited members) unless the
    // scene re-points it; never null.
    SceneState* mCurState = this;
    double mTimeElapsed = 0.0;
    int64_t mTimePauseResume = 0;
    int64_t mTimeResume = 0;
    bool mIsLoadingDone = false;
    bool mIsPause = false;
    bool mIsBGMPending = false;
    int mSceneChange[SCENE_CHANGE_SIZE];
    int mBGMID = -1;
    int mCntPreloadSND = 0;
    TouchQueue mTouches;
    SpriteTouchManager mSpriteTouch;

  private:
    static int sLastBGMID;
};
