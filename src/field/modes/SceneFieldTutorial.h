#pragma once
// The tutorial round (scene id 3): one practice hole on which the caddie's speech frame shows 64
// numbered lines; between them the controls are demonstrated with a hand pointer and four practice
// shots are checked (a drive, an iron shot, a wedge shot, a putt), each repeated until it succeeds.
// It plays on a profile of its own so nothing of the player's progress is spent; the first
// completion pays a reward to the player's profile. Saving always writes the player's profile.
//
// Units as the round's: field pixels, metres for the targets, seconds. Frame thread only.

#include "core/TextTable.h"
#include "data/GameData.h"
#include "field/SceneField.h"

class SceneFieldTutorial : public SceneField {
  public:
    // Run states: bit 0 the player has control, bit 0x100 a failed test waits for a tap.
    enum : int {
        RUN_EXPLAIN = 0,
        RUN_PRACTICE = 1,  // press the view-range button
        RUN_DISTANCE = 3,
        RUN_PUTT = 5,
        RUN_ANGLE = 9,
        RUN_FAILED = 0x100,
        RUN_REWARD = 8192,
    };
    // Events of nextTutorial.
    enum : int {
        EVENT_TAP = 0,
        EVENT_COIN_TIME = 16,
        EVENT_SPIN_TIME = 32,
        EVENT_FAILURE = 256,
        EVENT_SUCCESS = 4096,
    };
    static constexpr int CNT_LINE = 64;
    static constexpr int TUTORIAL_BIT_ROUND = GameData::TUTORIAL_BIT_ROUND;
    static constexpr int TAG_HAND = 99;
    static constexpr int MAIL_REWARD = 2;
    static constexpr int REWARD_KIND = 8, REWARD_ID = 1, REWARD_COUNT = 3;  // three mulligans

    SceneFieldTutorial();
    ~SceneFieldTutorial() override;

    // ---- profiles ----
    void setSceneData(int* data, int count) override;
    void initSceneData() override;
    void initData() override;
    bool loadGameData() override;
    bool saveGameData(bool upload) override;
    void goMain(bool missionSelect) override;
    GameData* getGameData() override { return &mTutorialData; }
    GameData* getRealGameData() const { return mRealData; }

    // ---- the practice hole ----
    int getHoleIndex(int) override { return HOLE_TUTORIAL; }
    void createUI() override;
    void initHoleState() override;
    void initStateSetEachScene() override;
    void setBallState(int s, bool withEntry) override;
    int actSceneEachBase() override;
    void actBallStop(double& t) override;
    void actSceneStateFlyOBEnd() override;
    void stepB2DWorld(float k) override;
    void setRateValueShot(bool withType) override;
    bool isProcessStateSwing() override { return !isTutorialExhibition(); }
    void checkResult(bool, bool) override {}
    bool checkResult(HoleResult*, bool, bool) override { return false; }
    bool chkOpenRoulette(int) override { return false; }
    void keyBackClickedInField() override;

    // ---- touches ----
    bool chckCoinTimeOnTouch() override;
    void touchDown(TOUCH_DATA& data) override;
    bool onTouchEventInField(TOUCH_DATA& data) override;
    using SceneField::onTouchEventInField;
    eng::Node* callbackTouchDown(eng::Node* node, int group, int multi, float rx, float ry) override;
    void endControlClub() override;
    void callbackPopup(int kind, int event, int value, int extra1, int extra2) override;
    void getCenterPinchZoom(float& x, float& y) override;

    // ---- the tutorial's own steps ----
    void nextTutorial() { nextTutorial(EVENT_TAP); }
    void nextTutorial(int event);
    void actiontutorial();
    void setStateTutorialRun(int s) { mRunState = s; }
    bool isTutorialExhibition() const { return mRunState == RUN_EXPLAIN; }
    void setPosTutorialShot(float x, int lie);
    void initTutorialShot();
    void setHandTouchDown(float x, float y, float seconds, bool ui);
    void setHandTouchSprite(eng::Node* node, bool show, float seconds);
    void actSpinTime(bool left);
    void actionShotCtrl_ama();
    void actionShotCtrl_pro();
    void highlightSpriteTutorial(eng::Node* node);

    // ---- inspection ----
    int getStep() const { return mStep; }
    int getRunState() const { return mRunState; }
    int getTargetMin() const { return mTargetMin; }
    int getTargetMax() const { return mTargetMax; }
    eng::Node* getHand() const { return mHand; }
    bool isSpeechShown() const;
    const char* getSpeechText() const { return mSpeech.getChars(); }
    bool isRewardPaid() const { return mRewardPaid; }
    // Lines shown and tests judged since the scene was made.
    int getCntLineShown() const { return mCntLineShown; }
    int getCntTestPassed() const { return mCntTestPassed; }
    int getCntTestFailed() const { return mCntTestFailed; }
    // The speech of a line (language 0 Korean, 1 English, 2 Japanese, 3 traditional Chinese) and
    // the failure line of a distance test (min == max: "this far or farther") or of the putt.
    static const char* getLine(int language, int step);
    // The lines and the failure lines, for the check that walks every text table.
    static TEXT_TABLE_LIST_ getTextTables();
    static void getFailureLine(JString& out, int language, bool putt, int targetMin, int targetMax);

    static constexpr int HOLE_TUTORIAL = 18;  // the course's tutorial layout

  private:
    void showSpeech(const char* text);
    void leaveStep(int oldStep);
    void moveHandUpDown();
    void applyDemoZoom();
    float targetPower() const;

    GameData mTutorialData;
    GameData* mRealData = nullptr;  // not owned
    int mStep = -1;
    int mRunState = RUN_EXPLAIN;
    int mTargetMin = 0, mTargetMax = 0;
    eng::Node* mHand = nullptr;  // borrowed (bottom HUD layer)
    JString mSpeech;
    float mHandLastY = 0.f;
    bool mHandDown = true;
    float mDemoTouchY = 0.f;
    int mCntLineShown = 0, mCntTestPassed = 0, mCntTestFailed = 0;
    float mSpinSoundTimer = 0.f;

    bool mRewardPaid = false;  // cleared at each hole start
    float mHintTimer = 0.f;    // seconds of the hand's current gesture
    float mDemoZoom = 600.f;   // the demonstrated pinch's finger distance
    bool mDemoZoomUp = false;
};
