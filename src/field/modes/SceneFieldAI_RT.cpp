// The round against computer golfers: participants, the computers' shot cycle, the standings.
#include "field/modes/SceneFieldAI_RT.h"

#include <algorithm>
#include <cmath>

#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "data/GolferData.h"
#include "data/HoleResult.h"
#include "data/Item.h"
#include "data/MissionData.h"
#include "engine/scene/Node.h"
#include "engine/scene/SkeletonNode.h"
#include "field/Box2DManager.h"
#include "field/Field.h"
#include "field/FieldTexts.h"
#include "field/Golfer.h"
#include "field/Player.h"
#include "field/modes/ShotPlanner.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteManager.h"

namespace {
// Both lies mean that the ball cannot be played from where it ended. setReadyAI uses this to send
// a computer to ball placing before its next shot, and the match rules use it to take a stroke off
// a shot count.
bool isPenaltyLie(int lie) {
    return lie == Player::LIE_OB || lie == Player::LIE_HAZARD;
}

// Player 0's photo node is the base panel's; a computer has none of its own.
void setVisibleNode(eng::Node* n, bool visible) {
    if (n != nullptr) n->setVisible(visible);
}

// The tags of golfers standing together are stacked by a tag's height and a gap (pixels of the
// golfer's node).
constexpr float kNameTagStep = 48.f;

// Overlap with room to spare: tags that only touch still read.
bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    // The one-unit allowance is taken off the far edges. A box ending at 100 and one starting at
    // 99.5 do not overlap, since 99.5 is not below 99; one starting at 98 does.
    return a.getMinX() < b.getMaxX() - 1.f && b.getMinX() < a.getMaxX() - 1.f &&
           a.getMinY() < b.getMaxY() - 1.f && b.getMinY() < a.getMaxY() - 1.f;
}

// The shown emoticon's face in world points. The skeleton keeps its round face at the far end of
// a box even about its origin and mirrors it with the golfer, so the face is the box's outer
// square.
bool faceBox(const eng::Node* emoticon, eng::Rect& box) {
    // The cast also covers a golfer without an emoticon, because a null node casts to null. When
    // the function returns false the box is left unwritten, so callers must not read it.
    const auto* face = dynamic_cast<const eng::SkeletonNode*>(emoticon);
    if (face == nullptr || !face->isVisible() || face->getParent() == nullptr ||
        !face->getParent()->isVisible())
        return false;
    const eng::Size s = face->getContentSize();
    const float side = std::fmin(s.height, s.width);
    // For a box 120 wide and 80 high the side is 80: unflipped, the face runs from x 40 to 120;
    // flipped, it runs from 0 to 80.
    const float from = face->isFlipX() ? 0.f : s.width - side;
    const eng::Vec2 a = face->convertToWorldSpace(eng::Vec2(from, 0.f));
    const eng::Vec2 b = face->convertToWorldSpace(eng::Vec2(from + side, s.height));
    // A mirrored parent can swap the two corners in world space, so the smaller coordinate becomes
    // the origin and the sizes are taken without sign.
    box = eng::Rect(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    return true;
}

}  // namespace

SceneFieldAI_RT::SceneFieldAI_RT() {
    mSceneID = SceneManager::SCENE_FIELD_AI;
}

SceneFieldAI_RT::~SceneFieldAI_RT() {
    // Puts mCurState back on the scene's own state, so that the rest of the teardown does not work
    // through a computer's entry in mAIStates.
    makeCurrent(0);
}

// ---------------------------------------------------------------- the current participant

SceneState& SceneFieldAI_RT::stateOf(int index) {
    // Index 0 and any index out of range both come out as the person's state, so a caller that
    // must not touch it by mistake has to check the range first, as getStateTimeOf and getStateOf
    // do.
    if (index > 0 && index < CNT_PLAYER) return mAIStates[index];
    return *this;  // the person's: the scene's own state machine
}

// Switches state, index and player together; code that takes no index then works on this
// participant. It returns the index that was current, and callers hand that back to a second call
// to restore it. A refused switch changes nothing and also returns the current index, so the
// restoring call is harmless, but the code in between must check mIndexPlayer if it would write to
// the state.
int SceneFieldAI_RT::makeCurrent(int index) {
    const int prev = mIndexPlayer;
    if (index < 0 || index >= mCntPlayer || index >= CNT_PLAYER || mPlayers[index] == nullptr) return prev;
    if (index == prev) return prev;
    mCurState = &stateOf(index);
    mIndexPlayer = index;
    mCurPlayer = mPlayers[index];
    // The last computer to finish ended the hole: the round enters its hole end as the player.
    if (index == 0 && mHoleFinishPending) {
        // The three current fields have to be switched before this. setBallState looks at
        // mIndexPlayer, and with a computer still there it would set the pending flag again
        // instead of entering the hole end.
        mHoleFinishPending = false;
        setBallState(STATE_HOLE_FINISH, true);
    }
    return prev;
}

int SceneFieldAI_RT::getStateOf(int index) {
    if (index > 0 && (index >= CNT_PLAYER || mPlayers[index] == nullptr)) return 0;
    return stateOf(index).mState;
}

double SceneFieldAI_RT::getStateTimeOf(int index) {
    return index >= 0 && index < CNT_PLAYER ? stateOf(index).mTimeSubState : 0.0;
}

void SceneFieldAI_RT::setStateTimeOf(int index, double t) {
    if (index >= 0 && index < CNT_PLAYER) stateOf(index).mTimeSubState = t;
}

// Does the bookkeeping of a change without any entry actions; those belong to setStateAI and
// setBallState. Asking for the state already held returns false and leaves its running time alone.
// The old state is kept because setReadyAI and backOldStateAI read it.
bool SceneFieldAI_RT::changeStateRaw(int s) {
    SceneState& st = *mCurState;
    if (st.mState == s) return false;
    st.mOldState = st.mState;
    st.mOldSubState = st.mSubState;
    st.mState = s;
    st.mSubState = 0;
    st.mTimeSubState = 0.0;
    return true;
}

// An unknown or null player yields 0, the same as the person. Callers that need to tell them apart
// must test the pointer first, as the contact handlers do.
int SceneFieldAI_RT::getPlayerIndex(Player* player) {
    for (int i = 0; i < mCntPlayer && i < CNT_PLAYER; ++i)
        if (mPlayers[i] == player && player != nullptr) return i;
    return 0;
}

GameData* SceneFieldAI_RT::getGameData() {
    // Unlike the overload with an index, which returns null for a missing participant, this one
    // falls back to the person's shared data.
    return mCurPlayer != nullptr && mCurPlayer->gameData != nullptr ? mCurPlayer->gameData : sGameData;
}

GameData* SceneFieldAI_RT::getGameData(int index) {
    if (index < 0 || index >= mCntPlayer || mPlayers[index] == nullptr) return nullptr;
    return mPlayers[index]->gameData;
}

FieldResult* SceneFieldAI_RT::getFieldResult(int index) {
    // The person's record is the one the scene already holds; a computer's is looked up in its own
    // GameData, in the set chosen by mFieldGubun.
    if (index == 0) return mFieldResult;
    GameData* data = getGameData(index);
    return data != nullptr ? data->getFieldResult(mFieldGubun != 0) : nullptr;
}

FieldResult* SceneFieldAI_RT::getCurFieldResult() {
    return getFieldResult(mIndexPlayer);
}

HoleResult* SceneFieldAI_RT::getHoleResult(int hole, int index) {
    FieldResult* r = getFieldResult(index);
    if (r == nullptr) return nullptr;
    // A negative hole number stands for the record's current hole.
    return hole < 0 ? r->getHoleResult() : r->getHoleResult(hole);
}

int SceneFieldAI_RT::getShotCnt(Player* player) {
    HoleResult* h = getHoleResult(-1, getPlayerIndex(player));
    return h != nullptr ? h->getShots(false) : 0;
}

bool SceneFieldAI_RT::isPlayerFinished() const {
    // finishHole is 0 while the hole is being played, 1 when the ball was holed, and 2 when the
    // hole ended without that, including a conceded hole. Tests for "finished" therefore compare
    // with 0, not with 1.
    return mPlayers[0] != nullptr && mPlayers[0]->finishHole != 0;
}

bool SceneFieldAI_RT::allFinished() const {
    for (int i = 0; i < mCntPlayer && i < CNT_PLAYER; ++i)
        if (mPlayers[i] != nullptr && mPlayers[i]->finishHole == 0) return false;
    return true;
}

// ---------------------------------------------------------------- entering the round

void SceneFieldAI_RT::initSceneData() {
    SceneField::initSceneData();
    // These values are set after the base call so that they replace whatever it chose. Holes count
    // from 0, so an end hole of 8 makes nine holes.
    mSpriteGolferPortrait = nullptr;
    mFieldGubun = 2;
    mEndHole = 8;
}

void SceneFieldAI_RT::setSceneData(int* data, int count) {
    // This has to come before the count is cleared: makeCurrent refuses an index that is not below
    // mCntPlayer, so with the count at 0 it would leave a computer current.
    makeCurrent(0);
    mCntPlayer = 0;
    // Read before the base call because createPlayer depends on it. The count of 0 set above
    // matters there too: createPlayer then falls back to two participants unless a match record
    // gives a number, instead of reusing the last round's.
    mMatchKind = data != nullptr && count >= 4 ? data[3] : 0;
    SceneField::setSceneData(data, count);
    // The front or back nine is already in the hole plan; the records count round holes from 0.
    if (mFieldGubun == 2) mStartHole = 0;
    // The computers' records follow the player's: same course, same first hole.
    for (int i = 1; i < mCntPlayer; ++i) {
        FieldResult* r = getFieldResult(i);
        if (r == nullptr) continue;
        r->initHoleResultAll();
        r->setFIeldID(mFieldID);
        r->setIndexHole(mFieldResult != nullptr ? mFieldResult->getIndexHole() : 0, true);
    }
}

void SceneFieldAI_RT::createPlayer() {
    clearPlayers();
    mIndexPlayer = 0;
    const MISSION_MATCH_DATA_* match =
        mMissionID >= 0 ? MissionData::getMISSION_MATCH_DATA_(mFieldID, mMissionID) : nullptr;
    // The record counts opponents, which are limited to 1 to 3, and the person is added. A record
    // of 5 gives 4 participants and a record of 0 gives 2.
    if (match != nullptr) mCntPlayer = std::max(1, std::min(3, static_cast<int>(match->cntPlayer))) + 1;
    // Match kind 1 is one against one, so it overrides a larger number from the record; its code
    // works on indices 0 and 1 directly.
    if (mMatchKind == 1 || mCntPlayer == 0) mCntPlayer = 2;
    mCntPlayer = std::min(mCntPlayer, static_cast<int>(CNT_PLAYER));
    GameData* me = sGameData;
    if (me != nullptr) me->initHoleDatas(mFieldGubun != 0);
    int previousGolfer = -1;
    for (int i = 0; i < CNT_PLAYER; ++i) {
        if (i >= mCntPlayer) continue;
        auto* p = new Player();
        mPlayers[i] = p;
        mAIStates[i] = SceneState();
        if (i == 0) {
            // The person's Player borrows the shared game data and does not own it. The computers'
            // data is created below and marked as owned, which is what clearCharacters later
            // passes to clearDatas.
            p->gameData = me;
            p->profile = GameData::mGFProfileList[0];
            continue;
        }
        // Without a match record (outside the missions) the entry is all zero.
        MISSION_MATCH_PLAYER_ entry{0, 0, 0, 0, 0, 0};
        if (match != nullptr) entry = match->players[i - 1];
        auto* data = new GameData();
        p->gameData = data;
        p->ownsGameData = true;
        const int lo = entry.minLevel, hi = entry.levelLimit;
        // A range of 3 to 7 draws a level between those two. When the limit is not above the
        // minimum, the minimum itself is used.
        data->setLevel(hi > lo ? GameUtil::getRandomInt(lo, hi) : lo);
        // A golfer ID above 12 asks for a copy of the person's own golfer, with its power,
        // accuracy and spin and with the person's caddie, club and ball. If there is no data to
        // copy from, the ID counts as out of range and a golfer is drawn below.
        const bool copy = entry.golferID > 12 && me != nullptr;
        int golfer = entry.golferID;
        if (copy) {
            golfer = me->getUseGolferID();
            data->setUseGolferID(golfer);
            data->setGolferPower(golfer, me->getGolferPower(golfer));
            data->setGolferAccuracy(golfer, me->getGolferAccuracy(golfer));
            data->setGolferSpin(golfer, me->getGolferSpin(golfer));
        } else {
            // Draws again while the ID is out of range or equals the golfer just before, so
            // neighbours in the list differ. Only that one neighbour is compared: 5, 7, 5 can
            // still occur. With an all-zero entry the first computer keeps golfer 0, and the next
            // one, finding 0 already used, draws from 1 to 12. The limit of 64 tries guarantees an
            // end.
            for (int n = 0; (golfer < 0 || golfer > 12 || golfer == previousGolfer) && n < 64; ++n)
                golfer = GameUtil::getRandomInt(1, 12);
            data->setUseGolferID(std::max(0, std::min(12, golfer)));
        }
        previousGolfer = golfer;
        // A negative ID in the record asks for a random choice; the club and the ball below follow
        // the same rule.
        int caddie = copy ? me->getUseCaddieID()
                          : (entry.caddieID >= 0 ? entry.caddieID : GameUtil::getRandomInt(0, 3));
        // Caddie 1 is kept for a copied golfer only; drawn or taken from the record, it becomes
        // caddie 0. Ball 2 is treated the same way further down.
        if (!copy && caddie == 1) caddie = 0;
        data->setUseCaddieID(caddie);
        const int club = copy ? me->getEuipItemID(Item::KIND_CLUB)
                              : (entry.clubID >= 0 ? entry.clubID : GameUtil::getRandomInt(0, 4));
        // An equipped ID of 255 is taken as item 0. The item is added before it is equipped
        // because this GameData is newly created.
        data->addItem(Item::KIND_CLUB, club == 255 ? 0 : club, 100);
        data->equipItem(Item::KIND_CLUB, club == 255 ? 0 : club);
        int ball = copy ? me->getEuipItemID(Item::KIND_BALL)
                        : (entry.ballID >= 0 ? entry.ballID : GameUtil::getRandomInt(0, 4));
        if (ball == 255) ball = 0;
        if (!copy && ball == 2) ball = 0;
        data->addItem(Item::KIND_BALL, ball, 10);
        data->equipItem(Item::KIND_BALL, ball);
        // The stock for the whole round: usePowerDrinkAI spends from it and refuses once the count
        // is down to 0.
        data->addItem(Item::KIND_CONSUMABLE, ITEM_POWER_DRINK, 2);
        data->addItem(Item::KIND_CONSUMABLE, ITEM_MULLIGAN, 2);
        data->initHoleDatas(mFieldGubun != 0);
    }
    // Assigned directly because mIndexPlayer is already 0, so makeCurrent(0) would return early
    // and leave mCurPlayer on the old pointer.
    mCurPlayer = mPlayers[0];
}

// For a computer the result points into mNameShown, which the next call overwrites, so a caller
// that keeps the name must copy it, as openNoticeShot does. A maxChars of 0 or below leaves the
// name uncut.
const char* SceneFieldAI_RT::getPlayerName(int index, int maxChars) {
    if (index <= 0) {
        // A profile without a nickname reads as the panel does: the language's word for player.
        const char* own = SceneField::getPlayerName(0, maxChars);
        return own != nullptr && own[0] != '\0'
                   ? own
                   : FieldTexts::get(FieldTexts::TXT_PLAYER, GameBaseData::sLANGUAGE);
    }
    GameData* data = getGameData(index);
    const char* name =
        data != nullptr ? GolferData::getGolferName(data->getUseGolferID(), GameBaseData::sLANGUAGE) : "";
    mNameShown.setString(name != nullptr ? name : "");
    if (maxChars > 0) mNameShown.substringUCodeSet(0, maxChars, nullptr);
    return mNameShown.getChars();
}

void SceneFieldAI_RT::createCharacters() {
    if (mLayerField == nullptr) return;
    for (int i = mCntPlayer - 1; i >= 0; --i) {
        Player* p = mPlayers[i];
        if (p == nullptr) continue;
        createActors(p);
        if (p->golfer != nullptr) p->golfer->createGolferName(getPlayerName(i, -1), 0xff0000ffu, 30.f, true);
    }
}

void SceneFieldAI_RT::clearCharacters() {
    // Must run while the count and player 0 still exist, because makeCurrent checks both. After
    // the loop below it would be refused and mCurState could stay on a computer's state.
    makeCurrent(0);
    mFieldResult = nullptr;
    for (int i = 0; i < CNT_PLAYER; ++i) {
        Player* p = mPlayers[i];
        if (p == nullptr) continue;
        clearActors(p);
        clearBalls(p);
        // The person's game data is shared with the rest of the game and has to outlive the
        // Player; a computer's was created with it and is handed over for clearing.
        p->clearDatas(p->ownsGameData);
        delete p;
        mPlayers[i] = nullptr;
    }
    mCurPlayer = nullptr;
    mCntPlayer = 0;
    mIndexPlayer = 0;
    clearMatchUI();
}

void SceneFieldAI_RT::createMatchPlayerBall() {
    for (int i = mCntPlayer - 1; i >= 0; --i) {
        Player* p = mPlayers[i];
        if (p == nullptr) continue;
        SceneField::createBalls(p);
        const int ball = p->gameData != nullptr ? p->gameData->getEuipItemID(Item::KIND_BALL) : 0;
        setItemBall(ball == 255 ? 0 : ball, p);
    }
}

void SceneFieldAI_RT::createBalls() {
    createMatchPlayerBall();
}

void SceneFieldAI_RT::clearBalls() {
    for (Player* p : mPlayers)
        if (p != nullptr) SceneField::clearBalls(p);
}

void SceneFieldAI_RT::createUIUserPhoto(eng::Node* panel) {
    SceneField::createUIUserPhoto(panel);
    if (panel == nullptr) return;
    // The portrait shares the panel with the person's photo, and setViewPlayer shows one or the
    // other.
    mSpriteGolferPortrait = Golfer::getSpriteGolferPhotos(panel, 49.f, 48.f, false);
    if (mSpriteGolferPortrait != nullptr) setWHUserPhoto(mSpriteGolferPortrait, 78.f, 78.f);
}

void SceneFieldAI_RT::createUI() {
    SceneField::createUI();
    mSpriteNoticeShot = SpriteManager::createEgSprite(
        mLayerTop != nullptr ? mLayerTop : static_cast<eng::Node*>(mLayer), "game_notice_pop.png",
        SceneData::CAMERA_W / 2.f, SceneData::CAMERA_H / 2.f + 100.f, false);
    if (mSpriteNoticeShot != nullptr) {
        mSpriteTxtNoticeShot[0] = SpriteManager::createTextSprite(mSpriteNoticeShot, "", 247.f, 85.f, 480.f,
                                                                  65.f, 32.f, 0xff000000u, 1, true, false);
        // The second line exists only in the one-against-one match, which is why openNoticeShot
        // tests its pointer before writing to it.
        if (mMatchKind == 1)
            mSpriteTxtNoticeShot[1] = SpriteManager::createTextSprite(
                mSpriteNoticeShot, "", 247.f, 50.f, 480.f, 36.f, 32.f, 0xffffffffu, 1, true, false);
    }
    // Registers the panel for touches; a tap on it while aiming moves the view to the next
    // participant in callbackTouchUp_eachSene.
    if (mSpriteUserBG != nullptr) mSpriteTouch.addSprite(mSpriteUserBG, 0);
}

// Forgets the pointers without removing the nodes, so that no later call writes to sprites of a
// user interface that is gone.
void SceneFieldAI_RT::clearMatchUI() {
    mSpriteNoticeShot = nullptr;
    mSpriteTxtNoticeShot[0] = mSpriteTxtNoticeShot[1] = nullptr;
    mSpriteGolferPortrait = nullptr;
    mIsNoticeOpen = false;
}

// ---------------------------------------------------------------- hole start

void SceneFieldAI_RT::initHole() {
    makeCurrent(0);
    mHoleFinishPending = false;
    SceneField::initHole();
    // setBallState doubles the clock once the person has finished a hole, so a new hole has to
    // bring it back to normal.
    mClockScale = 1.f;
    mViewPlayer = 0;
    // -1 stands for nobody. The concession in setFinishHole_match requires the value 0, so a value
    // left from the last hole could end the new one early.
    mLastFinisher = -1;
    mIsCourseFinished = false;
    mIsMatchNoticeShown = false;
    closeNoticeShot();
    mNoticeLine = -1;
    for (int i = 1; i < mCntPlayer; ++i) setStateAI(i, STATE_READY);
}

void SceneFieldAI_RT::initBallPosTee() {
    for (int i = mCntPlayer - 1; i >= 0; --i) {
        Player* p = mPlayers[i];
        if (p == nullptr) continue;
        makeCurrent(i);
        if (i > 0) {
            // The computers usually end a hole in STATE_READY, and changeStateRaw refuses a change
            // to the state already held. Resetting to 0 lets the next setStateAI with STATE_READY
            // run its entry actions.
            changeStateRaw(0);
            usePowerDrinkAI(false);
            p->club = -1;
        }
        if (FieldResult* r = getCurFieldResult()) {
            // The record of this hole is cleared first and the par written afterwards, so that the
            // par is there when scores are worked out from it.
            r->initHoleResult(r->getIndexHole());
            if (HoleResult* h = r->getHoleResult()) h->setPar(mHoleInfo.par);
        }
        SceneField::initBallPosTee();
        if (i > 0) {
            // For a computer this also repairs its equipment: an item that cannot be used is
            // replaced by item 0. The club is spent here, the ball is not.
            chkUseItem(Item::KIND_CLUB, -1, true);
            chkUseItem(Item::KIND_BALL, -1, false);
            // The computer's ball waits on the tee where everyone can see it.
            setPosBallSprite(true);
        }
        p->setVisibleStandby(false);
        p->finishHole = 0;
    }
    makeCurrent(0);
}

void SceneFieldAI_RT::initHoleDatas() {
    for (int i = 0; i < mCntPlayer; ++i) {
        FieldResult* r = getFieldResult(i);
        if (r == nullptr) continue;
        r->initHoleResultAll();
        r->setIndexHole(0, true);
    }
}

// The records move on together, so the current hole read through getHoleResult(-1, i) is the same
// hole for every participant.
void SceneFieldAI_RT::nextHole() {
    for (int i = 0; i < mCntPlayer; ++i)
        if (FieldResult* r = getFieldResult(i)) r->nextHole(true);
}

void SceneFieldAI_RT::goMain(bool missionSelect) {
    makeCurrent(0);
    SceneField::goMain(missionSelect);
    if (mFieldGubun == 1) return;
    // A match outside the missions opens the map on no course.
    const int* request = getSceneChangeData();
    if (request[0] != SceneManager::SCENE_WORLDMAP) return;
    int params[SCENE_CHANGE_SIZE - 1];
    // Entry 0 of the request is the scene and the parameters follow it, so they move down by one:
    // request[1] becomes params[0], which is then replaced by -1. The copy means the new request
    // does not depend on the array of the old one.
    for (int i = 1; i < SCENE_CHANGE_SIZE; ++i) params[i - 1] = request[i];
    params[0] = -1;
    requestChangeScene(SceneManager::SCENE_WORLDMAP, params, SCENE_CHANGE_SIZE - 1);
}

// ---------------------------------------------------------------- states

void SceneFieldAI_RT::setBallState(int s, bool withEntry) {
    // The person may look at other golfers while aiming. When he enters any other state the view
    // returns to him; mViewPlayer is cleared first because setViewPlayer reads it.
    if (s != STATE_AIM && mIndexPlayer == 0 && mViewPlayer != 0) {
        mViewPlayer = 0;
        setViewPlayer();
    }
    if (mIndexPlayer != 0) {
        if (s == STATE_HOLE_FINISH) {
            // The hole end has to be entered as the person, and a computer is current here. Only
            // its own state is marked; the flag makes the next makeCurrent(0) enter the real hole
            // end.
            changeStateRaw(s);
            mHoleFinishPending = true;
            return;
        }
        setStateAI(s);
        return;
    }
    // The person has finished but others have not. He steps aside, the field zooms out and the
    // clock doubles, which shortens the computers' waits and makes actAIPlayers follow them. The
    // base is called without entry because setReady has already been done here.
    if (s == STATE_READY && isPlayerFinished()) {
        SceneField::setReady();
        setPosGolferBkground(0, true);
        mClockScale = 2.f;
        actScaleFieldLayer(0.2f, 0.7f, true);
        SceneField::setBallState(s, false);
        return;
    }
    SceneField::setBallState(s, withEntry);
}

void SceneFieldAI_RT::initStateAI(int index) {
    const int prev = makeCurrent(index);
    // makeCurrent may have refused the index, and then the state still belongs to someone else.
    // The comparison keeps that state from being reset.
    if (index > 0 && mIndexPlayer == index) changeStateRaw(0);
    makeCurrent(prev);
}

void SceneFieldAI_RT::backOldStateAI(int index) {
    const int prev = makeCurrent(index);
    // The old state is passed by value before the change overwrites it, and it goes through
    // setStateAI so that its entry actions run again. Going back from aim to ready makes aim the
    // old state, so a second call would swap them again.
    if (index > 0 && mIndexPlayer == index) setStateAI(index, mCurState->mOldState);
    makeCurrent(prev);
}

// Entry actions run only when the state really changes. The call can nest: entering STATE_READY
// with the hole unfinished goes through setReadyAI straight on to aim or ball placing, so the
// state on return need not be the one asked for.
void SceneFieldAI_RT::setStateAI(int index, int s) {
    if (index <= 0 || index >= mCntPlayer || mPlayers[index] == nullptr) return;
    const int prev = makeCurrent(index);
    Player* p = mPlayers[index];
    if (changeStateRaw(s)) {
        switch (s) {
            case STATE_AIM:
                // The state is already aim at this point, so the counter includes the shot about
                // to be played.
                setCntShotAI(index);
                setClubAI(index);
                break;
            case STATE_FLIGHT:
                setBallFly(p);
                break;
            case STATE_READY:
                if (p->finishHole != 0) {
                    setReadyAI(index, false);
                    setPosGolferBkground(index, true);
                } else {
                    setReadyAI(index, true);
                }
                break;
            default:
                break;
        }
    }
    makeCurrent(prev);
}

void SceneFieldAI_RT::setReadyAI(int index, bool next) {
    const int prev = makeCurrent(index);
    Player* p = mPlayers[index];
    if (p != nullptr && index > 0) {
        // A drink lasts for one shot, so its effect ends before the next one is prepared. The
        // spent item is not given back.
        usePowerDrinkAI(false);
        const bool green = p->groundState == Player::LIE_GREEN;
        golferPose(p, green);
        actHolecupFlag(!green, p);
        if (next) {
            // changeStateRaw has just stored the state before STATE_READY, which shows whether a
            // mulligan led here. That case and a penalty lie need the ball placed first; otherwise
            // the computer aims at once.
            const bool placing = mCurState->mOldState == STATE_MULLIGAN || isPenaltyLie(p->prevGroundState);
            setStateAI(index, placing ? STATE_BALL_PLACING : STATE_AIM);
        }
    }
    makeCurrent(prev);
}

void SceneFieldAI_RT::setClubAI(int index) {
    const int prev = makeCurrent(index);
    if (Player* p = mPlayers[index]) {
        // selectClub and chckClub take no index and work for the current participant, so the
        // makeCurrent above is needed. On the green the choice is skipped and the putter is used.
        p->club = p->groundState == Player::LIE_GREEN ? Player::CLUB_PUTTER : chckClub(selectClub());
        if (p->golfer != nullptr) golferPose(p, p->isPutter());
    }
    makeCurrent(prev);
}

void SceneFieldAI_RT::usePowerDrinkAI(bool use) {
    Player* p = mCurPlayer;
    if (p == nullptr || mIndexPlayer == 0) return;
    GameData* data = p->gameData;
    // Switching off clears the effect and unequips the item. Switching on is refused while a drink
    // is already active, so one shot cannot use up two.
    if (!use) {
        p->powerDrink = false;
        if (data != nullptr && data->getEuipItem(Item::KIND_CONSUMABLE) != nullptr)
            data->equipItem(Item::KIND_CONSUMABLE, -1);
        return;
    }
    if (data == nullptr || p->powerDrink || data->getItemCnt(Item::KIND_CONSUMABLE, ITEM_POWER_DRINK) <= 0)
        return;
    p->powerDrink = true;
    data->equipItem(Item::KIND_CONSUMABLE, ITEM_POWER_DRINK);
    data->useItem(Item::KIND_CONSUMABLE, ITEM_POWER_DRINK, -1);
}

void SceneFieldAI_RT::applyItemEffectsAI() {
    if (Player* p = mCurPlayer)
        p->club = p->groundState == Player::LIE_GREEN ? Player::CLUB_PUTTER : chckClub(selectClub());
}

bool SceneFieldAI_RT::actAIPlayers() {
    for (int i = 1; i < mCntPlayer; ++i) actAIPlayer(i);
    // Once the player has finished he watches the first computer still playing.
    if (mClockScale > 1.f) {
        for (int i = 1; i < mCntPlayer; ++i) {
            if (mPlayers[i] != nullptr && mPlayers[i]->finishHole == 0) {
                if (mViewPlayer != i) {
                    mViewPlayer = i;
                    setViewPlayer();
                }
                break;
            }
        }
    }
    if ((mViewPlayer != 0 || mClockScale > 1.f) && mViewPlayer < mCntPlayer &&
        mPlayers[mViewPlayer] != nullptr && mPlayers[mViewPlayer]->ballBody != nullptr) {
        // The body's position is in the physics world's units; PTM turns it into the pixels the
        // field layer scrolls in.
        const b2Vec2 at = mPlayers[mViewPlayer]->ballBody->GetPosition();
        setScrollFieldLayerBallPos(at.x * Box2DManager::PTM, at.y * Box2DManager::PTM);
    }
    return false;
}

void SceneFieldAI_RT::actAIPlayer(int index) {
    if (index <= 0 || index >= mCntPlayer || mPlayers[index] == nullptr) return;
    const int prev = makeCurrent(index);
    Player* p = mPlayers[index];
    // The doubled clock shortens the computer's waits: the one second in STATE_READY then takes
    // half a second of real time.
    const double dt = SceneData::DURATION * mClockScale;
    mCurState->mTimeSubState += dt;
    // A reference into this computer's own state, so a state change inside the switch sets t back
    // to 0. It stays on the same entry even when a nested call makes another participant current
    // for a while.
    double& t = mCurState->mTimeSubState;
    switch (mCurState->mState) {
        case STATE_READY:
            // setStateAI normally takes an unfinished computer through this state at once; one
            // left standing here goes on after a second.
            if (p->finishHole == 0 && t > 1.0) setStateAI(index, STATE_AIM);
            break;
        case STATE_BALL_PLACING:
            actSceneStateDropBall(t);
            break;
        case STATE_AIM: {
            // A computer with fewer shots than the person plays without waiting, as it does once
            // the person has finished. With 2 shots against 3 the wait is 0; with equal counts it
            // is AIM_WAIT.
            const bool behind = getShotCnt(p) < getShotCnt(mPlayers[0]);
            const double wait = isPlayerFinished() || behind ? 0.0 : AIM_WAIT;
            if (t > wait) actSwingAI(index);
            break;
        }
        case STATE_SWING:
            // The ball is struck this long after startSwingAI started the motion, which gives the
            // club time to reach it. The animation's speed is scaled by the same clock, so the two
            // stay together when the round runs faster.
            if (t >= (p->isPutter() ? 0.8 : 0.4)) hitBallAI(index);
            break;
        case STATE_BALL_STOP:
            actBallStop(t);
            break;
        case STATE_AI_MISSED:
            // The missed swing counted as a shot; the computer addresses the ball again.
            if (t >= MISSED_SWING_WAIT) {
                // The second argument is false because the swing is already in the count. The
                // check may end the hole and change the state, so STATE_READY follows only if the
                // state is still the missed swing. If the hole is over for this computer, that
                // entry sends it to stand by.
                checkResult(false, false);
                if (mCurState->mState == STATE_AI_MISSED) setStateAI(index, STATE_READY);
            }
            break;
        default:
            break;
    }
    // The time is charged by the state after the step, so a computer whose hole ended in this step
    // is not charged for it.
    if (mIndexPlayer == index && isPlayingHole(mCurState->mState))
        if (HoleResult* h = getHoleResult()) h->addTimes(static_cast<float>(dt));
    makeCurrent(prev);
    // Whoever was current before, the step ends with the person, and that switch is also what
    // enters a pending hole end.
    makeCurrent(0);
}

void SceneFieldAI_RT::actSwingAI(int index) {
    const int prev = makeCurrent(index);
    Player* p = mPlayers[index];
    if (p != nullptr && p->ballSprite != nullptr) {
        double metres = 0.0;
        getMaxDstClub(p->club, metres);
        float reach = static_cast<float>(metres * Box2DManager::PTM);
        const float d = getHoleCupDst(p->ballSprite, true);
        // The distance to the cup in club lengths. With a reach of 200, a distance of 320 gives
        // 1.6 and a drink is taken, while 300 gives exactly 1.5 and none is. A reach of 0 gives 0
        // and so no drink.
        const float r = reach > 0.f ? d / reach : 0.f;
        GameData* data = p->gameData;
        if (!p->powerDrink && r > 1.5f && data != nullptr &&
            data->getItemCnt(Item::KIND_CONSUMABLE, ITEM_POWER_DRINK) > 0) {
            usePowerDrinkAI(true);
            applyItemEffectsAI();
        }
        ComputerShotSituation s;
        s.club = p->club;
        s.reach = reach;
        s.distance = d;
        s.cupHeight = mHoleInfo.cupY - p->ballSprite->getPositionY();
        s.level = data != nullptr ? data->getLevel() : 1;
        const int ball = data != nullptr ? data->getEuipItemID(Item::KIND_BALL) : 0;
        s.ballItem = ball == 255 ? 0 : ball;
        s.course = mFieldID;
        // The gauge's step is passed without its sign, since the plan is given a speed and not a
        // direction.
        s.gaugeSpeed = std::fabs(mAddGauge);
        GameUtilComputerRandom fallback;
        // The planner takes its random source by reference, so a local one stands in when the
        // scene has none; it lives until the end of this block, past the call.
        const ComputerShotPlan plan = ShotPlanner::planComputer(s, mRandom != nullptr ? *mRandom : fallback);
        // Kept on the player because the ball is struck later, when STATE_SWING has run long
        // enough for hitBallAI.
        p->power = plan.power;
        p->accuracy = plan.accuracy;
        startSwingAI(index);
    }
    makeCurrent(prev);
}

void SceneFieldAI_RT::startSwingAI(int index) {
    const int prev = makeCurrent(index);
    Player* p = mPlayers[index];
    if (p != nullptr) {
        if (p->golfer != nullptr && p->golfer->getSpriteNode() != nullptr) {
            if (p->isPutter())
                p->golfer->startAniMotion(Golfer::MOTION_SHORT, 0, 0.2f / mClockScale, false);
            else
                p->golfer->startAniMotion(Golfer::MOTION_SWING, 0, 0.05f / mClockScale, false);
        }
        // Outside the animation check on purpose: a computer without a golfer sprite still has to
        // swing, or it would aim forever and the hole could not end.
        setStateAI(index, STATE_SWING);
    }
    makeCurrent(prev);
}

void SceneFieldAI_RT::hitBallAI(int index) {
    const int prev = makeCurrent(index);
    if (Player* p = mPlayers[index]) {
        // The computer's rates are its own: the gauge's (the person's) stay as they were.
        if (setHitPower(p, getRateAccuracy(p), false))
            setStateAI(index, STATE_FLIGHT);
        else
            setStateAI(index, STATE_AI_MISSED);
    }
    makeCurrent(prev);
}

int SceneFieldAI_RT::actSceneEachBase() {
    if (mIndexPlayer != 0) makeCurrent(0);
    if (mMatchKind == 1 && mCntPlayer >= 2 && mPlayers[1] != nullptr) {
        // The notice waits until the person is aiming, and the flag limits it to one check per
        // hole. The flag is set even if no line applied.
        if (!mIsMatchNoticeShown && mPlayers[1]->finishHole != 0 && mCurState->mState == STATE_AIM) {
            chkNoticeShot_match();
            mIsMatchNoticeShown = true;
        }
        // Checked before the computers move, so a hole just conceded is not played on in the same
        // frame.
        if (mCurState->mState <= 0x1FFFF && setFinishHole_match()) return 0;
    }
    actAIPlayers();
    placeNamePlates();
    return 0;
}

void SceneFieldAI_RT::placeNamePlates() {
    // Room for one emoticon face and one name tag per participant, which is the most the two loops
    // can add.
    eng::Rect taken[CNT_PLAYER * 2];
    int cnt = 0;
    // The box is written into the next free place, and that place is kept only if there was a face
    // to measure.
    for (int i = 0; i < mCntPlayer; ++i)
        if (mPlayers[i] != nullptr && faceBox(mPlayers[i]->emoticon, taken[cnt])) ++cnt;
    for (int i = 0; i < mCntPlayer; ++i) {
        Golfer* g = mPlayers[i] != nullptr ? mPlayers[i]->golfer : nullptr;
        if (g == nullptr) continue;
        for (int level = 0; level < CNT_PLAYER; ++level) {
            // The lift has to be set before the box is read, because the box is measured at the
            // lifted position. The person comes first and so gets the lowest free place: a golfer
            // standing beside him is tried at 0, then at 48, then at 96.
            g->setGolferNameLift(level * kNameTagStep);
            eng::Rect box;
            if (!g->getGolferNameBox(box)) break;
            bool free = true;
            for (int k = 0; k < cnt && free; ++k) free = !overlaps(box, taken[k]);
            // The highest level is accepted even if it overlaps, so a tag is placed in any case
            // and still counts as taken for those after it.
            if (free || level == CNT_PLAYER - 1) {
                taken[cnt++] = box;
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- physics

void SceneFieldAI_RT::stepB2DWorld(float k) {
    if (mWorld == nullptr || k <= 0.f) return;
    // k is the number of frames at 60 per second, so 2 advances the world by a thirtieth of a
    // second. The other two values are Box2D's velocity and position iterations.
    mWorld->Step(k / 60.f, 8, 3);
    for (int i = 0; i < mCntPlayer; ++i) {
        Player* p = mPlayers[i];
        if (p == nullptr || p->ballBody == nullptr) continue;
        const int prev = makeCurrent(i);
        // The judgement enters the hazard state only for the player; a computer's ball in the
        // water needs it too, or it would be taken for a ball at rest on the ground.
        if (i != 0 && mCurState->mState == STATE_FLIGHT && p->groundState == Player::LIE_HAZARD)
            changeStateRaw(STATE_HAZARD);
        actB2DSprite(p->ballBody);
        makeCurrent(prev);
    }
    actB2DFieldObjects();
    // Bodies are destroyed only now: Box2D does not allow it during a step, and the loop above
    // still uses the balls' bodies.
    Box2DManager::destroyBodies();
}

void SceneFieldAI_RT::BeginContact(b2Fixture* ball, b2Fixture* ground, bool) {
    Player* owner = playerOfBall(ball);
    if (owner == nullptr) return;
    // A contact can belong to any participant's ball, whoever is current when the world steps. The
    // owner is made current for the base's handling, and the flag tells it that the ball is a
    // computer's.
    const int i = getPlayerIndex(owner);
    const int prev = makeCurrent(i);
    SceneField::BeginContact(ball, ground, i != 0);
    makeCurrent(prev);
}

void SceneFieldAI_RT::BeginContactObject(b2Fixture* ball, b2Fixture* other, bool) {
    // The test is by body, without switching participants. A missing ball fixture, or a missing
    // ball of the person's, counts as not his.
    const b2Body* mine = mPlayers[0] != nullptr ? mPlayers[0]->ballBody : nullptr;
    SceneField::BeginContactObject(ball, other, ball == nullptr || ball->GetBody() != mine);
}

void SceneFieldAI_RT::EndContact(b2Fixture* ball, b2Fixture* ground) {
    Player* owner = playerOfBall(ball);
    if (owner == nullptr) return;
    const int prev = makeCurrent(getPlayerIndex(owner));
    SceneField::EndContact(ball, ground);
    makeCurrent(prev);
}

void SceneFieldAI_RT::setStaticBall(bool clearTrail) {
    if (!clearTrail) {
        SceneField::setStaticBall(false);
        return;
    }
    for (Player* p : mPlayers)
        if (p != nullptr) SceneField::setStaticBall(p->ballBody);
    SceneField::setStaticBall(false);
}

bool SceneFieldAI_RT::chkMoveGolferNLayer(float gx, float tx, float ty, float maxStep) {
    // The field layer follows the person, so a computer must not scroll it. The answer only says
    // whether the golfer already stands at the target.
    if (mIndexPlayer != 0) return gx == tx;
    return SceneField::chkMoveGolferNLayer(gx, tx, ty, maxStep);
}

// ---------------------------------------------------------------- finishing a hole

void SceneFieldAI_RT::checkResult(bool holed, bool addShot) {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    if (mIndexPlayer == 0)
        usePowerDrink(false, true, true);
    else
        usePowerDrinkAI(false);
    HoleResult* hole = getHoleResult();
    if (hole == nullptr) return;
    // A false result means that the hole goes on for this participant, and nothing below is
    // recorded.
    if (!SceneField::checkResult(hole, holed, addShot)) return;
    mLastFinisher = mIndexPlayer;
    // Must be written before allFinished, which reads it for this participant too. If a computer
    // was the last, setBallState only marks the hole end as pending.
    p->finishHole = holed ? 1 : 2;
    if (allFinished()) setBallState(STATE_HOLE_FINISH, true);
}

void SceneFieldAI_RT::initStateHoleFinishEachScene() {
    SceneField::initStateHoleFinishEachScene();
    const int hole = mFieldResult != nullptr ? mFieldResult->getIndexHole() : 0;
    mIsCourseFinished = chkFinishField(hole);
    int winner = 0;
    if (mMatchKind == 1) {
        // Turns the two stored scores into win, half or loss first, because chkWinPlayer_match
        // counts those values.
        setRsltHolePlayers_match(hole);
        winner = chkWinPlayer_match(0, hole);
    } else {
        int best = 0;
        winner = chkWinPlayer_stroke(0, hole, best);
    }
    // chkMissionState reads the place, ties and lead that the standings above have just filled in,
    // so the winner has to be worked out before it.
    if (mIsCourseFinished && chkMissionState(winner) && mFieldResult != nullptr) {
        mFieldResult->setFinishHole(true);
        mFieldResult->setStateField(3);
    }
}

bool SceneFieldAI_RT::chkFinishHole() {
    makeCurrent(0);
    if (mMatchKind != 1) return SceneField::chkFinishHole();
    Player* me = mPlayers[0];
    // If the person holed the ball the result opens at once; otherwise it waits until 105, two
    // seconds after the jump to 103 made in actSceneStateHoleFinish.
    if (me != nullptr && me->finishHole != 1 && mCurState->mTimeSubState < 105.0) return false;
    openHoleResult(true);
    return true;
}

void SceneFieldAI_RT::actSceneStateHoleFinish() {
    if (mMatchKind != 1) {
        SceneField::actSceneStateHoleFinish();
        return;
    }
    // The state's time also serves as a step marker: 0 to 3 is the first wait, from 103 the result
    // is due, and 200 means it has been opened and is not opened again.
    if (mCurState->mTimeSubState >= 3.0 && mCurState->mTimeSubState < 103.0) {
        mCurState->mTimeSubState = 103.0;
        return;
    }
    if (mCurState->mTimeSubState >= 103.0 && mCurState->mTimeSubState < 200.0 && chkFinishHole() &&
        mCurState->mState == STATE_HOLE_FINISH)
        mCurState->mTimeSubState = 200.0;
}

bool SceneFieldAI_RT::setFinishHole(int hole) {
    if (mMatchKind != 1) {
        mIsCourseFinished = SceneField::setFinishHole(hole);
        return mIsCourseFinished;
    }
    if (mFieldResult != nullptr) mFieldResult->setFinishHole(true);
    if (mMissionState == 0 || mMissionState == 1) {
        HoleResult* h = getHoleResult();
        // Worked out from shots and par, because in a match the stored score has been replaced by
        // the win, half or loss value.
        setIconHoleScore(mSpriteRsltIcon, h != nullptr ? h->getShots() - h->getPar() : 0, 1.f);
    }
    return mIsCourseFinished;
}

void SceneFieldAI_RT::setHoleScore() {
    for (int i = 0; i < mCntPlayer; ++i) {
        HoleResult* h = getHoleResult(-1, i);
        if (h != nullptr && !(mMatchKind == 1 && i == 1 && h->getShots() == 0)) h->setScore(getHoleScore(h));
    }
}

void SceneFieldAI_RT::setPlayerScore() {
    if (mMatchKind != 1) {
        SceneField::setPlayerScore();
        return;
    }
    FieldResult* r = getFieldResult(0);
    const int current = r != nullptr ? r->getIndexHole() : 0;
    int won = 0;
    // A stored 0 is a hole won. The current hole is left out, since it may not have been turned
    // into a match value yet.
    for (int i = 0; r != nullptr && i < current && i < CNT_HOLE; ++i)
        if (r->getHoleResult(i)->getScore() == 0) ++won;
    mResult.hudScore = won;
}

void SceneFieldAI_RT::setIconHoleScore(JSprite* icon, int score, float scale) {
    if (mMatchKind == 1) {
        HoleResult* h = getHoleResult(-1, 0);
        // The score passed in may be the match value of 0 to 2, so the figure relative to par is
        // taken from the shots again.
        if (h != nullptr) score = h->getShots() - h->getPar();
    }
    SceneField::setIconHoleScore(icon, score, scale);
}

void SceneFieldAI_RT::initScoreBoards(int fromHole) {
    for (int r = 0; r < CNT_PLAYER; ++r) initScoreBoard(getFieldResult(r), r, fromHole);
}

void SceneFieldAI_RT::setScoreBoard(int lastHole, bool) {
    for (int i = 0; i < mCntPlayer; ++i) {
        if (mMatchKind == 1) {
            setScoreBoardMatch(lastHole, i);
            continue;
        }
        SceneField::setScoreBoard(getFieldResult(i), lastHole, true, i);
        // mOrder leads from place to participant, and the row needs the reverse. With an order of
        // 2, 0, 1 participant 0 is found at place 1. The standings must therefore be worked out
        // before the board is drawn.
        int place = 0;
        for (int k = 0; k < mCntPlayer; ++k)
            if (mOrder[k] == i) place = k;
        if (eng::Node* row = mSpriteRsltScoreBoards[i]) row->setPositionY(getScorBoardPosY(place));
    }
}

void SceneFieldAI_RT::setScoreBoardMatch(int hole, int index) {
    FieldResult* r = getFieldResult(index);
    if (r == nullptr || index < 0 || index >= CNT_PLAYER) return;
    ++mBook.scoreBoardRevision;
    hole = std::min(hole, CNT_HOLE - 1);
    static const char* const kText[3] = {"UP", "-", "DN"};
    static const uint32_t kColour[3] = {0xffff0000u, 0xff000000u, 0xff0000ffu};
    float seconds = 0.f;
    for (int i = 0; i <= hole; ++i) {
        const HoleResult* h = r->getHoleResult(i);
        // The time is added before the skip below, so holes already on the board still count
        // towards the total. The last hole is rewritten even if it was shown.
        seconds += h->getTimes();
        if (mResult.scoreShown[index][i] && i != hole) continue;
        const int s = std::max(0, std::min(2, h->getScore()));
        mResult.scoreText[index][i].setString(kText[s]);
        mResult.scoreShown[index][i] = true;
        if (eng::Node* cell = mSpriteRsltScoreRowCells[index][i]) {
            SpriteManager::changeText(cell, kText[s]);
            cell->setColor(
                eng::Color3B((kColour[s] >> 16) & 0xff, (kColour[s] >> 8) & 0xff, kColour[s] & 0xff));
        }
    }
    // Writes holes won, halved and lost: values 0, 0, 1, 2 read "2-1-1". A value outside 0 to 2 is
    // not counted.
    auto total = [&](int cell, int first, int last) {
        int n[3] = {0, 0, 0};
        for (int i = first; i <= last; ++i) {
            const int s = r->getHoleResult(i)->getScore();
            if (s >= 0 && s <= 2) ++n[s];
        }
        JString& txt = mResult.scoreText[index][cell];
        txt.setString("");
        txt.addString(n[0], false);
        txt.addString("-");
        txt.addString(n[1], false);
        txt.addString("-");
        txt.addString(n[2], false);
        mResult.scoreShown[index][cell] = true;
    };
    // The front nine's total keeps changing up to hole 8. Later it is written only if it was never
    // shown, and then over all nine holes.
    if (hole >= 0 && (hole <= 8 || !mResult.scoreShown[index][CELL_FRONT_NINE]))
        total(CELL_FRONT_NINE, 0, std::min(hole, 8));
    if (hole >= 9) total(CELL_BACK_NINE, 9, hole);
    if (index == 0) {
        const int secs = static_cast<int>(seconds);
        char buf[16];
        // 125 seconds read "02:05". The minutes stop at 99, so the text keeps five characters.
        std::snprintf(buf, sizeof buf, "%02d:%02d", std::min(secs / 60, 99), secs % 60);
        mResult.fieldTimeText.setString(buf);
    }
}

float SceneFieldAI_RT::getMissionStarValue(bool& higherIsBetter) {
    if (mMISSION_DATA != nullptr && mMISSION_DATA->starKind == 7) {
        // Here the holes won less the holes lost decide the stars, so more is better, unlike a
        // stroke score.
        higherIsBetter = true;
        return static_cast<float>(getFIeldWinHoles(getFieldResult(0), mStartHole, mEndHole));
    }
    return SceneField::getMissionStarValue(higherIsBetter);
}

int SceneFieldAI_RT::getFieldScoreGap(int first, int last) {
    // The person's score less the best, meaning lowest, of the computers'. With 2 against -1 and 4
    // the gap is 3, so a positive value means that he is behind. The first computer is taken
    // unconditionally, as the starting 0 could otherwise pass for the best score.
    const int mine = getFieldScores(getFieldResult(0), first, last);
    int best = 0;
    bool any = false;
    for (int i = 1; i < mCntPlayer; ++i) {
        const int s = getFieldScores(getFieldResult(i), first, last);
        if (!any || s < best) best = s;
        any = true;
    }
    return std::min(999, mine - best);
}

void SceneFieldAI_RT::setCntShot(HoleResult* hole, bool animate) {
    // The counter belongs to whoever is being watched. While that is a computer, the person's
    // updates are dropped; setCntShotAI calls the base directly and so gets past this check.
    if (mViewPlayer != 0) return;
    SceneField::setCntShot(hole, animate);
}

void SceneFieldAI_RT::initStateUseMulliganEachScene() {
    // The shot being taken back may have ended the hole, so the person counts as still playing
    // again. Otherwise allFinished would still include him as done.
    if (mIndexPlayer == 0 && mPlayers[0] != nullptr) mPlayers[0]->finishHole = 0;
    SceneField::initStateUseMulliganEachScene();
}

void SceneFieldAI_RT::initStateBallStopEachScene() {
    if (mIndexPlayer == 0 && mPlayers[0] != nullptr && mPlayers[0]->finishHole == 1) return;
    if (mIndexPlayer != 0) return;
    SceneField::initStateBallStopEachScene();
}

void SceneFieldAI_RT::initStateSetEachScene() {
    SceneField::initStateSetEachScene();
    if (mMatchKind == 1 && mIndexPlayer == 0) chkNoticeShot_match();
}

// Holes won less holes lost, from the match values: 0, 0, 1, 2 give 1. The scores must already
// have been turned by setRsltHolePlayers_match. A missing record gives 0.
int SceneFieldAI_RT::getFIeldWinHoles(FieldResult* result, int from, int to) {
    int n = 0;
    for (int i = std::max(0, from); result != nullptr && i <= to && i < CNT_HOLE; ++i) {
        const int s = result->getHoleResult(i)->getScore();
        if (s == 0) ++n;
        if (s == 2) --n;
    }
    return n;
}

bool SceneFieldAI_RT::chkMissionState(int) {
    if (mFieldGubun != 1 || mMISSION_DATA == nullptr || mMissionType < 0) return false;
    const MISSION_MATCH_DATA_* match = MissionData::getMISSION_MATCH_DATA_(mFieldID, mMissionID);
    mMissionState = 2;
    mMissionFailRsnIndex = 0;
    const int pass = match != nullptr ? match->passPlace : 1;
    const bool shareOK = match != nullptr && match->shareOK == 1;
    // Places count from 0 and passPlace from 1, so a passPlace of 1 accepts only place 0. Unless
    // sharing is allowed, the person must also hold the place alone. The mission counts as failed
    // until this test passes.
    if (mPlayerPlace < pass && (shareOK || mTies[mPlayerPlace] <= 1)) mMissionState = 3;
    // A good place is not enough if the mission also asks for a lead: with a param of 3 and a lead
    // of 2 it fails after all, for the second reason.
    if (mMissionState == 3 && mMISSION_DATA->param > 0 && mLead < mMISSION_DATA->param) {
        mMissionState = 2;
        mMissionFailRsnIndex = 1;
    }
    if (mMissionState == 2) {
        const int rival = std::max(0, std::min(mCntPlayer - 1, mRival));
        mMissionFailValue = getGameData(rival) != nullptr ? getGameData(rival)->getUseGolferID() : 0;
    }
    SceneField::setBallState(STATE_MISSION_FINISH, true);
    return true;
}

// ---------------------------------------------------------------- standings

int SceneFieldAI_RT::chkWinPlayer_stroke(int from, int to, int& best) {
    const int n = std::max(1, std::min(mCntPlayer, static_cast<int>(CNT_PLAYER)));
    for (int i = 0; i < CNT_PLAYER; ++i) {
        mTotals[i] = i < n ? getFieldScores(getFieldResult(i), from, to) : 0;
        mOrder[i] = i;
        mTies[i] = 1;
    }
    int filled = 0;
    for (int i = 0; i < n; ++i) {
        mOrder[filled] = i;
        mTies[filled] = 1;
        for (int k = 0; k < filled; ++k) {
            const int other = mTotals[mOrder[k]];
            if (mTotals[i] == other) {
                // The first entry of a tied group ends up holding the size of the group. The
                // entries behind it are not reliable sizes. The person has index 0 and so stands
                // first in his group, which is why reading mTies at his place works.
                ++mTies[k];
                mTies[filled] = 0;
            } else if (mTotals[i] < other) {
                // The later entries move back by one to open place k, from the end so that none is
                // overwritten before it is copied.
                for (int m = filled; m > k; --m) {
                    mOrder[m] = mOrder[m - 1];
                    mTies[m] = mTies[m - 1];
                }
                mOrder[k] = i;
                mTies[k] = 1;
                break;
            }
        }
        ++filled;
    }
    mPlayerPlace = 0;
    for (int k = 0; k < n; ++k)
        if (mOrder[k] == 0) mPlayerPlace = k;
    best = mTotals[mOrder[0]];
    // Skips those tied with the person, to reach the first one behind him. With totals 3, 5, 3 his
    // group takes places 0 and 1, the rival is participant 1 and the lead is 2.
    const int next = mPlayerPlace + mTies[mPlayerPlace];
    if (next < n) {
        mRival = mOrder[next];
        mLead = mTotals[mRival] - mTotals[0];
    } else {
        mLead = 0;
        // Nobody is behind him. Alone in last place his rival is the one just ahead; in a tie for
        // last it is the next in his group. The limit keeps the index valid for a single
        // participant.
        mRival = mPlayerPlace == n - 1 && mPlayerPlace > 0 ? mOrder[mPlayerPlace - 1]
                                                           : mOrder[std::min(n - 1, mPlayerPlace + 1)];
    }
    // -1 means that the first place is shared.
    return mTies[0] > 1 ? -1 : mOrder[0];
}

int SceneFieldAI_RT::chkWinPlayer_match(int from, int to) {
    mTotals[0] = getFIeldWinHoles(getFieldResult(0), from, to);
    mTotals[1] = getFIeldWinHoles(getFieldResult(1), from, to);
    // Each side's total is its wins less its losses, and one side's win is the other's loss. Three
    // holes won and one lost give 2 and -2, so the lead is 4.
    mLead = mTotals[0] - mTotals[1];
    mRival = 1;
    mPlayerPlace = 0;
    mOrder[0] = 0;
    mOrder[1] = 1;
    mTies[0] = mTies[1] = 1;
    if (mLead < 0) {
        mOrder[0] = 1;
        mOrder[1] = 0;
        mPlayerPlace = 1;
        return 1;
    }
    if (mLead == 0) {
        // On a tie the person keeps place 0, and the size of 2 marks the place as shared for
        // chkMissionState.
        mTies[0] = 2;
        return -1;
    }
    return 0;
}

void SceneFieldAI_RT::setRsltHolePlayers_match(int hole) {
    HoleResult* mine = getHoleResult(hole, 0);
    HoleResult* theirs = getHoleResult(hole, 1);
    if (mine == nullptr || theirs == nullptr) return;
    // The stored scores: a conceded hole keeps the score it was given.
    const int s0 = mine->getScore(), s1 = theirs->getScore();
    // 0 is a hole won, 1 halved and 2 lost, and the opponent gets the mirror value. Scores of -1
    // and 0 become 0 and 2. Running it again on turned values changes nothing, as 0 against 2 is
    // again a win.
    const int me = s0 < s1 ? 0 : (s0 > s1 ? 2 : 1);
    mine->setScore(me);
    theirs->setScore(2 - me);
}

bool SceneFieldAI_RT::setFinishHole_match() {
    Player* me = mPlayers[0];
    Player* ai = mPlayers[1];
    // Conceding needs a computer that is still playing after the person was the last to finish the
    // hole.
    if (me == nullptr || ai == nullptr || ai->finishHole != 0 || mLastFinisher != 0) return false;
    // Leaves the person's ball at rest on view for three seconds before the hole is cut short.
    if (stateOf(0).mState == STATE_BALL_STOP && mCurState->mTimeSubState < 3.0) return false;
    HoleResult* mine = getHoleResult(-1, 0);
    HoleResult* theirs = getHoleResult(-1, 1);
    if (mine == nullptr || theirs == nullptr) return false;
    const int shots = mine->getShots(true);
    int c = theirs->getShots(false);
    // With shotLie set one stroke is taken off, and a penalty lie takes off another: 5 shots count
    // as 3. The computer concedes only when this reduced count has reached the person's shots.
    if (ai->shotLie >= 0) {
        --c;
        if (isPenaltyLie(ai->groundState) || isPenaltyLie(ai->prevGroundState)) --c;
    }
    if (c < shots) return false;
    // The computer cannot beat the player any more: it concedes one over the player's score.
    theirs->setScore(shots - theirs->getPar() + 1);
    ai->finishHole = 2;
    // The state is changed without entry actions, since the hole ends at once and the computer
    // only has to step aside.
    const int prev = makeCurrent(1);
    changeStateRaw(STATE_READY);
    setPosGolferBkground(1, true);
    makeCurrent(prev);
    SceneField::setBallState(STATE_HOLE_FINISH, true);
    // Set after the state change, which starts the time anew. 103 skips the first wait of the hole
    // end, because the ball has already been shown at rest.
    mCurState->mTimeSubState = 103.0;
    return true;
}

// ---------------------------------------------------------------- notices

const char* SceneFieldAI_RT::getTxtNoticeShot(int language) {
    return FieldTexts::get(FieldTexts::TXT_NOTICE_SHOT, language);
}

const char* SceneFieldAI_RT::getTxtNoticeLine(int line, int language) {
    return FieldTexts::getNoticeLine(line, language);
}

bool SceneFieldAI_RT::chkNoticeShot_match() {
    Player* me = mPlayers[0];
    Player* ai = mCntPlayer > 1 ? mPlayers[1] : nullptr;
    if (me == nullptr || ai == nullptr) return false;
    HoleResult* mine = getHoleResult(-1, 0);
    HoleResult* theirs = getHoleResult(-1, 1);
    const int p = mine != nullptr ? mine->getShots() : 0;
    const int n = p + 1;
    const int a = theirs != nullptr ? theirs->getShots() : 0;
    int line = -1;
    if (ai->finishHole != 0) {
        if (n < a) {
            line = 0;
        } else if (n == a) {
            line = 1;
        } else {
            int pp = p;
            if (me->shotLie < 0)
                pp = n;
            else if (isPenaltyLie(me->groundState) || isPenaltyLie(me->prevGroundState))
                pp = p - 1;
            line = pp > a ? 3 : 2;
        }
    } else if (n <= a) {
        line = 0;
    }
    if (line < 0) return false;
    openNoticeShot(line);
    return true;
}

void SceneFieldAI_RT::openNoticeShot(int line) {
    const int lang = GameBaseData::sLANGUAGE;
    HoleResult* mine = getHoleResult(-1, 0);
    mNoticeLine = line;
    mNoticeTxt[0].setString(getTxtNoticeShot(lang));
    // Copied into its own string, so that the pointer in values stays good while the text is
    // built.
    JString name(getPlayerName(0, 12));
    JString shot;
    shot.addString((mine != nullptr ? mine->getShots() : 0) + 1, false);
    const char* values[2] = {name.getChars(), shot.getChars()};
    mNoticeTxt[0].replaceStrs("##", values, 2);
    mNoticeTxt[1].setString(getTxtNoticeLine(line, lang));
    mIsNoticeOpen = true;
    if (mSpriteTxtNoticeShot[0] != nullptr)
        SpriteManager::changeText(mSpriteTxtNoticeShot[0], mNoticeTxt[0].getChars());
    if (eng::Node* second = mSpriteTxtNoticeShot[1]) {
        SpriteManager::changeText(second, mNoticeTxt[1].getChars());
        second->setColor(line == 0 ? eng::Color3B(0, 0, 255) : eng::Color3B(255, 0, 0));
    }
    setVisibleNode(mSpriteNoticeShot, true);
}

void SceneFieldAI_RT::closeNoticeShot() {
    mIsNoticeOpen = false;
    setVisibleNode(mSpriteNoticeShot, false);
}

// ---------------------------------------------------------------- the panel and the player's touches

void SceneFieldAI_RT::setPosGolferBkground(int index, bool standby) {
    if (index < 0 || index >= mCntPlayer || mPlayers[index] == nullptr) return;
    mPlayers[index]->setVisibleStandby(standby);
}

// Rebuilds the panel for the watched participant without making him current. Callers set
// mViewPlayer first. The field scrolls back here only for the person; a watched computer's ball is
// followed by actAIPlayers.
void SceneFieldAI_RT::setViewPlayer() {
    const int v = std::max(0, std::min(mCntPlayer - 1, mViewPlayer));
    setVisibleNode(mSpriteUserPhoto, v == 0);
    if (mSpriteGolferPortrait != nullptr) {
        mSpriteGolferPortrait->setVisible(v != 0);
        if (v != 0 && getGameData(v) != nullptr)
            mSpriteGolferPortrait->setFrameIndex(getGameData(v)->getUseGolferID());
    }
    if (mSpriteTxtPlayerName != nullptr)
        SpriteManager::changeText(mSpriteTxtPlayerName, getPlayerName(v, 12));
    setExpGauge(getGameData(v), false);
    setBallHoleCupDst(false);
    setCntShotAI(v);
    if (v == 0) setScrollFieldLayerGolferPos(0.5f, true);
}

int SceneFieldAI_RT::getCupMetres(int index) const {
    Player* p = index >= 0 && index < mCntPlayer ? mPlayers[index] : nullptr;
    if (p == nullptr || p->ballBody == nullptr) return 0;
    // Measured along x alone, without the height, and cut to whole metres, so 12.9 becomes 12.
    return static_cast<int>(std::fabs(mHoleInfo.cupX - Box2DManager::toPixel(p->ballBody->GetPosition().x)) /
                            Box2DManager::PTM);
}

void SceneFieldAI_RT::setBallHoleCupDst(bool) {
    // The HUD's refresh writes both every frame; here they follow at once.
    if (mSpriteHoleDstHole != nullptr) mSpriteHoleDstHole->setNumber(getPanelHoleDst(getCupMetres(0)));
    if (mSpriteTxtDstHole != nullptr) mSpriteTxtDstHole->setNumber(getCupMetres(0));
}

int SceneFieldAI_RT::getPanelHoleDst(int playerMetres) {
    // The panel shows the watched computer's distance, while the person's own value is handed
    // through unchanged when he is watched.
    return mViewPlayer > 0 && mViewPlayer < mCntPlayer ? getCupMetres(mViewPlayer) : playerMetres;
}

void SceneFieldAI_RT::testFinishHole() {
    makeCurrent(0);
    for (int i = 0; i < mCntPlayer; ++i) {
        HoleResult* h = getHoleResult(-1, i);
        if (h == nullptr || mPlayers[i] == nullptr) continue;
        // A participant without a shot is given one, so that a score can be worked out. The person
        // also gets one if he has not yet struck the ball he is aiming at.
        if ((i == 0 && mCurState->mState < STATE_HIT_PAUSE) || h->getShots() == 0) h->addShots(1);
        h->setScore(getHoleScore(h));
        if (mPlayers[i]->finishHole == 0) mPlayers[i]->finishHole = 1;
        if (i > 0) {
            makeCurrent(i);
            changeStateRaw(STATE_READY);
            setPosGolferBkground(i, true);
            makeCurrent(0);
        }
    }
    mLastFinisher = 0;
    setBallState(STATE_HOLE_FINISH, true);
    // Beyond the 105 that chkFinishHole waits for and still below 200, so in a match the result
    // opens at the next check.
    mCurState->mTimeSubState = 150.0;
}

void SceneFieldAI_RT::testFinishField() {
    makeCurrent(0);
    for (int i = 0; i < mCntPlayer; ++i) {
        if (FieldResult* r = getFieldResult(i)) r->setIndexHole(std::max(0, mEndHole), true);
        if (mPlayers[i] != nullptr) mPlayers[i]->finishHole = 1;
    }
    if (mMatchKind == 1) setRsltHolePlayers_match(std::max(0, mEndHole));
    SceneField::testFinishField();
}

void SceneFieldAI_RT::setCntShotAI(int index) {
    if (index != mViewPlayer) return;
    HoleResult* h = getHoleResult(-1, index);
    const int shots = h != nullptr ? h->getShots() : 0;
    // While aiming the counter shows the shot about to be played: after 2 shots it reads 3.
    const bool aiming = getStateOf(index) == STATE_AIM;
    SceneField::setCntShot(shots + (aiming ? 1 : 0), false);
}

void SceneFieldAI_RT::actHolecupFlag(bool raise, Player* player) {
    // The flag stays out while someone else still putting needs it out.
    if (raise && mField != nullptr && !mField->isHolecupFlagPut()) {
        for (int i = 0; i < mCntPlayer; ++i) {
            Player* other = mPlayers[i];
            // The player asking does not hold back his own request, and one who has finished the
            // hole no longer needs the flag out.
            if (other != nullptr && other != player && other->finishHole == 0 && other->isPutter()) return;
        }
    }
    SceneField::actHolecupFlag(raise, player);
}

bool SceneFieldAI_RT::chkFieldScrollNZoom() {
    // The person may also look around the field while he waits for the computers to finish.
    return mCurState->mState == STATE_AIM || (mCurState->mState == STATE_READY && isPlayerFinished());
}

bool SceneFieldAI_RT::onTouchEventInField(int action, int touch, float x, float y) {
    // Comes before the check below, so a touch closes the notice even when it is otherwise
    // swallowed.
    closeNoticeShot();
    if (mIndexPlayer != 0) return true;
    return SceneField::onTouchEventInField(action, touch, x, y);
}

eng::Node* SceneFieldAI_RT::callbackTouchDown_eachSene(eng::Node* node, int, int, float, float) {
    if (node != nullptr && node == mSpriteUserBG && mCurState->mState == STATE_AIM) return node;
    return nullptr;
}

eng::Node* SceneFieldAI_RT::callbackTouchUp_eachSene(eng::Node* node, int, int, float, float) {
    // The state is tested again because the person may have left the aim between pressing and
    // releasing.
    if (node == nullptr || node != mSpriteUserBG || mCurState->mState != STATE_AIM) return nullptr;
    // With three participants the view goes 0, 1, 2 and back to 0. The lower limit of 1 avoids
    // dividing by zero when there are none.
    mViewPlayer = (mViewPlayer + 1) % std::max(1, mCntPlayer);
    setViewPlayer();
    return node;
}

// For a computer there is no one to ask for another item, so one that cannot be used is replaced
// on the spot by item 0. The result is still false then, which reports that the original item was
// not usable.
bool SceneFieldAI_RT::chkUseItem(int row, int id, bool spend) {
    if (mIndexPlayer == 0) return SceneField::chkUseItem(row, id, spend);
    if (chkIsUseItem(row, id, false)) {
        if (spend && mCurPlayer != nullptr && mCurPlayer->gameData != nullptr)
            mCurPlayer->gameData->useEquipItem(row, -1);
        return true;
    }
    Player* p = mCurPlayer;
    if (p == nullptr || p->gameData == nullptr) return false;
    if (row == Item::KIND_CLUB) {
        p->gameData->addItem(Item::KIND_CLUB, 0, 100);
        p->gameData->equipItem(Item::KIND_CLUB, 0);
        // The golfer's club and, below, the ball's look are updated along with the equipment, so
        // that what is shown matches what is played.
        if (p->golfer != nullptr) p->golfer->setClubIndex(0);
    } else if (row == Item::KIND_BALL) {
        p->gameData->addItem(Item::KIND_BALL, 0, 10);
        p->gameData->equipItem(Item::KIND_BALL, 0);
        setItemBall(0, p);
    }
    return false;
}
