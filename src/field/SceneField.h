#pragma once
// The round scene (scene id 2): a course played hole by hole. One state at a time (bit codes
// below), each with an entry action (setBallState(s, true)) and a per-frame action, dispatched
// by actionScene in a fixed order. The scene owns the physics world and is its contact listener.
// The round state the system names is static (there is only one round at a time); the round's
// own bookkeeping lives in plain records held as members, each with one reset.
//
// Units: field-layer pixels (20 to the metre) for positions on the hole, metres in the world,
// seconds for timers (advanced by SceneData::DURATION). Frame thread only.
//
// Parts of the round not built yet take their "absent" path here; see README.md.

#include <box2d/box2d.h>

#include <cstdint>

#include "field/CameraPinch.h"
#include "field/HudView.h"
#include "field/RayCast.h"
#include "field/ResultView.h"
#include "field/RoundBook.h"
#include "field/RoundHolePlan.h"
#include "field/RoundPopups.h"
#include "field/ShotFlight.h"
#include "scene/SceneBase.h"

class BasePopup;
class BallDirectGuide;
class BallFlyTail;
class Caddie;
class Field;
class Golfer;
class FieldObject;
class FieldResult;
class HoleResult;
class JSprite;
class NumberSprite;
class Player;
class Roulette;
struct HOLE_INFO_;
struct MISSION_DATA_;
struct B2D_WORLD_DATA_;

namespace eng {
class Action;
class Label;
class LayerColor;
class Node;
class ParticleSystem;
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
    static_assert(CNT_HOLE == RoundHolePlan::CNT_HOLE, "a plan entry per round hole");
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
    static int sHoleFinishChk;
    static int mTouchMode;
    static float mTPointX, mTPointY, mTPointDX, mTPointDY;
    static int mCtrlMode;    // 1 two-stage, 0 one-stage (putter), -1 unset
    static float mAddGauge;  // gauge widths per second, signed
    // How far the power gauge moves in one frame for this player (the putter's moves a fixed
    // share a frame); the autoplays stop it by the same step.
    static float getPowerGaugeStep(const Player* p);
    static int mCntSpin;
    static bool sClubSelect;
    static int sTypeShotAcc;  // 0 putter, 1 missed, 2 normal, 3 good, 4 nice
    static float sRateShotNoticeDST;
    static float mRatePower, mRateAccuracy;
    static float mClubScrollY;  // points
    static int mEventState, mEventPrice, mEventRwrd;
    static float sBallFlyDst;  // metres
    static int mKOItemIndex;
    static constexpr int CNT_NO_FIELD_OBJ = 9;
    static bool mIsUseNoFieldObjs[CNT_NO_FIELD_OBJ];  // object-removal flags by slot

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
    bool isState(int s) override { return mCurState->mState == s; }

    // ---- round flow ----
    virtual void setHoleIndexes(uint64_t seed);
    virtual int getHoleIndex(int roundHole);
    virtual void setDefaultEquipItem(bool on);
    virtual void restoreEquipItem();
    virtual void initSceneData();
    virtual void createPlayer();
    // Deletes every participant with its balls (and the GameData it owns).
    void clearPlayers();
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
    virtual bool isOpenRoulette();
    virtual void keyBackClickedInField();
    virtual bool onTouchEventInField(int action, int touch, float x, float y);
    // True while the coin-time window shows: every raw touch then belongs to the coins.
    virtual bool chckCoinTimeOnTouch();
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
    virtual int getRoundState() { return mCurState->mState; }
    virtual void setBallState(int s, bool withEntry);
    virtual void initStateSetEachScene();
    virtual void initStateHazardEachScene();
    virtual void initStateBallStopEachScene();
    virtual void initStateUseMulliganEachScene();
    virtual void applyUseMulligan();
    virtual void initStateHoleFinishEachScene() {}
    virtual void initStateMissionFinishEachScene();
    virtual bool isEnableUIBtns() { return mCurState->mState == STATE_AIM; }
    virtual void enableUIBtns(bool on);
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
    // The shot of `player` at `rateAccuracy` (0: missed) counted on the current record; true
    // when it flies.
    bool setHitPower(Player* player, float rateAccuracy, bool fromTouch);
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
    void setVisibleShotBtn(bool on);
    bool isVisibleShotBtn() const;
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
    virtual void actB2DFieldObjects();
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    virtual bool chkContactBall(b2Contact* contact, b2Fixture*& ball, b2Fixture*& other);
    virtual void BeginContact(b2Fixture* ball, b2Fixture* ground, bool quiet);
    virtual void EndContact(b2Fixture* ball, b2Fixture* ground);
    // The per-step judgement for the ball at (x, y) pixels; `quiet` for another participant.
    virtual void actionBall(float x, float y, float rotation, bool quiet);
    // The same for the ball of participant `p` (each ball's step names its own).
    void actionBall(Player* p, float x, float y, float rotation, bool quiet);
    bool setDampBall(float& x, float& y, int contacts);
    bool setDampBall_green(float& x, float& y, int contacts);
    // The same for the ball of `player` (the current one's above); true: it came to rest.
    bool setDampBall(Player* player, float& x, float& y, int contacts);
    bool setDampBall_green(Player* player, float& x, float& y, int contacts);
    static void setStaticBall(b2Body* body);
    virtual void setStaticBall(bool clearTrail);
    void setPosBallBody(float x);
    void setPosBallBody(Player* player, float x);
    void setPosBallSprite(float x, float y, float rotation, bool visible, bool reset);
    void setPosBallSprite(bool visible);
    void setVisibleBallSprite(bool visible);
    void setAlphaBallSprite(int alpha);
    void setAlphaBallSprite(Player* player, int alpha);
    void setGroundBall(int state, bool keepPrevious);
    void setGroundBall(Player* player, int state, bool keepPrevious);
    void setBallGroundState(int state);
    // The ball-state icon that setBallGroundState drives (null without the HUD).
    JSprite* getBallStatIcon() const { return mSpriteBallStat; }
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
    virtual void setPlayerScore();
    virtual void openHoleResult(bool open);
    virtual void closeHoleResult();
    virtual void nextHole();
    virtual void finishField() {}
    virtual GameData* getGameData() { return sGameData; }
    // The record of the participant the round acts on (the person's mFieldResult here).
    virtual FieldResult* getCurFieldResult() { return mFieldResult; }
    HoleResult* getHoleResult();
    HoleResult* getHoleResult(int index);
    // A result button: ticket use, then the state. False when no ticket was available.
    virtual bool useTicket(int state);
    bool isHoleResultOpen() const { return mPop.holeResultOpen; }
    // The result's buttons answer: a final result only once its follow-up checks are done.
    bool isHoleResultDecided() const { return mState != STATE_HOLE_RESULT || sHoleFinishChk == FINISH_CHK_DONE; }

    // ---- scoring and round results (SceneFieldResult.cpp) ----
    // The popups' pictures are the HUD's; the values they show are kept here, so a round without
    // those pictures plays through the same logic. Popups without a picture never block the round.
    static constexpr int CNT_SCORE_CELL = 20;  // 18 holes, then the front- and back-nine totals
    static constexpr int CELL_FRONT_NINE = 18;
    static constexpr int CELL_BACK_NINE = 19;
    // The board's texts: its cells, then the round's total (shown on the board's bottom strip).
    static constexpr int CELL_ROUND_TOTAL = 20;
    static constexpr int CNT_SCORE_TEXT = 21;
    static_assert(CNT_SCORE_TEXT == ResultView::CNT_TEXT && CNT_PLAYER == ResultView::CNT_ROW,
                  "a text per cell");
    static constexpr int AD_CUE = 4352;  // channel 29
    static constexpr int FINISH_CHK_DONE = 0x1000000;
    // Icon frame (-1..10, the sprite clamps) and sound of a hole score against par.
    static int getScoreIconFrame(int score, int par);
    static int getScoreSound(int score, int par);
    // True when the shots plus the added one reach twice the par.
    virtual bool checkDoublePar(HoleResult* hole, bool addShot);
    virtual void setCntShot(int shot, bool animate);
    void addShotCnt(HoleResult* hole, int n);
    void addShotCnt(int n);
    int getHoleScore() { return getHoleScore(getHoleResult()); }
    // Finishes the current round hole `hole` (once, when the final result opens); true when it
    // ends the course.
    virtual bool setFinishHole(int hole);
    virtual bool chkFinishField(int hole) { return hole >= mEndHole; }
    virtual void setChckFinishField(bool finished, int hole);
    // Sums of the stored scores / times (seconds) of holes first..last.
    static int getFieldScores(FieldResult* result, int first, int last);
    static float getFieldTimes(FieldResult* result, int first, int last);
    virtual int getFieldScoreGap() { return 0; }
    static float getScorBoardPosY(int row) { return 1.f - 31.f * row; }
    virtual void setScoreBoard(int lastHole, bool final);
    virtual void setScoreBoard(FieldResult* result, int lastHole, bool final, int row);
    virtual void initScoreBoards(int fromHole);
    virtual void initScoreBoard(FieldResult* result, int row, int fromHole);
    const char* getScoreBoardText(int row, int cell) const;
    // Null icon: only the sound and the remembered frame.
    virtual void setIconHoleScore(JSprite* icon, int score, float scale);
    bool isOpenHoleResult() const { return mPop.holeResultOpen; }
    void setExpGauge(GameData* data, bool animate);
    void setExpGauge(bool animate) { setExpGauge(getGameData(), animate); }
    virtual void openLevelUpPop(bool refreshTickets);
    virtual void closeLevelUpPop();
    virtual void openTrophyPop(int group, int id);
    virtual void closeTrophyPop();
    // Mission checks after a shot; chkMissionState returns true when the hole ended.
    virtual bool chkMissionState(HoleResult* hole, bool holed, bool addShot);
    virtual void chkMissionSubState(int index, HoleResult* hole, bool holed, bool holeEnded);
    virtual void chkMissionScoreEachHole(int score, int target, int hole);
    virtual void chkMissionScoreField(int total, int target, int hole);
    virtual void chkMissionStateTime(float holeTime);
    virtual int chkMissionStar();
    virtual float getMissionStarValue(bool& higherIsBetter);
    virtual int getMissionOKExp();
    virtual void openMissionResult(bool zoom);
    virtual void closeMissionResult();
    virtual void openFieldClearPop(int course);
    virtual void closeFieldClearPop();
    virtual void openGameReviewPop();
    // The review popup's go button was followed; closing then sends its two reward mails.
    void setGameReviewFollowed() { mPop.reviewFollowed = true; }
    void closeGameReviewPop();
    // n >= 1: the hits on objects of `kind` add up to n; n < 1: no object of `kind` (-1 any) was
    // hit (a hit sets fail reason 1). Defined with the field objects (SceneFieldObjects.cpp).
    virtual bool chkObjectHit(int kind, int n);
    // At least n objects of `kind` (-1 any) are knocked out.
    virtual bool chkObjectKO(int kind, int n);
    // Debug mode 2: force a result.
    void testSetScore(HoleResult* hole, bool finish);
    virtual void testRetryHole();
    virtual void testNextHole();
    virtual void testFinishHole();
    virtual void testFinishField();
    void testFinishMission(bool ok);

    // What the result popups and the HUD show (read by the pictures and the tests).
    static int mCntMissionResultOpen;  // over the whole run; every seventh sends the ad cue
    static bool mIsMissionFlag;        // type 15: the mission's flag was raised this hole
    static bool mIsMissionTimeOut;     // type 3 failed while the ball rested

    enum : int {
        POPUP_LEVEL_UP = 0,
        POPUP_TROPHY = 1,
        POPUP_FIELD_CLEAR = 2,
        POPUP_REVIEW = 3,
        CNT_RESULT_POPUP = 4,
    };
    // The pictures of those popups, set by the HUD when it builds them (borrowed; null without):
    // opening shows one, closing hides it.
    static eng::Node* mResultPopups[CNT_RESULT_POPUP];
    // True when the popup of that kind has its picture (only then does it hold the checks).
    bool hasResultPopup(int kind) const;
    void showResultPopup(int kind, bool show);
    // One step of the follow-up checks after a result; true while they run.
    bool actFinishChecks();
    // The round's frame while the mission result is shown; true when it took the frame.
    bool actMissionResult();
    void failMission(int reason, int value);
    // Cleared at once when `met` (whatever the hole), else failed for (reason, value).
    void settleMission(bool met, int reason, int value);
    void passMission();

    // ---- pause popup (SceneFieldPopups.cpp; continue-only form on resume) ----
    void openPausePop(bool resumeForm);
    void closePausePop();
    bool isPausePopOpen() const;
    bool isOpenPausePop() const { return isPausePopOpen(); }
    bool isPausePopResumeForm() const { return mPop.pauseResumeForm; }
    void setPostionPausePopupBtns(bool resumeForm);

    // ---- camera (SceneFieldCamera.cpp) ----
    // The camera is the field layer: its position, uniform scale s and anchor (ax, ay) in design
    // points. A field point x shows on screen at layer x + ax + (x - ax) * s. The background layer
    // follows at (x * 0.25, min(y, 0) * 0.5). Scroll actions carry tag 99, scale actions 100.
    static constexpr int TAG_CAMERA_SCROLL = 99;
    static constexpr int TAG_CAMERA_SCALE = 100;
    static constexpr int CNT_PREVIEW_DST = 6;
    static bool mIsBallLayerMidX, mIsBallLayerMidY;            // the flight follow centres the ball
    static bool mIsReverseFlyBall;                             // the ball flies left (golfer faces left)
    static eng::Sprite* mSpritePreViewDSTBg[CNT_PREVIEW_DST];  // borrowed; markers every 100 m

    // Gives the field layer its screen-sized content so that the anchor means design points.
    void initFieldLayerCamera();
    void setAnchorPointFieldLayer(float ax, float ay);
    void setAnchorPointFieldLayerBallPos();
    float getScaleFieldLayer() const;
    float getFieldLayerPosX(bool unscaled) const;
    float getFieldLayerPosY(bool unscaled) const;
    void getFieldLayerPosition(float& x, float& y, bool unscaled) const;
    // Clamps a layer x for scale s (s < 0: the current one); true when it clamped.
    bool chkFieldScrollLimitX(float& x, float scale);
    bool chkFieldScrollLimitY(float& y);
    // The layer x (y) that shows field x (y) at the screen offset (times s with scaleOffset; from
    // the right edge with fromRight); s < 0 means the current scale.
    void getPositionFieldLayerX(float& out, float fieldX, float offset, bool scaleOffset, bool clamp,
                                bool fromRight, float scale);
    void getPositionFieldLayerY(float& out, float fieldY, float offset, bool scaleOffset, bool clamp,
                                float scale);
    void setPositionFieldLayer(float x, float y, bool withBG, float scale = -1.f);
    void actScrollFieldLayer(float seconds, float x, float y, float scale);
    void setScrollFieldLayerGolferPos(float gx, float gy, float seconds, float scale);
    void setScrollFieldLayerGolferPos(float seconds, bool rescale);
    void setPositionFieldLayerGolferPos(float gx, float gy);
    void setPositionFieldLayerGolferPos();
    void setPositionFieldLayerBallPos(float bx, float by);
    void setPositionFieldLayerBallPos();
    // One frame of the flight follow for the ball at (bx, by) pixels.
    void setScrollFieldLayerBallPos(float bx, float by);
    void setScrollFieldLayerBallPos();
    // Each frame from the flight on: a ball the round moves itself (its body inactive) has its
    // trail shortened and, unless the zoom is exactly 1, the camera follows its sprite; the walk
    // back with the golfer keeps the camera to itself.
    void actFollowBallSprite();
    // One frame of the camera's walk back with the golfer at gx towards (tx, ty); true on arrival.
    virtual bool chkMoveGolferNLayer(float gx, float tx, float ty, float maxStep);
    // One frame of the golfer walking back to the ball with the camera; true on arrival.
    bool moveGolferNLayerToReady(float factor);
    void chkFieldScrollLimit(bool place, float scale);
    // Already at `scale`, only a zoom still pending is stopped: the scale is then the one asked for.
    void setScaleFieldLayer(float scale, bool clamp);
    void setScaleFieldLayer(float ax, float ay, float scale, bool clamp);
    void stopPendingZoom();
    void setScaleFieldLayerBallPos(float scale, bool clamp);
    void actScaleFieldLayer(float seconds, float scale, bool clamp);
    // A zoom of the field layer to `scale` in `seconds`, kept in the book when there is room.
    eng::Action* keptZoom(float seconds, float scale);
    void setScalePreViewDST(float scale);
    float minLayerFieldX() const { return 0.f; }
    float maxLayerFieldX() const;
    virtual void setFieldScrollCtrl() {}
    virtual void setPositionFieldLayerOnPreView() {}
    // Camera of the round's states (entry actions).
    void setCameraPreview();
    void setCameraTeeIntro();
    void setCameraLeavePreview();
    void setCameraViewRange(bool held);
    // The centre of the design screen in the field layer's own space (pixels of the field).
    void getScreenCentreOnField(float& x, float& y) const;

    // ---- actors and shot effects (SceneFieldEffects.cpp) ----
    static constexpr int TAG_PARTICLE_FLY = 0x10001;
    static constexpr int TAG_PARTICLE_BOUND = 0x10002;
    static constexpr float NICE_SHOT_WAIT = -100.f;
    // -100 while a nice shot waits for the camera to centre; > 0 counts down to its follow-up.
    static float sTimerNiceShot;
    bool isFlipGolfer(float x) const;
    bool isFlipGolfer() const;
    bool isFlipGolfer(const Player* player) const;
    bool isFlipGolfer(const Golfer* golfer) const;
    // Ground height (pixels) under x by the guide's probe; `fallback` when it misses or is <= 0.
    float getGolferPosY(float x, float fallback) const;
    void appearGolfer(Golfer* golfer, float x, float y);
    void appearGolfer(Golfer* golfer, float x);
    void appearGolferOnBall(Golfer* golfer);
    void appearGolferOnBall();
    void moveGolfer(Golfer* golfer, float x);
    void moveGolfer(float x);
    void setPosCaddie(Caddie* caddie, float x);
    void setPosCaddieOnBall(Caddie* caddie);
    void setPosCaddieOnBall();
    void appearCaddieOnBall(Caddie* caddie);
    void appearCaddie(Caddie* caddie, float x, float y);
    // True only with caddie 3: the point above the ball it flies at and whether the ball goes left.
    bool flyCaddieOnBall(float& x, float& y, bool& left) const;
    // Index 0: the user's nickname cut to maxChars; any other index the game's title.
    virtual const char* getPlayerName(int index, int maxChars);
    // The flight step's effects: the trail follows the ball, and a waiting nice shot arms its
    // follow-up once the camera has started centring (latches as they were before the step).
    void actFlyBallEffects(bool midXBefore, bool midYBefore);
    // The follow-up of a nice shot: curtain off and, before any landing, zoom, trail and window.
    void startNiceShotFollowUp();
    void effectFlyBallTail(float x, float y);
    // Makes, at the aim, what a flight shows for the first time (the trail, the nice shot's zooms,
    // the coins' bobs, the tap hints' pulses), so that no frame of the flight allocates them.
    void prepareFlightEffects();
    void startFlyTail(float x, float y);
    // Stops a kept particle system and takes it off its layer (the book keeps it).
    static void stowParticle(eng::ParticleSystem* p);
    void effectFlyBallTail();
    void effectFlyBallBound(float x, float y);
    void effectFlyBallBound();

    // ---- actors ----
    void moveGolferNCaddieToBall(Player* player);
    int getGolferSwingFrame() const;
    bool isGolferSwingRunning() const;

    // ---- round HUD and in-field popups (SceneFieldUI.cpp, SceneFieldPopups.cpp) ----
    // Built once by loadResources on the root layer: the effects, the top layer, the bottom layer,
    // then the popups, the pause popup last. Pointers are borrowed (the scene graph owns the
    // nodes) and null when a frame is missing: the round then runs without that element. The HUD
    // keeps no state of its own; refreshHUD (every engine frame) writes the round's values.
    static constexpr int TAG_TOUCH_ITEM = 0x20000;  // + instant item 0..2
    static constexpr int TAG_TOUCH_COIN = 0x40000;
    static constexpr int TAG_TOUCH_TICKET = 0x80000;
    static constexpr int TAG_TOUCH_EQUIP = 0x1000000;  // + equipment box 0..4
    static constexpr int TAG_PANEL_WORD = 0x7100;      // + 0..3: the top panel's hole, distance, par, shot
    static constexpr int TAG_PANEL_UNIT = 0x7104;      // the "m" after a distance
    static constexpr int CNT_EQUIP_BOX = 5;
    static constexpr int CNT_CLUB = 12;
    static eng::Node* mLayerTop;
    static eng::Node* mLayerBottom;
    // top layer
    static eng::Node* mSpriteUserBG;
    static eng::Node* mSpriteUserPhoto;
    static eng::Node* mSpriteTxtPlayerName;
    static eng::Node* mSpriteNumLevel;
    static NumberSprite* mSpriteNumScore;
    static NumberSprite* mSpriteTxtHoleNum;
    static NumberSprite* mSpriteNumParNum;
    static NumberSprite* mSpriteNumHoleDst;  // metres
    static NumberSprite* mSpriteHoleDstHole;
    static NumberSprite* mSpriteHoleCntShot;
    static eng::Node* mSpriteTxtTime;
    static eng::Node* mSpriteTxtCoin;
    static eng::Node* mSpriteBuyCoinBtn;
    static eng::Node* mSpriteTicketBG;
    static eng::Node* mSpriteTxtTicket;
    static eng::Node* mSpriteBuyTicketBtn;
    static eng::Node* mSpriteBtnPause;
    // bottom layer
    static eng::Node* mSpriteBtnViewBound;
    static eng::Node* mSpriteDstHole;
    static NumberSprite* mSpriteTxtDstHole;
    static JSprite* mSpriteDstHoleArrow;
    static eng::Node* mSpriteEquipListBGs[CNT_EQUIP_BOX];
    static eng::Node* mSpriteEquipLists[CNT_EQUIP_BOX];
    static eng::Node* mSpriteGaugePanel;
    static JSprite* mSpriteShotBtn;
    static eng::Node* mSpriteShotOn;
    static eng::Node* mSpriteClubNameBG;
    static eng::Node* mSpriteTxtClubName;
    static eng::Node* mSpriteAccsGaugeBG;
    static JSprite* mSpriteGaugePower;
    static JSprite* mSpriteGaugeAccuracy;
    static eng::Node* mSpriteGauge;  // the gauge's touch area
    static eng::Node* mSpriteGaugePowerPoint;
    static eng::Node* mSpriteGaugeAccuracyPoint;
    static eng::Node* mSpriteGaugeDstPoint;
    static eng::Node* mSpriteGaugeHolecup;
    static eng::Node* mSpriteTxtGaugeMaxDst;
    static eng::Node* mSpriteTxtGaugeMidDst;
    static eng::Node* mSpriteTxtPerPower;
    static eng::Node* mSpriteTxtPerAccuracy;
    static JSprite* mSpritePuttChance;
    static eng::Node* mSpriteFlyDstPanel;
    static eng::Node* mSpriteFlyDst;
    // pause popup
    static eng::Node* mSpriteRectPausePopCurtain;
    static eng::Node* mSpritePausePop;
    static eng::Node* mSpritePausePopBtnContinue;
    static eng::Node* mSpritePausePopBtnRetry;
    static eng::Node* mSpritePausePopBtnSelMission;  // missions only
    static eng::Node* mSpritePausePopBtnMain;
    // hole and course result popup (its score rows belong to the scoring)
    static eng::Node* mSpriteRectCurtain;
    static eng::Node* mSpriteRsltPop;
    static JSprite* mSpriteRsltPopTitle;  // frame 0 hole result, 1 course result
    static eng::Node* mSpriteRsltPopBottom;
    static eng::Node* mSpriteTxtRsltFieldtime;
    static eng::Node* mSpriteRsltCloseBtn;
    static eng::Node* mSpriteRsltBtns1;        // next hole, retry, main (missions: mission selection)
    static eng::Node* mSpriteRsltBtns2;        // retry, main
    static eng::Node* mSpriteRsltBtns3;        // main, next hole
    static eng::Node* mSpriteRsltBtnRetry[2];  // sets 1 and 2
    static eng::Node* mSpriteRsltBtnMain[3];   // sets 1 to 3
    static eng::Node* mSpriteRsltBtnNext[2];   // sets 1 and 3
    static JSprite* mSpriteRsltIcon;           // the hole's score icon, on the root layer
    // Over the icon, with its animations, once the course is finished: the round's score.
    static eng::Node* mSpriteRsltRoundBadge;
    static eng::Node* mSpriteTxtRsltRoundTotal;  // the user's round total (course rounds' board)
    static eng::Node* mSpriteTxtRsltRoundScore;
    static eng::Node* mSpriteRsltScoreCells[CNT_SCORE_CELL];  // the user's row of the board

    // Shared between the HUD's builders and their users (defined in SceneFieldUI.cpp).
    static eng::Node* mSpriteItemUseEffect;  // full-screen effects, built first, hidden
    static JSprite* mSpriteItemUseItem;
    static JSprite* mSpriteItemUseTxt;
    static JSprite* mSpriteEffectNiceShot;
    // Follow-up popups the autoplay and the scoring look at (defined in SceneFieldPopups.cpp).
    static eng::Node* mSpriteNoticePop;
    static eng::Node* mSpriteLvUpPop;
    static eng::Node* mSpriteLvUpOkBtn;
    static eng::Node* mSpriteTrophyPop;
    static eng::Node* mSpriteTrophyOkBtn;
    static eng::Node* mSpriteMissionFieldClearPop;
    static eng::Node* mSpriteReviewPop;
    static eng::Node* mSpriteReviewPopBtnGo;
    static eng::Node* mSpriteRectCurtainPop;

    // ---- in-field popups (SceneFieldPopups.cpp, SceneFieldMissionPopups.cpp) ----
    // Built hidden by createPopups in drawing order; borrowed, null when a frame is missing.
    // The hole events (SceneFieldEvents.cpp) open and fill the two event popups. Without field objects
    // nothing is knocked out, so that popup is not built (its pointers stay null).
    static eng::Node* mSpriteEventPopup;
    static eng::Node* mSpriteEventPopTitle;
    static eng::Node* mSpriteEventPopContent;
    static eng::Node* mSpriteTxtEventPopRwd;
    static eng::Node* mSpriteEventPopBtnTry;
    static eng::Node* mSpriteTxtEventPopPrice;
    static eng::Node* mSpriteEventPopBtnNo;
    static eng::Node* mSpriteEventRsltPopup;
    static eng::Node* mSpriteEventRsltPopTitle;
    static eng::Node* mSpriteEventRsltPopTxt;
    static eng::Node* mSpriteTxtEventRsltPopRwd;
    static eng::Node* mSpriteEventPopRsltOK;
    static eng::Node* mSpriteEventPopRsltFail;
    static eng::Node* mSpriteTxtEventPopRsltFailMllgn;
    static eng::Node* mSpriteEventRsltPopOkBtn;
    // the result board's participant rows (row 0 is the user's, also in mSpriteRsltScoreCells)
    static eng::Node* mSpriteRsltScoreBoards[CNT_PLAYER];
    static eng::Node* mSpriteRsltScoreRowCells[CNT_PLAYER][CNT_SCORE_CELL];
    // mission goal and mission result (missions only)
    // a match's row backgrounds (children of the rows, so they follow them to their places)
    static eng::Node* mSpriteRsltRankListItemBG[CNT_PLAYER];
    static constexpr int CNT_MISSION_STAR = 3;
    static eng::Node* mSpriteMissionPop0;
    static eng::Node* mSpriteTxtMissionTitle0;
    static eng::Node* mSpriteTxtMissionCntnt0;
    static eng::Node* mSpriteMissionPop1;
    static eng::Node* mSpriteMissionOKLight;
    static JSprite* mSpriteMissionFlag1;  // frame 0 cleared, 1 failed
    static eng::Node* mSpriteMissionOKDecoStar;
    static eng::Node* mSpriteMissionStarBGs;
    static eng::Node* mSpriteMissionStars[CNT_MISSION_STAR];
    static eng::Node* mSpriteMissionStarShines[CNT_MISSION_STAR];
    static eng::Node* mSpriteMissionReward;  // only while the mission has no star yet
    static JSprite* mSpriteMissionHoleScoreIcon;
    static eng::Node* mSpriteTxtMissionTitle1;
    static eng::Node* mSpriteTxtMissionCntnt1;
    static eng::Node* mSpriteTxtMissionFailCntnt;
    static eng::Node* mSpriteMissionPop1Btns1;  // retry, hole record, mission selection
    static eng::Node* mSpriteMissionPop1Btns2;  // retry, mission selection
    static eng::Node* mSpriteMissionBtnRetry[2];
    static eng::Node* mSpriteMissionBtnHoleRecord;
    static eng::Node* mSpriteMissionBtnSelMission[2];
    // level up, knocked-out items, trophy, challenge, caddie speech
    static eng::Node* mSpriteTxtLvUpLevel;
    static eng::Node* mSpriteTxtLvUpRWD;
    static eng::Node* mSpriteKOItemPop;  // built by createUIObjKOItem (SceneFieldObjects.cpp)
    static eng::Node* mSpriteKOItemOkBtn;
    static eng::Node* mSpriteTrophyStars;
    static eng::Node* mSpriteTrophyTxt;
    static eng::Node* mSpriteTxtTrophyRwd;
    static JSprite* mSpriteTrophyIcon;  // made on opening, for the trophy shown
    static eng::Node* mSpriteTrophyName;
    static eng::Node* mSpriteRsltChllngPopup;
    static eng::Node* mSpriteTxtRsltChllng;
    static eng::Node* mSpriteRsltChllngBtnYes;
    static eng::Node* mSpriteRsltChllngBtnNo;
    static eng::Node* mSpriteCaddieSpeechFrame;  // scaled by 1 / camera scale
    static eng::Node* mSpriteTxtCaddieSpeech;
    // The review popup's go button opens this address through the host (channel 9).
    static const char* sStorePageURL;

    void createEventPopup();
    void createMissionPopup();
    void createGameReviewPop();
    void createUIFieldClearPop();
    void createUILvUpPop();
    void createUITrophyPop();
    void createUIChallengePop();
    void createUICaddieSpeech();
    // Row `row` of the board: the hole texts and the two nine-hole totals at getScorBoardPosY(row).
    virtual void createUIHoleResultScoreBoard(eng::Node* board, int row);
    void clearUIPopups();
    // A follow-up popup of that kind was shown or hidden: fill it, pop it in, place the curtain.
    void setResultPopupUI(int kind, bool show);
    // The mission result's pictures follow the scoring's decision (mMissionRslt*, mMissionStar);
    // with `zoom` it zooms in from 4 times its size, else the standard pop-in.
    void openMissionResultUI(bool zoom);
    void closeMissionResultUI();
    void closeEventPop();
    void closeEventResultPop();
    void closeChallengePop();
    bool isOpenChallengePop() const;
    // Where a score icon rests in the layout (the two result icons; any other: where it is).
    void getIconHoleScoreRest(const JSprite* icon, float& x, float& y) const;
    // The caddie's line in the speech bubble; null or "" hides it.
    void setCaddieSpeech(const char* text);
    // Any popup over the round that takes every touch (pause excluded).
    bool isOpenFieldPopup() const;
    // A button of the topmost open popup (only that popup answers a press).
    bool isTopPopupButton(eng::Node* node) const;
    // The restart a retry asks for: the mission's or the course's.
    int restartState() const { return mFieldGubun == 1 ? STATE_RESTART_MISSION : STATE_RESTART_FIELD; }
    // The review popup's go button: the store page through the host (channel 9), then the close.
    void followGameReview();
    // The pause popup's retry: a restart for a ticket (the tutorial's is free).
    void retryFromPause(eng::Node* button);
    // The text of the level-up reward ("Ticket 3  Get" in English) in a language.
    static void getTxtLvUpReward(JString& out, int language);
    static const char* getTxtReview(int language);
    static const char* getTxtChallenge(int language);
    static const char* getTxtEventOK(int language);
    static const char* getTxtEventFail(int language);

    // ---- equipment list, instant items and tickets (SceneFieldItems.cpp) ----
    // A result or pause button that costs a ticket: with `spend`, useTicket(state) must grant it
    // first; the ticket animation then plays at the node. Without `spend` a ticket was gained: the
    // "+1" animation plays (state > 0 is entered too). False when refused.
    virtual bool useTicket(eng::Node* node, int state, bool spend);

    // Item rows of GameData: 0 club sets (count = durability), 1 balls, 2 instant items.
    static constexpr int ITEM_POWER_DRINK = 0;
    static constexpr int ITEM_MULLIGAN = 1;
    static constexpr int ITEM_NO_FIELD_OBJ = 2;
    static constexpr int CNT_ITEM_INSTANT = 3;
    static constexpr float NOTICE_POP_SECONDS = 3.f;
    // top layer
    static JSprite* mSpritePlayerGaugeExp;  // clipped to the experience rate
    static eng::Node* mSpritePlayerGaugeExpStar;
    static eng::Node* mSpriteEventOnTitleBG;  // shown while an accepted hole event runs
    static eng::Node* mSpriteTxtEventOnTitle;
    static eng::Node* mSpriteMissionInfoBG;  // missions only
    static eng::Node* mSpriteTxtMissionInfo;
    static eng::Node* mSpriteTestRetryHole;  // debug mode 2 only
    static eng::Node* mSpriteTestNextHole;
    static eng::Node* mSpriteTestFinishHole;
    static eng::Node* mSpriteTestFinishField;
    static eng::Node* mSpriteTestMissionOK;  // missions only
    // equipment list: box contents, counts of boxes 2 and 3, box 4's mulligan picture
    static NumberSprite* mSpriteTxtEquipListCnt[2];
    static eng::Node* mSpriteEquipMulligan;
    static eng::Node* mSpriteItemTag;  // on box 4; holds the instant-item buttons
    static eng::Node* mSpriteItemInstants[CNT_ITEM_INSTANT];
    static eng::Node* mSpriteTxtCntItemInstants[CNT_ITEM_INSTANT];
    static eng::Node* mSpriteTxtUseItemInstants[CNT_ITEM_INSTANT];  // the floating "-1"
    // notice popup (item picture made on opening)
    static eng::Node* mSpriteNoticePopItemBG;
    static eng::Node* mSpriteNoticePopItem;
    static eng::Node* mSpriteTxtNoticePopNotice;
    static eng::Node* mSpriteNoticePopBtnHeal;
    // ticket animation on the root layer, above the popups
    static eng::Node* mSpriteUseTicket;
    static eng::Node* mSpriteTxtUseTicket;
    // Round values of the items (kept without pictures too).
    static bool mIsItemTagOn;  // box 4's toggle; cleared whenever the list hides
    static bool mIsEquipListShown;
    static bool mIsItemInstantEnabled[CNT_ITEM_INSTANT];
    static bool mIsItemInstantHidden[CNT_ITEM_INSTANT];  // hidden for this shot
    static bool mIsMulliganOffered;                      // box 4's mulligan picture
    static int mCntItemShopOpened;  // taps or checks that would open the item shop (none built)

    void createUITopItems();
    void createUIEquipContents();
    void createNoticePopup();
    void createUseTicket();
    void clearUIItems();
    // One frame of the items' pictures: the use effect's end, the notice's time-out.
    void actItemsUI();
    // The ticket animation swallows every touch, the notice popup takes them (a release outside
    // its heal button closes it). True when taken.
    bool chkTouchItemsPopups(TOUCH_DATA& data);
    // The top layer's values that change during a hole (experience), written on change only.
    void refreshHUDItems();

    // Row `row`, item `id` (< 0: the equipped one) has something left; with `openShop` its shop
    // opens when not.
    bool chkIsUseItem(int row, int id, bool openShop);
    // The hole-start check of a row: clubs spend one durability, balls only need one left.
    virtual bool chkUseItem(int row, int id, bool spend);
    // Spends one; returns the count left (-1 when there was nothing to spend). With `show` the
    // notice popup and the panels follow.
    int useItem(int row, int id, bool show);
    bool chkUseInstantItem(int index, bool openShop);
    bool useInstantItem(int index, bool openShop, bool effect);
    void unuseInstantItem();
    void useInstantItemEffect(int index);
    void disappearUseInstantItem(bool force);
    // use: drink one for this shot (once); !use: the drink's mark is cleared.
    bool usePowerDrink(bool use, bool effect, bool ui);
    void applyItemEffects();
    void setItems(bool refresh, bool applyEffects, int row, int id);
    virtual void setItemBall(int ballID, Player* player);
    void setItemBall(int ballID) { setItemBall(ballID, mCurPlayer); }
    void setItemClubUI();
    void setItemBallUI();
    void setItemInstanceCntUI(GameData* data, int index);
    void setItemInstanceUI(GameData* data, int index, bool show, bool enable);
    void setItemInstanceUI(int index, bool enable);
    void setItemMulliganUI(bool show);
    void setBallCnt(int count);
    // Row 1: a ball was lost; row 0: durability left 1, 9 or 19 (else nothing opens).
    void openNoticePop(int row, int id);
    void closeNoticePop();
    bool isOpenNoticePop() const { return mPop.noticeOpen; }
    void showEquipList(bool animate);
    void hideEquipList(bool animate);
    void actEquipList();
    void stopActEquipList(int frame);
    void setItemTag(bool on);
    // Mission type 16: instant item `index` is not offered.
    bool isItemInstantBlocked(int index) const;
    int getTicket();
    void addTicket(int n);
    void setTicketUI() override { addTicket(0); }
    // True when no ticket animation runs: the loading indicator is shown and the game saved once.
    bool checkUseTicket();
    // After the pending hole was built: the loading indicator goes.
    void endUseTicket();
    bool isVisibleUseTicket() const;
    long long getDia();
    void setDia(int dia) override;
    // Text of the club-durability notice for `left` (1, 9 or 19; "" otherwise) / the lost-ball one.
    static void getNoticeText(JString& out, int row, int left, int language);
    // Hole start (ball not placed yet): one durability spent, a ball owned; false while waiting
    // for the shop.
    bool chkItemsAtHoleStart();
    // Mission type 22 (flag 0x100, low byte 0): a free power drink at each aim.
    void chkFreePowerDrink();
    // The item part of enableUIBtns: the tag by its toggle, the three buttons shown and enabled
    // by what can be used now / all disabled.
    void enableItemsUI(bool on);

    virtual void createUI();
    virtual void createUITop();
    void createUIUser();
    virtual void createUIUserPhoto(eng::Node* panel);
    void createUIBottom();
    void createUIClub() {}
    void createUIEquipLists();
    void createUIGaugeNShotBtn();
    virtual void createPopups();
    void createPausePopup();
    // The hole result popup with its board at board y (design points).
    virtual void createUIHoleResult(float boardY);
    // Scales a node so that its picture measures w by h.
    static void setWHUserPhoto(eng::Node* node, float w, float h);
    // Hole number (from 1), hole length (metres) and par of the hole being played.
    virtual void setHoleInfoUI();
    // Writes the round's values into the HUD; run every engine frame, popups open or not.
    void refreshHUD();
    void setGaugeUI();
    // Forgets every HUD and popup node (the scene's nodes are being released).
    void clearUI();
    // The club's name in a language (0 Korean, 1 English, 2 Japanese, 3 traditional Chinese;
    // anything else English); "" outside 0..11.
    static const char* getClubName(int club, int language);
    // The flight-distance caption ("Distance" in English) of a language.
    static const char* getTxtDistance(int language);
    // The result popup shows what the scoring decided (button set, retry and close buttons,
    // title, course time); refreshHUD keeps it in step.
    void setHoleResultPopUI();
    // Any shared popup open for this scene / that or the roulette.
    bool isOpenCommPopup();
    bool isOpenSeveralPopup() { return isOpenCommPopup() || isOpenRoulette(); }
    eng::Node* callbackTouchDown(eng::Node* node, int group, int multi, float rx, float ry) override;
    eng::Node* callbackTouchMove(eng::Node* node, int group, int multi, float rx, float ry) override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multi, float rx, float ry) override;
    virtual eng::Node* callbackTouchDown_eachSene(eng::Node*, int, int, float, float) { return nullptr; }
    virtual eng::Node* callbackTouchUp_eachSene(eng::Node*, int, int, float, float) { return nullptr; }

    // ---- bottom signs and windows, gauge extras, full-screen effects (SceneFieldSigns.cpp) ----
    // Built once with the HUD, hidden; the round's steps show, fill and animate them. Borrowed
    // pointers, null when a frame is missing (the step then does nothing).
    static constexpr int TAG_ACT_SIGN = 99;  // endless pulses, blinks and turns
    static constexpr int TAG_ACT_ONCE = 99;  // a one-off animation whose end the round waits for
    static eng::Node* mSpriteGroundBallBG;   // lie sign
    static JSprite* mSpriteGroundBall;       // ten frames, by ground-text frame
    static eng::Node* mSpriteGroundBallHIOBG;
    static eng::Node* mSpriteGroundBallHIO;
    static eng::Node* mSpriteFlyDstBG;
    static NumberSprite* mSpriteTxtFlyDst;    // metres, 2 decimals
    static eng::Node* mSpriteFlyDstBalls[3];  // left, right, centre
    static eng::Node* mSpriteCoinTime;
    static eng::Node* mSpriteCoinTimeCombo;
    static NumberSprite* mSpriteNumCoinTimeCombo;
    static eng::Node* mSpriteTouchNoticeBG0;
    static eng::Node* mSpriteTouchNoticeBG1;  // mirrored
    static eng::Node* mSpriteSpinTime;
    static eng::Node* mSpriteSpinEffects[2];
    static eng::Node* mSpriteSpinTouch;
    static eng::Node* mSpriteSpinArrow;
    static eng::Node* mSpriteAccs[2];  // sweet-zone edges, left and right
    static eng::Node* mSpriteAccMid;   // the sweet zone, 3 points wide at scale 1
    static eng::Node* mSpriteTxtAddAccuracy;
    static eng::Node* mSpriteTxtAddDst;
    static JSprite* mSpriteShotBtnEffect;    // additive
    static JSprite* mSpriteGaugeEffectShot;  // additive
    // The four full-screen effects on the root layer (drawn under the HUD layers).
    void createUIEffects();
    // The gauge panel's sweet zone, bonus texts and flashes, on the nodes createUIGaugeNShotBtn built.
    void createUIGaugeExtras();
    // The bottom layer's signs and windows, above the gauge panel.
    void createUISigns();
    void clearUISigns();
    // A tap hint that is not shown yet pops in at scale 0.5 and pulses 0.5 <-> 1.5 for ever.
    void setActTouchNotice(eng::Node* hint);
    // The kept pulse of tap hint k (0 or 1), made on first use.
    eng::Action* getHintPulse(int k);
    // true: both hints pulse; false: when hint 0 shows, both stop and hide.
    void setActTouchNotices(bool on);
    // The flight-distance panel opens on sBallFlyDst / hides.
    void setFlyDstPanel(bool show);
    // Ready: the distance panel hides, the putt-chance sign pops on the green when the next
    // putt can still make par or better, the coin-time combo resets.
    void setReadySigns(Player* player);
    void setVisiblePuttChance(bool on);
    // The windows' pictures follow setVisibleSpinTime / setVisibleCoinTime.
    void setVisibleSpinTimeUI(bool on);
    void setVisibleCoinTimeUI(bool on);
    // A spin tap was released (left: mode 8): the arrow turns, that side's effect pops; the
    // touch ring goes once the taps of the flight are used up.
    void actSpinTouchUI(bool left);
    // The bonus-distance label (power bonus of `club`, "+N%"); hidden without a bonus.
    void setTxtAddDst(int club);
    // The nice shot's flashes on the gauge and the shot button.
    void playShotEffectsUI();
    // The nice shot's hit effect at its place, once.
    void effectNiceShot();
    // The flight distance above the moving ball at (x, y) field pixels / hidden.
    void setFlyDstOnBall(float x, float y, bool show);
    // Writes the flight distance into the text above the ball; once per drawn frame.
    void refreshFlyDstOnBall();
    eng::Node* getFlyDstOnBall() const;

    // ---- inspection (tests, debug) ----
    int getHoleShotCount();
    bool isUIBtnsEnabled() const { return mIsUIBtnsEnabled; }
    double getStateTime() const { return mCurState->mTimeSubState; }
    void setStateTime(double t) { mCurState->mTimeSubState = t; }
    int getAmbienceSound(int course) const;
    float getBallX() const;  // pixels
    float getBallY() const;

    // ---- roulette and hole events (SceneFieldEvents.cpp; the wheel is Roulette) ----
    // A finished hole goes: the event's result (when one was accepted), its prize mail popup, the
    // roulette (a hole under par outside missions), its prize mail popup, then the hole result.
    // Every step checks for its picture: a round without one goes on to the next step.
    enum : int {
        EVENT_HIO = 1,          // hole-in-one event offered (par 3)
        EVENT_ALBATROSS = 2,    // albatross event offered (par 5)
        EVENT_ACCEPTED = 0x10,  // the stake was paid
        EVENT_WON = 0x100,
        EVENT_LOST = 0x200,
        EVENT_MULLIGAN = 0x400,  // lost because a mulligan was used
    };
    static constexpr int MAIL_EVENT_HIO = 4;
    static constexpr int MAIL_EVENT_ALBATROSS = 5;
    static constexpr int MAIL_ROULETTE = 6;
    static Roulette* mRoulette;    // owned; its nodes belong to the popup layer
    static bool mIsEventChecked;   // this hole's offer was made (or not due)
    static bool mIsEventMulligan;  // a mulligan was used on this hole
    // Stake and prize (coins) of an event on a hole of `par` with the cup `metres` away; false
    // (both 0) for a par without an event.
    static bool getEventStake(int par, float metres, int& stake, int& prize);
    static const char* getTxtEventTitle(int state, int language);
    static const char* getTxtEventContent(int state, int language);
    // The event is reset (not the hole's offer flag) and its banner hidden.
    void initEventData();
    // Hole start: the event reset and the offer due again.
    void initHoleEvents();
    // At the first aim of a hole on the tee, course rounds only: true when an event was offered.
    virtual bool chkEvent();
    void openEventPopup();
    // Declined ("later"): the event resets.
    void closeEventPopup();
    bool isOpenEventPopup() const;
    // "try": with enough coins the stake is paid and the banner shows; else the coin-shop offer.
    bool acceptEvent();
    void openEventRsltPopup(bool won);
    void closeEventRsltPopup();
    bool isOpenEventRsltPopup() const;
    // A mulligan was used: an accepted event is lost.
    void setEventMulligan();
    // The hole is finished: the event's result or the roulette; false when neither opened.
    bool chkFinishHoleEvents();
    virtual bool chkOpenRoulette(int score);
    void openRoulette(int score, int caddie);
    // The roulette closed: its prize mail popup opens (true), else false.
    bool closeRoulette();
    void callbackPopup(int kind, int event, int value, int extra1, int extra2) override;
    // SceneFieldShops.cpp: a shared shop (`arg`: item-shop page, club-shop repair flag); its events.
    void openShopPopup(BasePopup* shop, int arg);
    bool callbackPopupShops(int kind, int event);
    void createRoulette();
    void clearUIEvents();
    // Per frame while the roulette or an event popup is open: true (the round waits).
    bool chckEventPopupAction();
    // The roulette takes every touch while open.
    bool chkTouchRoulette(TOUCH_DATA& data);
    // The back key for the event result and the roulette; true when taken.
    bool keyBackEvents();

    // ---- field objects and field coins (SceneFieldObjects.cpp) ----
    // Objects live in mFieldObjects (owned, up to CNT_FIELD_OBJECT) from the hole's build to the
    // next build or the unload; a knocked-out object stays there, cleared, so it still counts.
    // Coins: CNT_FIELD_COIN frame sprites on the field layer (borrowed), laid out at coin time.
    static constexpr int CNT_KO_ITEM = 100;
    static constexpr int CNT_FIELD_COIN = 100;
    static constexpr int TAG_PARTICLE_HIT_OBJ = 0x10003;
    static constexpr int TAG_PARTICLE_COIN = 0x10004;
    static constexpr int KO_ITEM_MAIL = 9;  // mail kind of a chest's reward
    struct KO_ITEM_ {
        int8_t kind = -1;  // reward kind, -1 none
        uint8_t count = 0;
        int8_t index = -1;  // the reward's index within its kind
    };
    static KO_ITEM_ mFieldObjectKOItems[CNT_KO_ITEM];  // mKOItemIndex records are filled
    static bool mIsBossKO;                             // a boss was knocked out by this shot
    static JSprite* mSpriteCoins[CNT_FIELD_COIN];
    static bool mSpriteCoinSets[CNT_FIELD_COIN];   // laid out, not taken
    static bool mSpriteCoinSucks[CNT_FIELD_COIN];  // flying to the ball (caddie 3)
    static int mCoinTimeCombo;                     // coins taken in this coin time
    static int mCntCoinGot;                        // coins taken by the ball or taps this round
    static eng::Node* mSpriteKOItemIcon;           // the reward picture in the popup (a JSprite)
    static eng::Node* mSpriteTxtKOItemCnt;

    // After the hole's grounds: the mission's object set (nothing outside missions). Clears first.
    virtual void createFieldObjects();
    // Deletes every object (bodies, joints and sprites that still exist).
    virtual void clearFieldObjects();
    // Takes ownership; false (object deleted) when the round already holds CNT_FIELD_OBJECT.
    bool addFieldObject(FieldObject* object);
    int getCntFieldObject() const;
    // One frame of every object (state times, behaviours, chests).
    void actFieldObjects();
    // Ball against an object fixture (category 0x8000 reacts); `quiet` for another participant.
    virtual void BeginContactObject(b2Fixture* ball, b2Fixture* other, bool quiet);
    virtual void BeginContactObjectGround(b2Fixture* object, b2Fixture* ground);
    void effectHitFieldObject(float x, float y);
    // use: instant item 2 for `slot` (spent when `consume`), every object knocked out; false when
    // the item is missing or the slot already used it. !use: slot -1 clears every flag, else its own.
    bool useNoFieldObj(int slot, bool use, bool updateUi, bool consume);
    // Hole end: the reward records of every object with a reward join mKOItemIndex records.
    void setObjKOItems();
    // Shows the last stored reward and mails it; false when none is left.
    bool openObjKOItemPop();
    void closeObjKOItemPop();
    bool isOpenObjKOItemPop() const { return mPop.koItemOpen; }
    void createUIObjKOItem();
    void clearUIObjects();
    // Coins: the hidden sprites (with the field), the layout of a coin time, its end.
    void createCoins();
    void setPosCoins(bool show);
    // The kept bob of coin i, made on first use.
    eng::Action* getCoinBob(int i);
    void setPosCoinsForCoinTime(bool on);
    // A coin-time touch-down: every laid-out coin under the ball's box is taken.
    void chckCoinTimeTouchDown();
    // Box of 100 x 100 (300 x 200 when wide) centred on (x, y) pixels against coin i.
    bool chkGetCoin(float x, float y, int i, bool wide, bool testOnly);
    // The flight step at the ball (x, y): the flying caddie sucks coins, else the tap hints.
    void actFlightCoins(float x, float y);
    void actSuckCoins();
    void addCoinTimeCombo(bool reset);
    // earned: a coin of the field (combo, hole pickup); else `source` is the log reason.
    void addCoin(int n, bool earned, int source);
    long long getCoin();
    virtual void setCoin(int coins);
    void effectGetCoin(float x, float y);

    // ---- the state table (SceneFieldStates.cpp) ----
    // One row per round state. setBallState runs the old state's `leave` on a change and, with
    // the entry, the new one's `enter`, then enables the buttons (not after an entry that enters
    // the next state itself). actionScene runs `step` once a frame at the row's stage; true ends
    // the frame there. touchDown and touchUp give a field touch to `touch` first (TouchQueue
    // action; true: the state took the touch down). Null entries do nothing.
    enum : int {
        STEP_AFTER_WORLD = 0,  // after the physics step, the items' and the objects' frames
        STEP_BEFORE_WORLD,     // after the course's animation, before the physics step
        STEP_HOLD,             // the frame ends once the course has animated; no step
        STEP_BEFORE_COURSE,    // right after the popups' check; the frame ends with it
    };
    enum : int {
        ROW_ENTRY_CHAINS = 1,  // the entry enters the next state itself
        ROW_OWN_CAMERA = 2,    // no trail shortening and no ball follow around the step
    };
    struct StateRow {
        int state;
        void (*enter)(SceneField& round);
        void (*leave)(SceneField& round);
        bool (*step)(SceneField& round);
        bool (*touch)(SceneField& round, int action, TOUCH_DATA& data);
        int stage;
        int flags;
    };

    // The round's own records (public: the autoplay, the gallery and the tests read them).
    RoundPopups mPop;
    ResultView mResult;
    CameraPinch mPinch;
    RoundHolePlan mPlan;

  protected:
    // The row of a state; an empty row (state 0) for a state without one (0, the base's
    // scene-change states).
    static const StateRow* getStateRow(int state);
    // Entries and steps of the rows that are more than a call.
    void enterAim();
    void enterPowerGauge();
    void enterFlight();
    void enterMulligan();
    void stepViewRange();
    void stepMulligan();
    // The next hole, a retry or a restart once the spent ticket's animation is over; true.
    bool stepRetryNextHole();

  public:
    // ---- the touch tables (SceneFieldTouch.cpp) ----
    // A press on a registered node as the sprite touch manager reports it.
    struct TouchHit {
        eng::Node* node;
        int group, multi;
        float rx, ry;  // the point as fractions of the node's box
    };
    enum : int {
        TOUCH_PHASE_DOWN = 0,
        TOUCH_PHASE_MOVE = 1,
        TOUCH_PHASE_UP = 2,
        TOUCH_PHASE_LIFT = 3,  // released under a popup that opened while the finger was down
        CNT_TOUCH_PHASE = 4,
    };
    // Returns the node kept (down, move) or handled (up); null refuses a press.
    using TouchHandler = eng::Node* (*)(SceneField& round, const TouchHit& hit);
    enum : int {
        ROUTE_CONTROL = 0,  // no release feedback; the release acts wherever the finger is
        ROUTE_BUTTON,       // release feedback; the release acts only over the node
        ROUTE_SHEET,        // release feedback; the release acts wherever the finger is
    };
    // One touchable element: the node (a getter of the static that holds it) or, without one,
    // any node of the touch groups [group, group + groupCount); then its handlers by phase (null:
    // the node is kept and nothing happens).
    struct TouchRoute {
        eng::Node* (*button)();
        int group, groupCount;
        int kind;
        TouchHandler on[CNT_TOUCH_PHASE];
    };
    enum : int {
        LAYER_SCREEN = 0,  // HUD and curtains: a node not in it goes on to the next layer
        LAYER_PAUSE,       // the pause popup: over every other layer
        LAYER_POPUP,       // an in-field popup: while open, only the topmost one takes a press
    };
    // A layer of the screen, from the top: its elements while `isOpen` (null: always) and, for a
    // node of no element of it while it is open, `others` by phase (null: the next layer).
    struct TouchLayer {
        int kind;
        bool (*isOpen)(const SceneField& round);
        const TouchRoute* routes;
        int count;
        TouchHandler others[CNT_TOUCH_PHASE];
    };

  protected:
    // The round's button layers, top first.
    static const TouchLayer* getTouchLayers(int& count);
    static const TouchRoute* findRoute(const TouchLayer& layer, const TouchHit& hit);
    // The element of `hit` in any layer, open or not; null when none has it.
    static const TouchRoute* findRouteAnywhere(const TouchHit& hit);
    // One phase of a press through the layers.
    eng::Node* routeButtonTouch(int phase, const TouchHit& hit);
    eng::Node* runRoute(const TouchRoute& route, int phase, const TouchHit& hit);
    // The HUD's buttons and the open popups' take finger 0 first; true when they took the touch.
    bool touchHudButtons(TOUCH_DATA& data);

    // ---- the round against computer golfers (src/field/modes/SceneFieldAI_RT) ----
    // Metres the panel's hole distance shows: the player's own here, the viewed participant's there.
    virtual int getPanelHoleDst(int playerMetres) { return playerMetres; }

    // ---- the course, the aim guide and the actors ----
    // The course object goes with its grounds and sprites; nothing when there is none.
    void deleteCourse();
    // The far and near backgrounds; the field layer moves into the far layer. (The name is the
    // test rounds' too.)
    void linkCreateBackgrounds();
    void clearCourseGrounds();
    void createGuide();
    // Checks once, after the load, what the round needs of the generated assets: the backgrounds,
    // the guide, and the actors with their full swing and putting motions. Each missing piece is
    // named in the log and through the assert hook; false when one is missing.
    bool checkLoadedRound();
    // The guide for `club` at `rate` of its full power; never from inside a world step.
    void showGuide(int club, float rate, bool flip);
    bool isGuideBall(b2Fixture* fixture) const;
    // Horizontal landing distance (pixels) of `club` from the ball, by the guide's probe.
    float landingDistance(int club, float rate, bool flip);
    void createActors(Player* player);
    void clearActors(Player* player);
    // (The name is the camera tests' too.)
    void linkPlaceActors(Player* player, bool appear);
    // The golfer's motions. A participant of a test round may have no golfer: then nothing.
    void golferPose(Player* player, bool putting);
    void golferSwing(Player* player, bool putter);
    void golferFollowThrough(Player* player);
    void golferIdle(Player* player);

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
    void createEffects();
    Player* playerOfBall(b2Fixture* ball) const;

    static bool mIsShotBtnVisible;
    static bool mIsSpinTimeVisible;
    static bool mIsCoinTimeVisible;
    static bool mIsUIBtnsEnabled;
    static bool mIsHudTouch;  // the current finger went down on a HUD element
    static bool mIsStartAmbience;
    static bool mIsFirstFrameDone;
    static int64_t mAmbienceLastFrame;
    static int mAmbienceWait;
    static int mGroundTextFrame;
    static bool mIsMulliganReady;  // the next ready state follows a mulligan
    ShotFlight mFlight;

    eng::Sprite* mSpriteHazard = nullptr;  // borrowed
    eng::Sprite* mSpriteOBBall = nullptr;
    eng::Label* mLabelFlyDst = nullptr;  // the distance above the flying ball
    HudView mHudView;
    RoundBook mBook;
    RayCast mBallProbe;                  // the ball's ground probe (rolling, resting, shadow)
    JSprite* mSpriteBallStat = nullptr;  // the lie of the resting ball, over the cup distance (borrowed)
    // Keeps `p` (retained) in `slot`, releasing what the slot held.
    static void keepParticle(eng::ParticleSystem*& slot, eng::ParticleSystem* p);
    B2D_WORLD_DATA_* mWorldData = nullptr;  // owned
};
