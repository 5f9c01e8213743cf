// Round lifecycle: what a round is given, the hole plan, loading, the per-frame dispatch, the
// start of a hole and the player record.
#include "field/SceneField.h"
#include "data/Sound.h"

#include <algorithm>
#include <cmath>

#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/MissionData.h"
#include "data/OptionDatas.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "field/BallDirectGuide.h"
#include "field/BallFlyTail.h"
#include "field/Box2DManager.h"
#include "field/Caddie.h"
#include "field/Field.h"
#include "field/Golfer.h"
#include "field/Player.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

Field* SceneField::mField = nullptr;
b2World* SceneField::mWorld = nullptr;
int SceneField::mFieldID = 0;
int SceneField::mFieldGubun = 0;
int SceneField::mMissionID = -1;
const MISSION_DATA_* SceneField::mMISSION_DATA = nullptr;
int SceneField::mMissionType = -1;
int SceneField::mMissionState = 0;
int SceneField::mMissionFailRsnIndex = 0;
int SceneField::mMissionFailValue = -1;
int SceneField::mMissionStar = 0;
int SceneField::mMissionValue = 0;
FieldResult* SceneField::mFieldResult = nullptr;
int SceneField::mStartHole = 0;
// Last round hole counted from 0, so 17 means all eighteen. setSceneData may carry it with 100
// added for a moment; setHoleIndexes takes that off again.
int SceneField::mEndHole = 17;
HOLE_INFO_ SceneField::mHoleInfo;
Player* SceneField::mPlayers[CNT_PLAYER] = {};
int SceneField::mCntPlayer = 0;
int SceneField::mIndexPlayer = 0;
Player* SceneField::mCurPlayer = nullptr;
FieldObject* SceneField::mFieldObjects[CNT_FIELD_OBJECT] = {};
int SceneField::sHoleFinishChk = 0;
int SceneField::mTouchMode = 0;
float SceneField::mTPointX = 0.f;
float SceneField::mTPointY = 0.f;
float SceneField::mTPointDX = 0.f;
float SceneField::mTPointDY = 0.f;
int SceneField::mCtrlMode = -1;
float SceneField::mAddGauge = 0.f;
int SceneField::mCntSpin = 0;
bool SceneField::sClubSelect = false;
int SceneField::sTypeShotAcc = 0;
float SceneField::sRateShotNoticeDST = 0.f;
float SceneField::mRatePower = 0.f;
float SceneField::mRateAccuracy = 0.f;
float SceneField::mClubScrollY = 0.f;
int SceneField::mEventState = 0;
int SceneField::mEventPrice = 0;
int SceneField::mEventRwrd = 0;
float SceneField::sBallFlyDst = 0.f;
int SceneField::mKOItemIndex = 0;
bool SceneField::mIsUseNoFieldObjs[CNT_NO_FIELD_OBJ] = {};
eng::Node* SceneField::mLayerBaseField = nullptr;
eng::Node* SceneField::mLayerBG = nullptr;
eng::Node* SceneField::mLayerField = nullptr;
eng::LayerColor* SceneField::mLayerInvert = nullptr;
BallDirectGuide* SceneField::mBallDirectGuide = nullptr;
BallFlyTail* SceneField::mBallFlyTail = nullptr;
bool SceneField::mIsShotBtnVisible = false;
bool SceneField::mIsSpinTimeVisible = false;
bool SceneField::mIsCoinTimeVisible = false;
bool SceneField::mIsUIBtnsEnabled = false;
bool SceneField::mIsStartAmbience = false;
bool SceneField::mIsFirstFrameDone = false;
int64_t SceneField::mAmbienceLastFrame = 0;
int SceneField::mAmbienceWait = 0;
int SceneField::mGroundTextFrame = -1;
bool SceneField::mIsMulliganReady = false;

namespace {
// Ambience by course; the ice course has its own entry in the sound catalogue.
const int kAmbience[5] = {15, 16, 17, 18, 19};
// Loading and unloading both pass this list with the literal count 8, so a sheet added here needs
// both calls changed.
const char* const kSheets[] = {"dummy",
                               "game_ui",
                               "game_pop",
                               "game_roulette",
                               "game_effect_shot",
                               "game_effect_holein0",
                               "game_effect_holein1",
                               "game_effect_shot_golfer"};
}  // namespace

// Only the world's settings are made here; the physics world itself comes with loadResources.
// Gravity is in metres per second squared, negative y pulling down.
SceneField::SceneField() {
    mSceneID = SceneManager::SCENE_FIELD;
    mWorldData = new B2D_WORLD_DATA_();
    mWorldData->gravityX = 0.f;
    mWorldData->gravityY = -9.806f;
}

// The book sizes its array from its own constant, so this ties the two counts together: a larger
// coin count here alone would index past the kept bobs.
static_assert(RoundBook::CNT_COIN == SceneField::CNT_FIELD_COIN, "a kept bob for every field coin");

// The balls go before the world because their bodies live in it. The course goes after it: mWorld
// is null by then, so deleteCourse leaves out clearFields and touches no body of the deleted
// world.
SceneField::~SceneField() {
    mBook.reset();
    clearBalls();
    for (Player*& p : mPlayers) {
        if (p != nullptr) p->clearDatas(p->ownsGameData);
        delete p;
        p = nullptr;
    }
    mCurPlayer = nullptr;
    mCntPlayer = 0;
    if (mWorld != nullptr) {
        // The manager's pointer is shared, so it is cleared only while it still names this world;
        // otherwise it would be left dangling after the delete.
        if (Box2DManager::m_world == mWorld) Box2DManager::m_world = nullptr;
        delete mWorld;
        mWorld = nullptr;
    }
    deleteCourse();
    delete mWorldData;
    mWorldData = nullptr;
}

// ---------------------------------------------------------------- entering a round

void SceneField::initSceneData() {
    // Nearly all of these are statics that outlive a scene object, so a new round would otherwise
    // inherit the last one's mission, score and hole range.
    mFieldGubun = 0;
    mFieldID = 0;
    mMissionID = -1;
    mMISSION_DATA = MissionData::getMISSION_DATA(-1, -1);
    mMissionType = -1;
    mMissionState = 0;
    mMissionFailRsnIndex = 0;
    mMissionFailValue = -1;
    mMissionStar = 0;
    mMissionValue = 0;
    mIsMissionTimeOut = false;
    mIsMissionFlag = false;
    mResult.reset();
    initScoreBoards(0);
    mStartHole = 0;
    mEndHole = 17;
    mFieldResult = nullptr;
    // Only forgets the pointers. The objects are owned, so clearFieldObjects must have deleted
    // them before this runs, as unloadResources does.
    for (FieldObject*& o : mFieldObjects) o = nullptr;
}

// Reads element 1 as the course, 2 as the mission (negative: none) and 4 as a start hole, each
// only when count covers it. The course must be set before the mission is looked up, since the
// lookup uses mFieldID, and before the hole plan, which asks mField for pars.
void SceneField::setSceneData(int* data, int count) {
    initSceneData();
    setFieldID(data != nullptr && count > 1 ? data[1] : 0);
    if (data != nullptr && count > 2 && data[2] >= 0) {
        mMissionID = data[2];
        mMISSION_DATA = MissionData::getMISSION_DATA(mFieldID, mMissionID);
    }
    mMissionType = mMISSION_DATA != nullptr ? mMISSION_DATA->type : -1;
    uint64_t seed = 0;
    // A negative type covers both a round without a mission and a mission whose data was not
    // found; both play as a plain course round.
    if (mMissionType < 0) {
        mMissionID = -1;
        if (mEndHole <= 16) {
            mStartHole =
                mEndHole == 8 ? GameUtil::getRandomInt(0, 2) * 9 : GameUtil::getRandomInt(0, 17 - mEndHole);
            // The added 100 tells setHoleIndexes that the start is already drawn: 8 becomes 108,
            // which it turns back into 8 while starting at mStartHole.
            mEndHole += 100;
        }
    } else {
        mFieldGubun = 1;
        mMissionState = 1;
        // A count of 3 gives last hole 2. A count of 0 gives -1, which setHoleIndexes reads as a
        // single hole named by the mission's id.
        mEndHole = static_cast<int>(mMISSION_DATA->holeCount) - 1;
        seed = mMISSION_DATA->seed;
        if (mMissionType == MISSION_LENT_EQUIPMENT) setDefaultEquipItem(true);
    }
    // Needs the mission type and the last hole set above, and takes the 100 marker off mEndHole,
    // so the comparisons with mEndHole further down see the real last hole.
    setHoleIndexes(seed);
    mKOItemIndex = 0;
    createPlayer();
    GameData::mPlayFieldID = mFieldID;
    if (sGameData != nullptr) {
        mFieldResult = sGameData->getFieldResult(mFieldGubun != 0);
        // A mission, or a record of another course, starts from the first round hole.
        if (mFieldGubun != 0 || mFieldResult->getFIeldID() != mFieldID) mFieldResult->initHoleResultAll();
        mFieldResult->setFIeldID(mFieldID);
        // A stored position beyond this round's end cannot be resumed, for example hole 5 when
        // mEndHole is 2, so the record starts over.
        if (mFieldResult->getIndexHole() > std::max(0, mEndHole)) mFieldResult->initHoleResultAll();
        // Element 4, given by the desktop host's start option only, opens the course at that hole.
        if (mFieldGubun == 0 && count > 4 && data[4] > 0 && data[4] <= mEndHole) {
            mFieldResult->initHoleResultAll();
            mFieldResult->setIndexHole(data[4], true);
        }
    }
    mIsStartAmbience = false;
    mIsFirstFrameDone = false;
}

// Passing false does nothing; the player's own equipment comes back through restoreEquipItem.
void SceneField::setDefaultEquipItem(bool on) {
    if (sGameData != nullptr && on) sGameData->setDefaultEquipItem(true);
}

void SceneField::restoreEquipItem() {
    if (sGameData != nullptr) sGameData->restoreEquipItem();
}

// Clears each participant's balls while the player that refers to them still exists. mCurPlayer
// and mCntPlayer are left as they were, so the caller has to set them again at once, as
// createPlayer does.
void SceneField::clearPlayers() {
    for (Player*& p : mPlayers) {
        if (p != nullptr) {
            clearBalls(p);
            p->clearDatas(p->ownsGameData);
        }
        delete p;
        p = nullptr;
    }
}

// One participant in slot 0, playing on the shared sGameData rather than on a copy of it.
void SceneField::createPlayer() {
    clearPlayers();
    mPlayers[0] = new Player();
    mPlayers[0]->gameData = sGameData;
    mCntPlayer = 1;
    mIndexPlayer = 0;
    mCurPlayer = mPlayers[0];
}

// An id outside 0..4 falls back to course 0. The music number follows the course, so course 2
// plays 5. The old course is deleted first because mField is the only pointer to it.
void SceneField::setFieldID(int id) {
    mFieldID = id >= 0 && id <= 4 ? id : 0;
    mBGMID = mFieldID + 3;
    deleteCourse();
    mField = Field::create(mFieldID);
}

// ---------------------------------------------------------------- hole plan

void SceneField::setHoleIndexes(uint64_t seed) {
    // The plan is filled in one of two ways: consecutive holes from `start`, or, while `start`
    // stays -1, holes drawn one by one to match a par. Round holes left at -1 are drawn later by
    // getHoleIndex.
    mPlan.reset();
    int start = -1;  // consecutive holes from here
    if (mEndHole > 100) {
        mEndHole %= 100;
        start = mStartHole;
    } else if (mEndHole >= 9) {
        start = 0;
    } else if (mEndHole == 8) {
        // The seed's codes depend on the length: for nine holes 0 starts at hole 0 and 1 at hole
        // 9, while in the shorter rounds below 1 means hole 0 and 2 means hole 9.
        start = seed == 0 ? 0 : (seed == 1 ? 9 : GameUtil::getRandomInt(0, 2) * 9);
    } else if (mEndHole >= 0) {
        if (seed == 1) {
            start = 0;
        } else if (seed == 2) {
            start = 9;
        } else {
            // Any other seed spells the pars as decimal digits, lowest first. With seed 453 and
            // mEndHole 2 the round holes get par 3, 5 and 4.
            uint64_t digits = seed;
            for (int i = 0; i <= mEndHole; ++i) {
                if (seed == 0) {
                    mPlan.pars[i] = GameUtil::getRandomInt(3, 5);
                } else {
                    mPlan.pars[i] = static_cast<int>(digits % 10);
                    digits /= 10;
                }
            }
            // Goes upwards so that entry i - 1 is already resolved when it is passed as the hole
            // not to repeat.
            for (int i = 0; i <= mEndHole; ++i) resolveHolePlanEntry(i, i > 0 ? mPlan.indexes[i - 1] : -1);
        }
    } else {
        // A negative last hole means one hole only, and the mission's id doubles as the course
        // hole, held within 0..17: id 5 plays hole 5, id 20 would play hole 17.
        mEndHole = 0;
        mPlan.indexes[0] = std::max(0, std::min(17, mMissionID));
        mPlan.pars[0] = mField->getParCnt(mPlan.indexes[0]);
    }
    if (start >= 0) {
        int hole = start;
        // A drive-distance mission steps over holes of par 3 or less, so the course can run out
        // before the plan is full. From hole 9 with nine entries and one par 3 on the way, eight
        // entries are filled and the last stays -1.
        for (int i = 0; i <= mEndHole && i < CNT_HOLE; ++i) {
            while (mMissionType == MISSION_DRIVE_DISTANCE && hole < CNT_HOLE && mField->getParCnt(hole) <= 3)
                ++hole;
            if (hole >= CNT_HOLE) break;
            mPlan.indexes[i] = hole;
            mPlan.pars[i] = mField->getParCnt(hole);
            ++hole;
        }
    }
}

// The draw is bounded and a search without a match widens (no hazards asked, then any par), so
// a plan never holds -1 and never loops.
void SceneField::resolveHolePlanEntry(int i, int previous) {
    if (i < 0 || i >= CNT_HOLE) return;
    int minHazards = 0;
    // These missions need a hole with at least one hazard; the wish is dropped below when no such
    // hole of this par is found.
    if (mMissionID >= 0 && MissionData::isFieldObjectMission(mFieldID, mMissionID, 2)) minHazards = 1;
    const int par = mPlan.pars[i];
    auto draw = [&](int p, int hazards) {
        int hole = mField->getSpecifiedParHole(0, p, true, hazards);
        // Redraws while the hole equals the previous one, at most 32 draws in all. After that the
        // repeat is accepted, and a negative answer ends the loop at once.
        for (int n = 1; hole >= 0 && hole == previous && n < HOLE_PLAN_REDRAWS; ++n)
            hole = mField->getSpecifiedParHole(0, p, true, hazards);
        return hole;
    };
    int hole = draw(par, minHazards);
    if (hole < 0 && minHazards > 0) hole = draw(par, 0);
    // Par 0 asks for any par. Hole 0 is the last resort, so the entry written is never negative.
    if (hole < 0) hole = draw(0, 0);
    if (hole < 0) hole = 0;
    mPlan.indexes[i] = hole;
}

// Draws a missing entry on first use and stores it, so later calls for the same round hole give
// the same answer. A round hole outside the plan reads as hole 0.
int SceneField::getHoleIndex(int roundHole) {
    if (roundHole < 0 || roundHole >= CNT_HOLE) return 0;
    if (mPlan.indexes[roundHole] < 0) {
        resolveHolePlanEntry(roundHole, roundHole > 0 ? mPlan.indexes[roundHole - 1] : -1);
        // An entry that setHoleIndexes never reached still has par 0 and was drawn with any par,
        // so its par is taken from the hole that came out.
        if (mPlan.pars[roundHole] <= 0) mPlan.pars[roundHole] = mField->getParCnt(mPlan.indexes[roundHole]);
    }
    return mPlan.indexes[roundHole];
}

// ---------------------------------------------------------------- loading

void SceneField::initData() {
    // Clears what belongs to one loading of the scene. The mission, the hole plan and the players
    // stay, because setSceneData has set them up separately.
    SceneBase::initData();
    mSceneID = SceneManager::SCENE_FIELD;
    mHoleInfo.teeX = 200.f;
    mHoleInfo.teeY = 163.f;
    mTouchMode = TOUCH_NONE;
    mCntSpin = 0;
    mCtrlMode = -1;
    for (bool& used : mIsUseNoFieldObjs) used = false;
    mPop.reset();
    mIsShotBtnVisible = false;
    mIsSpinTimeVisible = false;
    mIsCoinTimeVisible = false;
    mFlight.reset();
    sHoleFinishChk = 0;
    mAmbienceLastFrame = 0;
    mAmbienceWait = 0;
    if (mCurPlayer != nullptr) mCurPlayer->powerDrink = false;
}

void SceneField::init(eng::Scene* scene) {
    // The order is fixed: loadResources hangs its nodes on the base layer and starts the first
    // hole, so fresh values and the layer must both be there before it.
    initData();
    createBaseLayer(scene, 0);
    loadResources();
}

namespace {
// The six text sheets of a language (a language above 3 reads English).
void textSheets(int lang, const char* out[6]) {
    static const char* const kKo[6] = {"game_ui_txt",    "game_pop_txt",   "game_pop_txt2",
                                       "game_niceshot0", "game_niceshot1", "field_object"};
    static const char* const kEn[6] = {"game_ui_txt_eng",    "game_pop_txt_eng",   "game_pop_txt2_eng",
                                       "game_niceshot0_eng", "game_niceshot1_eng", "field_object_eng"};
    // Japanese and Chinese have no sheets of their own for game_pop_txt2 and the two nice-shot
    // sheets and use the English ones.
    static const char* const kJp[6] = {"game_ui_txt_jp",     "game_pop_txt_jp",    "game_pop_txt2_eng",
                                       "game_niceshot0_eng", "game_niceshot1_eng", "field_object_jp"};
    static const char* const kTw[6] = {"game_ui_txt_tw",     "game_pop_txt_tw",    "game_pop_txt2_eng",
                                       "game_niceshot0_eng", "game_niceshot1_eng", "field_object_tw"};
    const char* const* table = lang == 0 ? kKo : (lang == 2 ? kJp : (lang == 3 ? kTw : kEn));
    for (int i = 0; i < 6; ++i) out[i] = table[i];
}
}  // namespace

void SceneField::laodSpriteFrames() {
    // A missing sheet leaves its sprites out; the round runs without them.
    SpriteManager::createSpriteFrames(kSheets, 8);
    const char* text[6];
    textSheets(GameBaseData::sLANGUAGE, text);
    SpriteManager::createSpriteFrames(text, 6);
    if (mField != nullptr) mField->createSpriteFrames();
}

// Builds from the back: the world first, since grounds, guide and balls need it, then the field
// layer, then the course, the actors and the HUD. initHole comes last because it places the balls
// and actors and writes into the HUD.
void SceneField::loadResources() {
    SceneBase::loadResources();
    createWorldBox();
    if (mLayer != nullptr) {
        mLayerField = eng::Node::create();
        mLayer->addChild(mLayerField, 0);
        initFieldLayerCamera();
        mLayerInvert = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), SceneData::CAMERA_W,
                                               SceneData::CAMERA_H);
        if (mLayerInvert != nullptr) {
            // White drawn with this blend gives one minus what is already on screen, so the layer
            // inverts the picture under it: a channel of 0.25 becomes 0.75.
            mLayerInvert->setBlendFunc(eng::BlendFunc{eng::blend::ONE_MINUS_DST_COLOR, eng::blend::ZERO});
            mLayerInvert->setVisible(false);
            mLayer->addChild(mLayerInvert, 50);
        }
    }
    createFieldGround(true);
    createGuide();
    if (mLayerField != nullptr && (mBallFlyTail = BallFlyTail::create()) != nullptr) {
        mBallFlyTail->setVisible(false);
        // One step below the ball, 199 against 200 by default; the aim guide sits one lower still.
        mLayerField->addChild(mBallFlyTail, getZOrderBallSprite() - 1);
    }
    createBalls();
    createCharacters();
    createEffects();
    createUI();
    createPopups();
    createUseTicket();
    checkLoadedRound();
    initHole();
}

// Everything with bodies in the world goes before the world, and deleteCourse runs before the
// layer pointers are cleared because it hands them to the course.
void SceneField::unloadResources() {
    setVisibleCoinTime(false);
    clearFieldObjects();
    clearCharacters();
    clearBalls();
    if (mField != nullptr) clearCourseGrounds();
    deleteCourse();
    mBallDirectGuide = nullptr;
    mBallFlyTail = nullptr;
    if (mWorld != nullptr) {
        if (Box2DManager::m_world == mWorld) Box2DManager::m_world = nullptr;
        Box2DManager::initDestroyBodies();
        delete mWorld;
        mWorld = nullptr;
    }
    // The scene graph owns these nodes, so the pointers are only forgotten, not released.
    mLayerField = mLayerBG = mLayerBaseField = nullptr;
    mLayerInvert = nullptr;
    mSpriteHazard = mSpriteOBBall = nullptr;
    for (eng::Node*& pop : mResultPopups) pop = nullptr;
    clearUI();
    SpriteManager::clearSpriteFrameNTextures(kSheets, 8);
    const char* text[6];
    // Picks the sheets by the current language again, so sLANGUAGE has to be the same as at
    // loading or other sheets than the loaded ones are cleared.
    textSheets(GameBaseData::sLANGUAGE, text);
    SpriteManager::clearSpriteFrameNTextures(text, 6);
    SceneBase::unloadResources();
}

void SceneField::createCharacters() {
    if (mCurPlayer == nullptr || mLayerField == nullptr) return;
    createActors(mCurPlayer);
}

void SceneField::clearCharacters() {
    for (Player* p : mPlayers)
        if (p != nullptr) clearActors(p);
}

// Builds the ground of the record's current hole. The backgrounds are made only with `first`; on
// later calls they stay, and just the objects and grounds are replaced.
void SceneField::createFieldGround(bool first) {
    if (first) linkCreateBackgrounds();
    if (mFieldResult == nullptr || mWorld == nullptr) return;
    clearFieldObjects();
    clearCourseGrounds();
    const int roundHole = mFieldResult->getIndexHole();
    if (mLayerField != nullptr) {
        // Points the shared manager at this round's world before the course builds the hole.
        Box2DManager::m_world = mWorld;
        mField->createFieldGround(mLayerField, getHoleIndex(roundHole), mHoleInfo, 0.f, 0);
    }
    // The tee stands at the same place on every hole, so these values are put back after the
    // course has had mHoleInfo in its hands.
    mHoleInfo.teeX = 200.f;
    mHoleInfo.teeY = 163.f;
    // Comes after the grounds of the new hole are built.
    createFieldObjects();
}

void SceneField::initHoleDatas() {
    if (mFieldResult != nullptr) {
        mFieldResult->initHoleResultAll();
        mFieldResult->setIndexHole(0, true);
    }
}

int SceneField::getAmbienceSound(int course) const {
    return course >= 0 && course < 5 ? kAmbience[course] : -1;
}

void SceneField::actAmbience() {
    // State codes are rising bits, so this lets through everything from the preview to the club
    // drag and keeps swing and flight quiet. initHole sets FRAME to 0, so a hole's first 300
    // frames stay silent too.
    if (mCurState->mState > STATE_CLUB_DRAG || SceneData::FRAME <= 300) return;
    const int64_t frame = SceneData::FRAME;
    const bool first = mAmbienceLastFrame == 0;
    // A last frame of 0 means nothing has played since initData, so the first sound skips the
    // wait. Later, a sound at frame 400 with a wait of 1200 is followed in the same hole at frame
    // 1601.
    if (!first && frame - mAmbienceLastFrame <= mAmbienceWait) return;
    const int sound = getAmbienceSound(mFieldID);
    if (sound >= 0) playSound(sound);
    mAmbienceLastFrame = frame;
    mAmbienceWait = GameUtil::getRandomInt(1000, 1500);
}

bool SceneField::chckPopupAction() {
    // The pause popup suspends the round; the other popups are not built in this scene yet.
    if (mPop.pauseOpen && !isVisibleUseTicket()) {
        // The paused check keeps the recursive pause to one call, although this runs for as long
        // as the popup is open.
        if (mLayerField != nullptr && !mLayerField->isPaused()) mLayerField->pauseRecursive();
        return true;
    }
    if (chckEventPopupAction()) return true;  // the roulette and the event popups
    // The hole result opened from the HUD holds the round until it closes.
    if (mPop.holeResultOpen && mResult.closeBtn) return true;
    // Reached only when nothing above holds the round, so a layer paused by the pause popup stays
    // paused while an event popup or the result board is still up.
    if (mLayerField != nullptr && mLayerField->isPaused()) mLayerField->resumeRecursive();
    return false;
}

// ---------------------------------------------------------------- the start of a hole

void SceneField::initHole() {
    // Expects the hole's ground to be built already. Resets the record, HUD, windows and items,
    // then puts the ball on the tee, and only at the end enters the first state.
    for (int i = 0; i < mCntPlayer && i < CNT_PLAYER; ++i)
        if (mPlayers[i] != nullptr) mPlayers[i]->shotLieMask = 0;
    mFlight.hazardEntered = false;
    HoleResult* hole = getHoleResult();
    if (hole != nullptr) {
        hole->initData();
        hole->setPar(mHoleInfo.par);
    }
    setHoleInfoUI();
    mField->initFieldHole(mHoleInfo, 0.25f);
    if (mBallDirectGuide != nullptr) {
        mBallDirectGuide->setHolecupPos(mHoleInfo.cupX, mHoleInfo.cupY);
        mBallDirectGuide->stop();
    }
    visibleGroundBallStat(0, false);
    setVisiblePuttChance(false);
    sBallFlyDst = 0.f;
    setVisibleShotBtn(false);
    // The frame count starts anew with each hole; actAmbience measures its opening silence from
    // here.
    SceneData::FRAME = 0;
    setPlayerScore();
    setExpGauge(false);
    initHoleEvents();
    sClubSelect = false;
    // One step of a sixtieth of a second, with 8 velocity and 3 position iterations. It runs
    // before the ball is put on the tee, so it cannot move the ball away from there.
    if (mWorld != nullptr) mWorld->Step(1.f / 60.f, 8, 3);
    setVisibleSpinTime(false);
    setVisibleCoinTime(false);
    useNoFieldObj(-1, false, false, false);
    if (mCurPlayer != nullptr) {
        usePowerDrink(false, false, false);
        // Forgets the last hole's club before setClub runs, which happens only once the ball is on
        // the tee.
        mCurPlayer->club = -1;
    }
    initBallPosTee();
    setClub(true);
    setGaugeDstInfo(0);
    setGaugeAccuracyInfo(0);
    setReady();
    mIsStartBGM = false;
    // Has to stay last: the state's entry action runs inside this call and finds the hole fully
    // set up. By default it enters the tee intro.
    initHoleState();
}

// Puts the current player's ball back to a hole's start; the lies at -1 mean that no shot has been
// played from anywhere yet.
void SceneField::initBallPosTee() {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    p->prevGroundState = -1;
    p->shotLie = -1;
    p->groundState = Player::LIE_TEE;
    HoleResult* hole = getHoleResult();
    // These missions begin with the par already used up: on a par 4 the record starts at 4 shots.
    // initHole must therefore have set the par first.
    if (mMissionState == 1 && (mMissionType == MISSION_HOLE_OUT || mMissionType == MISSION_PUTT_OUT) &&
        hole != nullptr)
        hole->setShots(hole->getPar());
    // The ball still stands at the tee position, but its lie counts as green.
    if (mMissionState == 1 && mMissionType == MISSION_PUTT_OUT) p->groundState = Player::LIE_GREEN;
    if (p->ballBody != nullptr) {
        // The ball is made static before it is moved. The body's position is in metres, 20 pixels
        // each, so the tee at (200, 163) becomes (10, 8.15).
        setStaticBall(p->ballBody);
        p->ballBody->SetTransform(
            b2Vec2(Box2DManager::toMetre(mHoleInfo.teeX), Box2DManager::toMetre(mHoleInfo.teeY)), 0.f);
        p->shotStart = p->ballBody->GetPosition();
    }
    resetRolling(p);
    // Hidden so that the ball-placing state drops it onto the tee.
    setPosBallSprite(false);
    // Last, because the actors take their places from where the ball now is.
    moveGolferNCaddieToBall(p);
}

HoleResult* SceneField::getHoleResult() {
    FieldResult* r = getCurFieldResult();
    return r != nullptr ? r->getHoleResult() : nullptr;
}

HoleResult* SceneField::getHoleResult(int index) {
    FieldResult* r = getCurFieldResult();
    return r != nullptr ? r->getHoleResult(index) : nullptr;
}

int SceneField::getHoleShotCount() {
    HoleResult* h = getHoleResult();
    return h != nullptr ? h->getShots() : 0;
}

// Silent when no options object exists, so callers need no check of their own.
void SceneField::playSound(int number, float volume) {
    if (GameUtil::mOption != nullptr) GameUtil::mOption->playSoundIndex(number, false, volume);
}

void SceneField::vibrate(int ms) {
    if (GameUtil::mOption != nullptr) GameUtil::mOption->vibrate(ms);
}

// Without a ball body this gives 0, which a caller cannot tell from a ball lying at 0.
float SceneField::getBallX() const {
    return mCurPlayer != nullptr && mCurPlayer->ballBody != nullptr
               ? Box2DManager::toPixel(mCurPlayer->ballBody->GetPosition().x)
               : 0.f;
}

float SceneField::getBallY() const {
    return mCurPlayer != nullptr && mCurPlayer->ballBody != nullptr
               ? Box2DManager::toPixel(mCurPlayer->ballBody->GetPosition().y)
               : 0.f;
}

// ---------------------------------------------------------------- the course and the guide

void SceneField::deleteCourse() {
    // Safe to repeat, since the pointer is null after the first call. With the world already gone
    // its bodies went with it, so only the sprites and the object remain to be dropped.
    if (mField == nullptr) return;
    if (mWorld != nullptr) mField->clearFields(mWorld);
    mField->unloadResources(mLayerBaseField, mLayerField);
    delete mField;
    mField = nullptr;
}

void SceneField::linkCreateBackgrounds() {
    if (mLayer == nullptr || mLayerField == nullptr) return;
    mField->createSpriteFrames();
    mLayerBaseField = mField->createFarBG(mLayer);
    if (mLayerBaseField == nullptr) return;  // named by checkLoadedRound
    mLayerBG = mField->createBG(nullptr);
    // Removal drops the parent's reference, so the layer is held across the move from the root
    // layer into the far background; otherwise it could be freed in between.
    mLayerField->retain();
    mLayerField->removeFromParentAndCleanup(false);
    // Above every background sprite (the z-0 rule): a theme's last far sprite may carry a z above 0.
    SpriteManager::addChild(mLayerBaseField, mLayerField, 0);
    mLayerField->release();
}

// Needs a course: mField is used without a check, so callers make sure of it. Clearing the sprite
// pointer lets a second call pass without removing the sprite twice.
void SceneField::clearCourseGrounds() {
    if (mWorld != nullptr) mField->clearFields(mWorld);
    if (mField->firstGroundSprite != nullptr) {
        mField->firstGroundSprite->removeFromParentAndCleanup(true);
        mField->firstGroundSprite = nullptr;
    }
}

void SceneField::createGuide() {
    if (mLayerField == nullptr || mWorld == nullptr) return;
    mBallDirectGuide = BallDirectGuide::create(mWorld);
    if (mBallDirectGuide == nullptr) return;  // named by checkLoadedRound
    mLayerField->addChild(mBallDirectGuide, getZOrderBallSprite() - 2);
    mBallDirectGuide->createLandSprites();
    // The ray cast is a static of the guide's class, so it has to be pointed at the new world each
    // time one is made.
    BallDirectGuide::mRayCast.setWorld(mWorld);
}

bool SceneField::checkLoadedRound() {
    int missing = 0;
    // Counts and logs each missing piece instead of stopping at the first, so one load names them
    // all before the assert.
    auto need = [&missing](bool present, const char* what, int index) {
        if (present) return;
        ++missing;
        ENG_LOG("round: the generated assets lack %s (%d)", what, index);
    };
    need(mLayerBaseField != nullptr, "the course's far background", mFieldID);
    need(mBallDirectGuide != nullptr, "the aim guide", 0);
    for (const char* skirt : {"ground_fill.png", "ground_side.png"})
        need(SpriteManager::getEgSpriteFrame(skirt) != nullptr, skirt, mFieldID);
    for (int i = 0; i < mCntPlayer && i < CNT_PLAYER; ++i) {
        const Player* p = mPlayers[i];
        // Having neither golfer nor caddie means the actors were not made, which is no fault. With
        // only one of the two, the other is reported as missing.
        if (p == nullptr || (p->golfer == nullptr && p->caddie == nullptr)) continue;  // not built here
        const Golfer* g = p->golfer;
        need(g != nullptr && g->getSpriteNode() != nullptr, "a golfer", i);
        // The motions can only be asked of a golfer that exists; a missing one has already been
        // counted once above.
        if (g != nullptr && g->getSpriteNode() != nullptr) {
            need(g->getMotionSprite(g->golferKind, Golfer::MOTION_SWING) != nullptr, "the golfer's swing",
                 g->golferKind);
            need(g->getMotionSprite(g->golferKind, Golfer::MOTION_SHORT) != nullptr, "the golfer's putt",
                 g->golferKind);
        }
        need(p->caddie != nullptr && p->caddie->getSpriteNode() != nullptr, "a caddie", i);
    }
    ENG_ASSERT(missing == 0, "the round's assets are incomplete (see the log)");
    return missing == 0;
}
