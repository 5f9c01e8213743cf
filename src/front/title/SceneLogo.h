#pragma once

#include <cstdint>

#include "scene/SceneBase.h"
#include "sprite/JSprite.h"

namespace eng {
class Node;
}
class JSprite;

// Scene 0, the title: the logo sequence, the language choice, the save and version checks, the
// friend-service and account login through the host, the friend list (waited for at most 5 s),
// the preloading of every sound effect and the touch prompt that leads to the world map.
// Frame thread only; every node belongs to the scene graph.
class SceneLogo : public SceneBase {
  public:
    enum State : int {
        STATE_LOGO_FADE = 1,
        STATE_CHECK = 3,
        STATE_UPDATE = 4,
        STATE_LOGO1 = 6,
        STATE_LOGO23 = 7,
        STATE_TITLE = 8,
        STATE_POPUPS = 11,
        STATE_LOGIN_START = 16,
        STATE_LOGIN = 17,
        STATE_LOGIN_FAILED = 18,
        STATE_MYPROFILE = 19,
        STATE_AUTH = 20,
        STATE_AUTH_REFUSED = 22,
        STATE_LOGGED_IN = 23,
        STATE_DATA_CHECK = 24,
        STATE_FRIEND_LIST = 25,
        STATE_LOADING = 26,
        STATE_WAIT_PROMPT = 28,
        STATE_TOUCH_START = 29,
    };
    // Touch groups.
    enum : int {
        GROUP_BUTTON = 0,
        GROUP_LANG_FLAG = 0x100,  // OR language
        GROUP_LANG_OK = 0x1F0,
    };
    // Version-check results.
    enum : int { VERSION_NONE = -1, VERSION_WAIT = 0, VERSION_OK = 1, VERSION_UPDATE = 2 };
    static constexpr int LANG_COUNT = 4;
    static constexpr float FRIEND_LIST_LIMIT = 5.f;  // seconds
    static const char* STORE_PAGE;

    // Process-wide values of the title (kept across a re-entry).
    static int sVersionResult;
    static int sLangChosen;  // language selected in the popup, -1 none
    static int sLangPopTxt;  // language whose generic-popup text sheet is loaded, -1 none
    static int sLoginTries;
    static bool sLoginSent;

    SceneLogo();
    ~SceneLogo() override;

    void init(eng::Scene* scene) override;
    void laodSpriteFrames() override;
    void loadResources() override;
    void unloadResources() override;
    void actionScene() override;
    void onTouchEvent(TOUCH_DATA& data) override;
    void touchUp(TOUCH_DATA& data) override;
    void applyKeyUp(int key) override;
    void chkChangeScene() override;
    void callbackPopup(int kind, int event, int value, int extra1, int extra2) override;
    void sso_AuthLogin(int64_t friendUserNo, int64_t accountUserNo, const char* token, int result,
                       bool newUser) override;
    void chkVersionDone(int result) override;
    // Every state change makes the new state's first frame run its entry.
    void setStateForce(int s, int sub, bool force) override;
    // The title holds no loaded profile: it never writes game.sav.
    bool saveGameData(bool) override { return false; }

    eng::Node* callbackTouchDown(eng::Node* node, int group, int multi, float rx, float ry) override;
    eng::Node* callbackTouchMove(eng::Node* node, int group, int multi, float rx, float ry) override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multi, float rx, float ry) override;

    void goMain();
    void setLoadingMssg(const char* text, bool spinner);
    void openLangPop();
    void closeLangPop();
    bool isOpenLangPop() const;
    void selectLangPop(int lang);
    void setLanguage();
    void tryGFLogin(bool preload);
    void tryGFMyProFile();
    void tryAuthLogin();
    void failedLogin(int result);
    void tryGetDataServer();
    void tryGFFriendList();
    void createFramePopTxts();
    void clearFramePopTxts();

    // Inspection (tests, the journey autoplay).
    eng::Node* getLangFlag() const { return mSpriteLangFlag; }
    eng::Node* getLangPopFlag(int lang) const {
        return lang >= 0 && lang < LANG_COUNT ? mSpriteLangPopFlags[lang] : nullptr;
    }
    eng::Node* getLangPopOK() const { return mSpriteLangPopOK; }
    eng::Node* getLangPop() const { return mSpriteLangPop; }
    eng::Node* getLoginButton() const { return mSpriteBtnLogin; }
    eng::Node* getStartButton() const { return mSpriteBtnStart; }
    eng::Node* getTouchPrompt() const { return mSpriteTouchStart; }
    eng::Node* getLoadingText() const { return mSpriteLoadingText; }
    eng::Node* getLogo(int i) const { return i >= 0 && i < 3 ? mSpriteLogos[i] : nullptr; }
    eng::Node* getTitlePicture() const { return mSpriteTitle; }
    bool isGoMain() const { return mIsGoMain; }
    // Frame of the language control's flag (the language it shows).
    int getLangFlagFrame() const;

  private:
    void initTitleData();
    void createLangControl();
    void createLangPop();
    void actSpinner();
    void popInButton(eng::Node* node);
    void preload(int upTo) { preloadSND(upTo); }
    void actStateCheck();
    void actStateTitle();
    void actStateLogin();
    void actStateMyProfile();
    void actStateFriendList();
    void applyAuth(int64_t friendUserNo, int64_t accountUserNo, int result, bool newUser);

    eng::Node* mSpriteLogos[3] = {};
    eng::Node* mSpriteTitle = nullptr;
    eng::Node* mSpriteLoadingBar = nullptr;
    eng::Node* mSpriteSpinner = nullptr;
    eng::Node* mSpriteLoadingText = nullptr;
    eng::Node* mSpriteVersion = nullptr;
    eng::Node* mSpriteBtnLogin = nullptr;
    eng::Node* mSpriteBtnLoginPic = nullptr;
    eng::Node* mSpriteLangText = nullptr;
    JSprite* mSpriteLangFlag = nullptr;
    eng::Node* mSpriteLangPop = nullptr;
    eng::Node* mSpriteLangPopText = nullptr;
    eng::Node* mSpriteLangPopFlags[LANG_COUNT] = {};
    eng::Node* mSpriteLangPopSelect = nullptr;
    eng::Node* mSpriteLangPopOK = nullptr;
    eng::Node* mSpriteTitleText = nullptr;
    eng::Node* mSpriteBtnStart = nullptr;
    eng::Node* mSpriteTouchStart = nullptr;
    double mTimeSpinner = 0.0;
    bool mIsTitleMade = false;
    bool mIsTitleShown = false;
    bool mIsGoMain = false;
    bool mIsStateEntered = false;  // the current state's first frame has run
    // An account login answered before the scene reached state 20 (a host may answer early).
    bool mHasAuth = false;
    int64_t mAuthFriendNo = 0, mAuthAccountNo = 0;
    int mAuthResult = 0;
    bool mAuthNewUser = false;
};
