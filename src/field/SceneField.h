#pragma once
// The round scene (scene id 2): a course played hole by hole. One state at a time (bit codes
// below), each with an entry action (setBallState(s, true)) and a per-frame action, dispatched
// by actionScene in a fixed order. The scene owns the physics world and is its contact listener.
// Nearly all round state is static: there is only one round at a time.
//
// Units: field-layer pixels (20 to the metre) for positions on the hole, metres in the world,
// seconds for timers (advanced by SceneData::DURATION). Frame thread only.
//
// Parts of the round not built yet (items, field objects, roulette and events, the computer
// golfers, the camera, scoring popups, the HUD) take their "absent" path here; see README.md.

#include <box2d/box2d.h>

#include <cstdint>

#include "scene/SceneBase.h"

class BallDirectGuide;
class BallFlyTail;
class Field;
class FieldObject;
class FieldResult;
class HoleResult;
class JSprite;
class Player;
struct HOLE_INFO_;
struct MISSION_DATA_;
struct B2D_WORLD_DATA_;

namespace eng {
class Label;
class LayerColor;
class Node;
class Sprite;
}  // namespace eng

class SceneField : public SceneBase, public b2ContactListener {
  public:
    enum : int {
        STATE_PREVIEW = 1,
        STATE_TEE_INTRO = 2,
        STATE_READY = 4,
        STATE_BALL_PLACING = 8,
        STATE_AIM = 16,
        STATE_VIEW_RANGE = 32,
        STATE_CLUB_DRAG = 64,
        STATE_GAUGE_POWER = 128,
        STATE_GAUGE_ACCURACY = 256,
        STATE_SWING = 512,
        STATE_HIT_PAUSE = 1024,
        STATE_FLIGHT = 2048,
        STATE_HAZARD = 4096,
        STATE_BALL_STOP = 0x4000,
        STATE_FLY_OB = 0x8000,
        STATE_MULLIGAN = 0x10000,
        STATE_HOLE_FINISH = 0x20000,
        STATE_MISSION_FINISH = 0x40000,
        STATE_HOLE_RESULT = 0x100000,
        STATE_RETRY_HOLE = 0x200000,
        STATE_RESTART_FIELD = 0x400000,
        STATE_RESTART_MISSION = 0x800000,
        STATE_NEXT_HOLE = 0x1000000,
    };
    // Touch modes.
    enum : int {
        TOUCH_NONE = 0,
        TOUCH_FIELD = 1,
        TOUCH_SPIN = 2,
        TOUCH_PINCH = 3,
        TOUCH_DRAG_FIELD = 4,
        TOUCH_DRAG_CLUB = 6,
        TOUCH_SPIN_RIGHT = 7,
        TOUCH_SPIN_LEFT = 8,
    };
    static constexpr int CNT_PLAYER = 4;
    static constexpr int CNT_FIELD_OBJECT = 20;
    static constexpr int CNT_HOLE = 18;
    static constexpr float DRAG_POINTS = 20.f;  // a touch that moved less is a tap
    static constexpr int MAX_SPIN_TAPS = 10;
    static constexpr float BALL_RADIUS = 8.f;         // pixels
    static constexpr float ACC_LIMIT = -0.19090909f;  // 42 points past the zero point
    static constexpr float GAUGE_LENGTH = 220.f;      // points
    static constexpr int HOLE_PLAN_REDRAWS = 32;

    // ---- round statics ----
    static Field* mField;    // owned
    static b2World* mWorld;  // owned
    static int mFieldID;
    static int mFieldGubun;  // 0 course, 1 mission, 2 match, 3 tutorial
    static int mMissionID;
    static const MISSION_DATA_* mMISSION_DATA;
    static int mMissionType;
    static int mMissionState;  // 0 none, 1 running, 2 failed, 3 cleared
    static int mMissionFailRsnIndex, mMissionFailValue, mMissionStar, mMissionValue;
    static FieldResult* mFieldResult;  // borrowed from GameData
    static int mStartHole, mEndHole;
    static HOLE_INFO_ mHoleInfo;
    static Player* mPlayers[CNT_PLAYER];  // owned
    static int mCntPlayer, mIndexPlayer;
    static Player* mCurPlayer;
    static FieldObject* mFieldObjects[CNT_FIELD_OBJECT];
    static int mHolePars[CNT_HOLE];
    static int mHoleIndexes[CNT_HOLE];  // course hole per round hole, -1 none
    static int sHoleFinishChk;
    static int mTouchMode;
    static float mTPointX, mTPointY, mTPointDX, mTPointDY;
    static int mCtrlMode;    // 1 two-stage, 0 one-stage (putter), -1 unset
    static float mAddGauge;  // gauge widths per second, signed
    static int mCntSpin;
    static bool sClubSelect;
    static int sTypeShotAcc;  // 0 putter, 1 missed, 2 normal, 3 good, 4 nice
    static float sRateShotNoticeDST;
    static float mRatePower, mRateAccuracy;
    static float mClubScrollY;  // points
    static int mEventState, mEventPrice, mEventRwrd;
    static float sBallFlyDst;      // metres
    static float mFieldB2DSpeed;   // physics speed factor of the flight
    static uint64_t mShotLieMask;  // bit n: a shot was played from lie n this hole
    static int mKOItemIndex;
    static bool mIsUseNoFieldObjs;

    // Scene graph (borrowed; the root layer owns them). Null pieces are skipped.
    static eng::Node* mLayerBaseField;
    static eng::Node* mLayerBG;
    static eng::Node* mLayerField;
    static eng::LayerColor* mLayerInvert;
    static BallDirectGuide* mBallDirectGuide;
    static BallFlyTail* mBallFlyTail;

    SceneField();
    ~SceneField() override;

    // ---- Scene ----
    void init(eng::Scene* scene) override;
    void actionScene() override;
    void setSceneData(int* data, int count) override;
    void initData() override;
    void laodSpriteFrames() override;
    void loadResources() override;
    void unloadResources() override;
    void pause() override;
    void resume() override;
    void applyKeyUp(int key) override;
    void onTouchEvent(TOUCH_DATA& data) override;
    bool onTouchEvent(int action, int touch, float x, float y) override;
    void touchDown(TOUCH_DATA& data) override;
    void touchMove(TOUCH_DATA& data) override;
    void touchUp(TOUCH_DATA& data) override;
    void touchPinchZoom(float change) override;
    bool isState(int s) override { return mState == s; }

    // ---- round flow ----
    virtual void setHoleIndexes(uint64_t seed);
    virtual int getHoleIndex(int roundHole);
    virtual void setDefaultEquipItem(bool on);
    virtual void restoreEquipItem();
    virtual void initSceneData();
    virtual void createPlayer();
    virtual void setFieldID(int id);
    virtual void clearCharacters();
    virtual void chkQuitField() {}
    virtual bool chckPopupAction();
    virtual int actSceneEachBase() { return 0; }
    virtual int actSceneStateSet() { return 0; }
    virtual void actSceneStateDropBall(double& time);
    virtual bool initActDropBall();
    virtual void actBallFly(double& time);
    virtual void actBallStop(double& time);
    virtual int chckActHoleFinishEachScene() { return 0; }
    virtual void actSceneStateHoleFinish();
    virtual void actSceneStateMissionFinish();
    virtual void actSceneStateFlyOB();
    virtual void actSceneStateFlyOBEnd();
    virtual bool isOpenRoulette() { return false; }
    virtual void keyBackClickedInField();
    virtual bool onTouchEventInField(int action, int touch, float x, float y);
    virtual bool chckCoinTimeOnTouch() { return false; }
    virtual bool onTouchEventInField(TOUCH_DATA& data);
    virtual void setTouchXY(TOUCH_DATA& data, bool down);
    virtual bool chkFieldScrollNZoom();
    virtual void goMain(bool missionSelect);
    virtual void setNoticeShot(bool on);
    virtual void endControlClub();
    virtual void createCharacters();
    virtual void createBalls();
    virtual void createBalls(Player* player);
    virtual void clearBalls();
    virtual void clearBalls(Player* player);
    virtual void createFieldGround(bool first);
    virtual int getZOrderGolfer() { return 100; }
    virtual int getZOrderBallSprite() { return 200; }
    virtual void initHoleDatas();
    virtual void initHole();
    virtual void initBallPosTee();
    virtual void initHoleState() { setBallState(STATE_TEE_INTRO, true); }
    virtual int getRoundState() { return mState; }
    virtual void setBallState(int s, bool withEntry);
    virtual void initStateSetEachScene();
    virtual void initStateHazardEachScene();
    virtual void initStateBallStopEachScene();
    virtual void initStateUseMulliganEachScene();
    virtual void applyUseMulligan();
    virtual void initStateHoleFinishEachScene() {}
    virtual void initStateMissionFinishEachScene();
    virtual bool isEnableUIBtns() { return mState == STATE_AIM; }
    virtual void enableUIBtns(bool on) { mIsUIBtnsEnabled = on; }
    virtual void setBallFly(Player* player);
    virtual void setCntShot(HoleResult* hole, bool animate);
    virtual void startSwing(bool again);
    virtual bool isProcessStateSwing() { return true; }
    virtual void setReadyState();
    virtual void setReady();
    virtual void actHolecupFlag(bool raise, Player* player);
    virtual void hitBall();

    // ---- clubs, gauges and the shot ----
    virtual void setClub(bool check);
    virtual int selectClub();
    virtual int chckClub(int club);
    void setClubIndex(int club, bool animate);
    void scrollClub(float dy);
    void changeClub();
    void actionClubIcon();
    void setControlClub();
    static int getCtrlMode(int club) { return club == 11 ? 0 : 1; }
    int getCtrlMode() const { return mCtrlMode; }
    void setCtrlMode(int mode) { mCtrlMode = mode; }
    void setCtrlMode() { mCtrlMode = mCtrlMode == 1 ? 0 : 1; }
    // Phase 0 press, 1 move (true: ignored), 2 release.
    bool setCtrlShot(int phase);
    // The gauge touched directly at a fraction of its length (0..1) / released on it.
    void touchGauge(float fraction);
    void releaseGauge();
    virtual void setGaugePower(bool reset);
    virtual void setGaugeAccuracy();
    float getGaugePowerSpeed();
    float getRateAccuracy(Player* player);
    float getRatePower(Player* player, float rateAccuracy);
    virtual void setRateValueShot(bool withType);
    virtual bool setHitPower(bool fromTouch);
    void setShotType(float ratePower, float rateAccuracy, bool withEffects);
    void setShotGaugeRate(float ratePower, float rateAccuracy);
    virtual float getScaleGaueAccMid(Player* player);
    float getItemEffectPower(Player* player, int club);
    float getItemEffectAccuracy(Player* player, int club);
    float getItemEffectSpin(Player* player, int club);
    float getItemEffectPower(int club = -1) { return getItemEffectPower(mCurPlayer, club); }
    // Metres; true when the power bonus is positive.
    bool getMaxDstClub(int club, double& metres);
    float getMaxDst();  // pixels
    void setGaugeDstInfo(int club);
    void setGaugeAccuracyInfo(int club);
    void setNoticeDst(bool on, float x);
    float getHoleDstMeter();
    void setSpinBall(bool left);
    virtual void setVisibleSpinTime(bool on);
    virtual void setVisibleCoinTime(bool on);
    void setVisibleShotBtn(bool on) { mIsShotBtnVisible = on; }
    bool isVisibleShotBtn() const { return mIsShotBtnVisible; }
    bool isVisibleSpinTime() const { return mIsSpinTimeVisible; }

    // ---- physics and the ball ----
    void createWorldBox();
    void createBodyBall(Player* player);
    void createBallSprite(Player* player, bool visible);
    virtual bool chkActB2DWorld() { return true; }
    virtual float getFieldB2DSpeed() { return 1.f; }
    virtual void actionB2DWorld();
    virtual void stepB2DWorld(float k);
    virtual void actB2DSprite(b2Body* body);
    virtual void actB2DFieldObjects() {}
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    virtual bool chkContactBall(b2Contact* contact, b2Fixture*& ball, b2Fixture*& other);
    virtual void BeginContact(b2Fixture* ball, b2Fixture* ground, bool quiet);
    virtual void EndContact(b2Fixture* ball, b2Fixture* ground);
    // The per-step judgement for the ball at (x, y) pixels; `quiet` for another participant.
    virtual void actionBall(float x, float y, float rotation, bool quiet);
    bool setDampBall(float& x, float& y, int contacts);
    bool setDampBall_green(float& x, float& y, int contacts);
    static void setStaticBall(b2Body* body);
    virtual void setStaticBall(bool clearTrail);
    void setPosBallBody(float x);
    void setPosBallSprite(float x, float y, float rotation, bool visible, bool reset);
    void setPosBallSprite(bool visible);
    void setVisibleBallSprite(bool visible);
    void setAlphaBallSprite(int alpha);
    void setGroundBall(int state, bool keepPrevious);
    void setBallGroundState(int state);
    void visibleGroundBallStat(int state, bool show);
    void setBoundGround();
    void setBallFlyDst();
    float getHoleCupDst(eng::Node* sprite, bool pixels);
    float getHoleCupDst(bool pixels) { return getHoleCupDst(nullptr, pixels); }
    virtual void setBallHoleCupDst(bool force);
    float getRateNoticeDstHolecup(float x);
    // The ball of `player` came to rest this step.
    void setBallRest(Player* player, bool quiet);
    int getGroundTextFrame() const { return mGroundTextFrame; }
    eng::Node* getGroundText() const;

    // ---- ground conditions of missions ----
    // Where the hole's shots ended, against the ground-state bit mask `mask`: fails (mission state
    // 2) when no shot / any shot ended on a masked ground, or with reason 8 when the hole's score
    // is above the mission's limit; else the mission goes on (1) before its last hole and is
    // cleared (3) on it. Returns the new mission state.
    int chkOnGround(HoleResult* hole, int mask, int roundHole);
    int chkNoOnGround(HoleResult* hole, int mask, int roundHole, bool checkScore);

    // ---- hole end, results, retries ----
    virtual void checkResult(bool holed, bool addShot);
    virtual bool checkResult(HoleResult* hole, bool holed, bool addShot);
    virtual bool chkFinishHole();
    virtual int getHoleScore(HoleResult* hole);
    virtual void setHoleScore();
    virtual void setPlayerScore() {}
    virtual void openHoleResult(bool open);
    virtual void closeHoleResult();
    virtual void nextHole();
    virtual void finishField() {}
    virtual GameData* getGameData() { return sGameData; }
    HoleResult* getHoleResult();
    HoleResult* getHoleResult(int index);
    // A result button: ticket use, then the state. False when no ticket was available.
    virtual bool useTicket(int state);
    bool isHoleResultOpen() const { return mIsHoleResultOpen; }

    // ---- pause popup (continue-only form on resume) ----
    void openPausePop(bool resumeForm);
    void closePausePop();
    bool isPausePopOpen() const { return mIsPausePopOpen; }
    bool isPausePopResumeForm() const { return mIsPausePopResumeForm; }

    // ---- camera (minimal: the field layer is moved directly) ----
    void setScrollFieldLayerGolferPos(float seconds, bool rescale);
    void actScaleFieldLayer(float seconds, float scale, bool clamp);
    void setScaleFieldLayer(float scale, bool clamp);
    float getScaleFieldLayer() const;
    void setPositionFieldLayer(float x, float y, bool withBG);
    bool chkFieldScrollLimitX(float& x, float scale);
    virtual void setFieldScrollCtrl() {}

    // ---- actors ----
    bool isFlipGolfer(float x) const;
    bool isFlipGolfer() const;
    void moveGolferNCaddieToBall(Player* player);
    int getGolferSwingFrame() const;
    bool isGolferSwingRunning() const;

    // ---- inspection (tests, debug) ----
    int getHoleShotCount();
    bool isUIBtnsEnabled() const { return mIsUIBtnsEnabled; }
    double getStateTime() const { return mTimeSubState; }
    void setStateTime(double t) { mTimeSubState = t; }
    int getAmbienceSound(int course) const;
    float getBallX() const;  // pixels
    float getBallY() const;

  protected:
    // ---- links to the course, the aim guide and the actors (SceneFieldLinks.cpp) ----
    void linkCreateField(int id);
    void linkDeleteField();
    bool linkHasField() const;
    int linkGetParCnt(int hole) const;
    int linkSpecifiedParHole(int par, bool random, int minHazards) const;
    void linkBuildHole(int holeIndex);
    // The far and near backgrounds; the field layer moves into the far layer.
    void linkCreateBackgrounds();
    void linkClearGrounds();
    void linkInitFieldHole();
    void linkActionField();
    void linkFlag(bool raise);
    void linkCreateGuide();
    void linkGuideClub(int club, float rate, bool flip);
    void linkGuideStop();
    void linkGuideReset();
    bool linkIsGuideBall(b2Fixture* fixture) const;
    void linkGuideContact();
    // Launch velocity (m/s) of `club` at `rate`; returns the speed.
    float linkGetForce(b2Vec2& v, int club, float rate, bool flip);
    // Horizontal landing distance (pixels) of `club` from the ball.
    float linkLandingDistance(int club, float rate, bool flip);
    void linkCreateActors(Player* player);
    void linkClearActors(Player* player);
    void linkPlaceActors(Player* player, bool appear);
    void linkGolferPose(Player* player, bool putting);
    void linkGolferSwing(Player* player, bool putter);
    void linkGolferFollowThrough(Player* player);
    void linkGolferIdle(Player* player);
    void linkGolferOBMotion(Player* player);
    int linkGolferFrame(const Player* player) const;
    bool linkGolferAnimating(const Player* player) const;

    void actHoleResult();
    void actRetryNextHole();
    void actAmbience();
    void actPowerGauge();
    void actAccuracyGauge();
    void actSwing();
    void resolveHolePlanEntry(int roundHole, int previous);
    void playSound(int number, float volume = 1.f);
    void vibrate(int ms);
    void resetRolling(Player* player);
    void createGroundTexts();
    void createEffects();
    Player* playerOfBall(b2Fixture* ball) const;

    static bool mIsShotBtnVisible;
    static bool mIsSpinTimeVisible;
    static bool mIsCoinTimeVisible;
    static bool mIsUIBtnsEnabled;
    static bool mIsPausePopOpen;
    static bool mIsPausePopResumeForm;
    static bool mIsHoleResultOpen;
    static bool mIsBoundGround;  // the first-landing work of this shot is done
    static bool mIsFlyZoomed;
    static bool mIsStartAmbience;
    static bool mIsFirstFrameDone;
    static int64_t mAmbienceLastFrame;
    static int mAmbienceWait;
    static int mGroundTextFrame;
    static float mLongestFly, mPrevLongestFly;
    static bool mIsFlyDst200;
    static float mObOpacity;
    static int mHoleScoreShown;
    static bool mIsHazardEntered;
    static bool mIsMulliganReady;  // the next ready state follows a mulligan
    static float mBallStopWait;

    eng::Sprite* mSpriteGroundText = nullptr;  // borrowed
    eng::Sprite* mSpriteHoleInOne = nullptr;
    eng::Sprite* mSpriteHazard = nullptr;
    eng::Sprite* mSpriteOBBall = nullptr;
    eng::Label* mLabelFlyDst = nullptr;
    B2D_WORLD_DATA_* mWorldData = nullptr;  // owned
};
