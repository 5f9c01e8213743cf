#pragma once
// The round against computer golfers (scene id 4): two to four participants play the same hole
// at once, all balls in one world. Participant 0 is the person, who plays the ordinary round;
// each computer runs its own shot cycle (ready 4, aim 16, swing 512, flight 2048, hazard 4096,
// ball stopped 0x4000, placing 8; a missed swing 0x2000000) on its own state clock, with its own
// Player, GameData (owned here) and course record. Stroke play (lowest total) or match play
// (each hole won, halved or lost; two participants).
//
// Each participant has its own state machine: the person's is the scene's own, each computer's
// a SceneState block here. The base round reads the one it acts on through mCurState, its
// course record through getCurFieldResult and the participant through mCurPlayer. While a
// computer is current (being stepped, its ball's contact handled, or inside one of the
// operations below) makeCurrent points those at the computer's, so every base routine that runs
// for a computer (the drop, the judgement, the ball stop, the result check) sees and changes
// that computer's state only. Nothing is copied on a switch.
//
// Units as the round's: field pixels, seconds. Frame thread only.

#include "field/SceneField.h"

class ComputerRandom;
class JSprite;

class SceneFieldAI_RT : public SceneField {
  public:
    // A computer's missed swing: a bit of its own (no round state has it), so nothing takes it for
    // a ball flying out of bounds; it sorts above every state, hence the predicate below.
    static constexpr int STATE_AI_MISSED = 0x2000000;
    // True while state `s` of a participant still plays the hole (its clock runs).
    static constexpr bool isPlayingHole(int s) { return s < STATE_HOLE_FINISH || s == STATE_AI_MISSED; }
    static constexpr double MISSED_SWING_WAIT = 1.0;  // seconds before it plays on
    static constexpr float AIM_WAIT = 5.f;            // seconds a computer waits at address

    SceneFieldAI_RT();
    ~SceneFieldAI_RT() override;

    // ---- entry and set-up ----
    void setSceneData(int* data, int count) override;
    void initSceneData() override;
    void createPlayer() override;
    void createCharacters() override;
    void clearCharacters() override;
    void createBalls() override;
    void clearBalls() override;
    using SceneField::clearBalls;
    using SceneField::createBalls;
    void createUI() override;
    void createUIUserPhoto(eng::Node* panel) override;
    void initHole() override;
    void initBallPosTee() override;
    void initHoleDatas() override;
    void nextHole() override;
    void goMain(bool missionSelect) override;

    // ---- routing to the current participant ----
    void setBallState(int s, bool withEntry) override;
    GameData* getGameData() override;
    GameData* getGameData(int index);
    GameData* getGameData(Player* player) { return getGameData(getPlayerIndex(player)); }
    FieldResult* getFieldResult(int index);
    FieldResult* getCurFieldResult() override;
    FieldResult* getFieldResult(Player* player) { return getFieldResult(getPlayerIndex(player)); }
    HoleResult* getHoleResult(int hole, int index);
    HoleResult* getHoleResult(int hole, Player* player) {
        return getHoleResult(hole, getPlayerIndex(player));
    }
    using SceneField::getHoleResult;
    int getShotCnt() { return getShotCnt(mCurPlayer); }
    int getShotCnt(Player* player);  // uncapped shots on the current hole
    virtual int getPlayerIndex() { return mIndexPlayer; }
    virtual int getPlayerIndex(Player* player);  // 0 when not found
    // Makes participant `index` current (the base reads its state, clock and record); returns the
    // one that was. Out of range: nothing changes.
    int makeCurrent(int index);
    int getStateOf(int index);
    double getStateTimeOf(int index);
    void setStateTimeOf(int index, double t);

    // ---- computer cycle ----
    virtual void initStateAI(int index);
    virtual void setStateAI(int s) { setStateAI(mIndexPlayer, s); }
    virtual void setStateAI(int index, int s);
    virtual void backOldStateAI(int index);
    virtual bool isStateAI(int index, int s) { return getStateOf(index) == s; }
    virtual void setReadyAI(int index, bool next);
    virtual bool actAIPlayers();
    virtual void actAIPlayer(int index);
    virtual void actSwingAI(int index);
    virtual void usePowerDrinkAI(bool use);
    virtual void applyItemEffectsAI();
    virtual void setClubAI(int index);
    virtual void startSwingAI(int index);
    virtual void hitBallAI(int index);
    int actSceneEachBase() override;

    // ---- physics ----
    void stepB2DWorld(float k) override;
    void BeginContact(b2Fixture* ball, b2Fixture* ground, bool quiet) override;
    void EndContact(b2Fixture* ball, b2Fixture* ground) override;
    // An object's reaction is quiet unless it is the player's ball (the current one stays).
    void BeginContactObject(b2Fixture* ball, b2Fixture* other, bool quiet) override;
    using SceneField::BeginContact;
    using SceneField::EndContact;
    void setStaticBall(bool clearTrail) override;
    using SceneField::setStaticBall;
    bool chkActB2DWorld() override { return true; }
    bool chkMoveGolferNLayer(float gx, float tx, float ty, float maxStep) override;

    // ---- hole end and scoring ----
    void checkResult(bool holed, bool addShot) override;
    using SceneField::checkResult;
    void initStateHoleFinishEachScene() override;
    bool chkFinishHole() override;
    // Match play waits (state time 103 to 105) for a player who finished without holing: the
    // check repeats each frame until the hole result has opened.
    void actSceneStateHoleFinish() override;
    bool setFinishHole(int hole) override;
    void setHoleScore() override;
    void setPlayerScore() override;
    void setIconHoleScore(JSprite* icon, int score, float scale) override;
    void setScoreBoard(int lastHole, bool final) override;
    using SceneField::setScoreBoard;
    void initScoreBoards(int fromHole) override;
    int getFieldScoreGap() override { return getFieldScoreGap(mStartHole, mEndHole); }
    // The player's course score over first..last minus the smallest computer one (at most 999).
    int getFieldScoreGap(int first, int last);
    float getMissionStarValue(bool& higherIsBetter) override;
    void setCntShot(HoleResult* hole, bool animate) override;
    using SceneField::setCntShot;
    void initStateUseMulliganEachScene() override;
    void initStateBallStopEachScene() override;
    void initStateSetEachScene() override;
    virtual void setScoreBoardMatch(int hole, int index);
    // The mission's outcome from the standings once the course is over; false without a mission.
    virtual bool chkMissionState(int winner);
    using SceneField::chkMissionState;
    virtual int getFIeldWinHoles(FieldResult* result, int from, int to);

    // ---- player-only behaviour and the panel ----
    bool chkEvent() override { return false; }  // no hole events in a match
    bool chkFieldScrollNZoom() override;
    bool onTouchEventInField(int action, int touch, float x, float y) override;
    using SceneField::onTouchEventInField;
    eng::Node* callbackTouchDown_eachSene(eng::Node* node, int group, int multi, float rx, float ry) override;
    eng::Node* callbackTouchUp_eachSene(eng::Node* node, int group, int multi, float rx, float ry) override;
    bool chkUseItem(int row, int id, bool spend) override;
    void setBallHoleCupDst(bool force) override;
    int getPanelHoleDst(int playerMetres) override;
    // Debug mode 2: every participant gets the forced result and is finished.
    void testFinishHole() override;
    void testFinishField() override;
    void actHolecupFlag(bool raise, Player* player) override;
    const char* getPlayerName(int index, int maxChars) override;
    virtual void setViewPlayer();
    virtual void setCntShotAI(int index);
    virtual bool chkNoticeShot_match();

    // ---- standings ----
    void createMatchPlayerBall();
    void setPosGolferBkground(bool standby) { setPosGolferBkground(mIndexPlayer, standby); }
    void setPosGolferBkground(int index, bool standby);
    int chkWinPlayer_stroke(int from, int to, int& best);
    int chkWinPlayer_match(int from, int to);
    void setRsltHolePlayers_match(int hole);
    bool setFinishHole_match();

    // ---- inspection ----
    int getMatchKind() const { return mMatchKind; }
    float getClockScale() const { return mClockScale; }
    int getViewPlayer() const { return mViewPlayer; }
    int getLastFinisher() const { return mLastFinisher; }
    bool isCourseFinished() const { return mIsCourseFinished; }
    int getTotal(int i) const { return i >= 0 && i < CNT_PLAYER ? mTotals[i] : 0; }
    int getOrder(int rank) const { return rank >= 0 && rank < CNT_PLAYER ? mOrder[rank] : -1; }
    int getTieCount(int rank) const { return rank >= 0 && rank < CNT_PLAYER ? mTies[rank] : 0; }
    int getPlayerPlace() const { return mPlayerPlace; }
    int getLead() const { return mLead; }
    int getRival() const { return mRival; }
    // The last match notice: line 0..3, -1 none; its two texts.
    int getNoticeLine() const { return mNoticeLine; }
    const JString& getNoticeText(int i) const { return mNoticeTxt[i != 0 ? 1 : 0]; }
    bool isNoticeShown() const { return mIsNoticeOpen; }
    // The decision's random source (borrowed; null: the round's generator).
    void setComputerRandom(ComputerRandom* random) { mRandom = random; }
    // The notice template and lines of a language (English for anything above 3).
    static const char* getTxtNoticeShot(int language);
    static const char* getTxtNoticeLine(int line, int language);

  protected:
    JString mNameShown;  // the shortened name getPlayerName returns
    // Participant `index`'s state machine: the scene's own for the person (and out of range).
    SceneState& stateOf(int index);
    // The computer's state changes in the base's members (it is current); true on a change.
    bool changeStateRaw(int s);
    bool isPlayerFinished() const;
    bool allFinished() const;
    int getCupMetres(int index) const;
    void openNoticeShot(int line);
    void closeNoticeShot();
    void clearMatchUI();
    // Stacks the name tags of golfers who stand together, the player's lowest, so that each name
    // reads and no tag covers another tag or a shown emoticon.
    void placeNamePlates();

    int mMatchKind = 0;
    float mClockScale = 1.f;
    int mViewPlayer = 0;
    int mLastFinisher = -1;
    bool mIsCourseFinished = false;
    bool mIsMatchNoticeShown = false;
    int mTotals[CNT_PLAYER] = {};
    int mOrder[CNT_PLAYER] = {0, 1, 2, 3};
    int mTies[CNT_PLAYER] = {1, 1, 1, 1};
    int mPlayerPlace = 0;
    int mLead = 0;
    int mRival = 1;
    bool mHoleFinishPending = false;
    SceneState mAIStates[CNT_PLAYER];  // each computer's shot cycle; slot 0 unused (the scene's own)
    ComputerRandom* mRandom = nullptr;
    int mNoticeLine = -1;
    JString mNoticeTxt[2];
    bool mIsNoticeOpen = false;
    eng::Node* mSpriteNoticeShot = nullptr;  // borrowed
    eng::Node* mSpriteTxtNoticeShot[2] = {};
    JSprite* mSpriteGolferPortrait = nullptr;
};
