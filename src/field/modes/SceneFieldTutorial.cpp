/*
 * Runs a scripted golf lesson on a practice hole: a caddie explains a control, a hand picture
 * demonstrates it and the player then tries it. mStep selects the spoken line, and mRunState tells
 * whether a line is being read, a test runs or has failed, or the reward popup is open. Taps,
 * judged shots and the popup's close go through nextTutorial, which changes mRunState and, on a
 * new step, calls leaveStep for the set-up. actiontutorial animates the current step each frame.
 * sGameData points at a practice profile meanwhile, and at the player's own for loading, saving,
 * the reward and leaving.
 */
#include "field/modes/SceneFieldTutorial.h"

#include <algorithm>
#include <cmath>

#include "data/HoleResult.h"
#include "data/TextTables.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "field/Caddie.h"
#include "field/Field.h"
#include "field/Golfer.h"
#include "field/Player.h"
#include "field/Roulette.h"
#include "field/objects/FieldObject.h"
#include "front/GetItemPopup.h"
#include "front/PopupManager.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "screen/TouchQueue.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"
#include "data/Sound.h"

namespace {
// Negative on purpose: setPosTutorialShot returns at once for x below 0, so a step that sets no
// position leaves the ball where it is.
constexpr float kNoX = -999.f;
constexpr float kZoomSpeed = 120.f;  // per second
constexpr float kZoomLow = 20.f, kZoomHigh = 600.f;
// Must equal the length of the sequence built in actSpinTime, 0.1 + 0.3 + 0.1 + 0.3 seconds, or
// the spin's speed-up and sound drift away from the hand.
constexpr float kSwipeRound = 0.8f;  // seconds of one round of the hand's swipe

bool shown(const eng::Node* n) {
    return n != nullptr && n->isVisible();
}
}  // namespace

SceneFieldTutorial::SceneFieldTutorial() : mRealData(sGameData) {
    mSceneID = SceneManager::SCENE_TUTORIAL;
    mTutorialData.initData(true, true);
}

SceneFieldTutorial::~SceneFieldTutorial() {
    // The process never keeps a profile that dies with this scene.
    if (sGameData == &mTutorialData) sGameData = mRealData;
}

// ---------------------------------------------------------------- profiles

void SceneFieldTutorial::setSceneData(int* data, int count) {
    // Takes the player's profile only while the practice one is not in place. Without the test, a
    // second call would store the practice profile as the real one, and the reward would be saved
    // into it.
    if (sGameData != &mTutorialData) mRealData = sGameData;
    // Started without the world map (the desktop's start option): the player's file is read here,
    // so the reward is paid by what the file holds and saved into it.
    if (mRealData != nullptr && !mRealData->isLoaded()) {
        sGameData = mRealData;
        SceneField::loadGameData();
    }
    // The switch comes before the base set-up, so whatever that reads through sGameData is the
    // practice profile. The course record is then replaced by the practice profile's own, cleared
    // and put back to hole index 0.
    sGameData = &mTutorialData;
    SceneField::setSceneData(data, count);
    mFieldGubun = 3;
    mFieldResult = mTutorialData.getFieldResult(true);
    if (mFieldResult != nullptr) {
        mFieldResult->setFIeldID(mFieldID);
        mFieldResult->initHoleResultAll();
        mFieldResult->setIndexHole(0, true);
    }
}

void SceneFieldTutorial::initData() {
    SceneField::initData();
    mSceneID = SceneManager::SCENE_TUTORIAL;
}

void SceneFieldTutorial::initSceneData() {
    SceneField::initSceneData();
    mFieldGubun = 3;
}

// The base works on whatever sGameData points at, so the player's profile is put there for the
// length of the call only. The result is kept in a local because the practice profile has to be
// back before returning.
bool SceneFieldTutorial::loadGameData() {
    sGameData = mRealData;
    const bool loaded = SceneField::loadGameData();
    sGameData = &mTutorialData;
    return loaded;
}

bool SceneFieldTutorial::saveGameData(bool upload) {
    if (mRealData == nullptr) return false;
    sGameData = mRealData;
    const bool saved = SceneField::saveGameData(upload);
    sGameData = &mTutorialData;
    return saved;
}

// Unlike loading and saving, this does not switch back: the scene is being left, and what follows
// must find the player's profile in sGameData.
void SceneFieldTutorial::goMain(bool missionSelect) {
    sGameData = mRealData;
    SceneField::goMain(missionSelect);
}

// ---------------------------------------------------------------- the practice hole

void SceneFieldTutorial::createUI() {
    SceneField::createUI();
    mHand = SpriteManager::createEgSprite(mLayerBottom, "game_tutorial_hand.png", 0.f, 0.f, false);
    // The anchor lies close to a corner of the picture, not at its centre, so that point of the
    // hand lands on the spot given to setPosition.
    if (mHand != nullptr) mHand->setAnchorPoint(eng::Vec2(0.064f, 0.978f));
}

void SceneFieldTutorial::initHoleState() {
    mRewardPaid = false;
    mTutorialData.initData(false, true);
    for (int i = 0; i < CNT_ITEM_INSTANT; ++i) mTutorialData.setItem(2, i, 10);
    mStep = -1;
    mRunState = RUN_EXPLAIN;
    if (Player* p = mCurPlayer; p != nullptr && p->golfer != nullptr) p->golfer->stopEffectShotActionAll();
    initHoleDatas();
    setReady();
    setBallState(STATE_TEE_INTRO, true);
    if (mHand != nullptr) mHand->setVisible(false);
    showSpeech(nullptr);
}

void SceneFieldTutorial::initStateSetEachScene() {
    // The club follows the lesson's chapters: steps up to 19 use club 0, 20 to 43 club 3, 44 to 46
    // club 10 and later ones the putter. These bounds must move together with the step numbers in
    // nextTutorial and leaveStep if lines are added or removed.
    const int club = mStep <= 19 ? 0 : mStep <= 43 ? 3 : mStep <= 46 ? 10 : Player::CLUB_PUTTER;
    setClubIndex(club, true);
}

void SceneFieldTutorial::setBallState(int s, bool withEntry) {
    // Read before the base call, which changes the state; the end of the view-range practice is
    // recognised by the pair of old and new state.
    const int old = mCurState->mState;
    SceneField::setBallState(s, withEntry);
    if (withEntry && mStep >= 58 && mSpriteItemInstants[ITEM_POWER_DRINK] != nullptr)
        mSpriteItemInstants[ITEM_POWER_DRINK]->setVisible(true);
    // The view-range practice succeeded once the round is back from it.
    if (old == STATE_VIEW_RANGE && s == STATE_AIM && mRunState == RUN_PRACTICE) nextTutorial(EVENT_SUCCESS);
}

void SceneFieldTutorial::setRateValueShot(bool withType) {
    SceneField::setRateValueShot(withType && !isSpeechShown());
}

void SceneFieldTutorial::keyBackClickedInField() {
    if (!isPausePopOpen()) openPausePop(false);
}

void SceneFieldTutorial::getCenterPinchZoom(float& x, float& y) {
    // During the zoom demonstration no fingers are on the screen to take a centre from, so the
    // middle of the screen is used.
    if (mStep == 3 && mRunState == RUN_EXPLAIN) {
        x = SceneData::CAMERA_W / 2.f;
        y = SceneData::CAMERA_H / 2.f;
        return;
    }
    SceneField::getCenterPinchZoom(x, y);
}

// ---------------------------------------------------------------- going on

bool SceneFieldTutorial::isSpeechShown() const {
    // If the speech frame's picture is missing, the stored text decides instead. The lesson then
    // still knows that a line is up and waits for a tap.
    return shown(mSpriteCaddieSpeechFrame) || (mSpriteCaddieSpeechFrame == nullptr && !mSpeech.isEmpty());
}

void SceneFieldTutorial::showSpeech(const char* text) {
    mSpeech = text != nullptr ? text : "";
    setCaddieSpeech(text);
}

// The single place where the lesson moves on. A failed test goes back to the same test, a new
// failure shows its line, and otherwise the step's own action runs and sets next. Bit 0 of next
// means the player is at work: the speech closes and mStep stays. With neither bit 0 nor
// RUN_FAILED, and no reward popup, mStep goes up by one.
void SceneFieldTutorial::nextTutorial(int event) {
    int next = RUN_EXPLAIN;
    const int language = TextTables::getLanguage();
    Player* p = mCurPlayer;
    if ((mRunState & RUN_FAILED) != 0) {
        // Failing swaps bit 0 for RUN_FAILED and this swaps it back, so the same kind of test
        // restarts with mStep and the target limits untouched. The ball returns to where the shot
        // began; shotStart is kept at a twentieth of field pixels, so 50 there is x = 1000 here.
        next = (mRunState - RUN_FAILED) | 1;
        if (p != nullptr) {
            setPosTutorialShot(p->shotStart.x * 20.f, p->shotLie);
            p->shotLie = -1;
        }
    } else if ((event & EVENT_FAILURE) != 0) {
        JString line;
        getFailureLine(line, language, mRunState == RUN_PUTT, mTargetMin, mTargetMax);
        showSpeech(line.getChars());
        ++mCntLineShown;
        next = (mRunState - 1) | RUN_FAILED;
    } else {
        // An event other than a tap is used directly as the next run state and goes through the
        // same bit tests below. Event values and run states therefore share one set of numbers,
        // and a new event must not reuse a bit by accident.
        if (event != EVENT_TAP) next = event;
        if (event == EVENT_TAP) {
            switch (mStep) {
                case 3:
                    setPinchZoom(false);
                    break;
                case 7:
                    next = RUN_PRACTICE;
                    break;
                case 14:
                    // Equal limits mean "at least" in actBallStop: 140 and 150 pass here, 139 does
                    // not. With different limits, as in step 28, the distance must lie between
                    // them, so 135 fails against 80 to 130.
                    mTargetMin = mTargetMax = 140;
                    initTutorialShot();
                    next = RUN_DISTANCE;
                    break;
                case 17:
                    if (mHand != nullptr) mHand->setVisible(false);
                    // No initTutorialShot here, unlike step 14: the ball is still in the air, held
                    // by stepB2DWorld while the caddie talks, and closing the speech lets the same
                    // flight go on. Step 34 does the same for spin time.
                    mTargetMin = mTargetMax = 140;
                    next = RUN_DISTANCE;
                    break;
                case 28:
                    mTargetMin = 80;
                    mTargetMax = 130;
                    initTutorialShot();
                    next = RUN_DISTANCE;
                    break;
                case 34:
                    mTargetMin = 80;
                    mTargetMax = 130;
                    next = RUN_DISTANCE;
                    break;
                case 42:
                    mTargetMin = mTargetMax = 10;
                    setClubIndex(3, true);
                    next = RUN_ANGLE;
                    break;
                case 44:
                    mTargetMin = mTargetMax = 40;
                    setClubIndex(10, true);
                    initTutorialShot();
                    next = RUN_DISTANCE;
                    break;
                case 52:
                    initTutorialShot();
                    next = RUN_PUTT;
                    break;
                case 62:
                    // This step is passed twice. The first pass pays the reward and, if the popup
                    // opens, stays here in RUN_REWARD; the popup's close calls nextTutorial again,
                    // which finds mRewardPaid set and goes on to the next line. The flag also
                    // keeps the reward from being paid twice.
                    if (!mRewardPaid && mRealData != nullptr) {
                        mRealData->addMail(MAIL_REWARD, REWARD_KIND, REWARD_ID, REWARD_COUNT, 0);
                        mRealData->addClearTutorial(TUTORIAL_BIT_ROUND);
                        mRewardPaid = true;
                        // The first mission opens; one already played keeps its progress.
                        if (mRealData->getMissionState(0, 0) == 0) mRealData->setMissionState(0, 0, 1);
                        // The next scene reads the player's file: the reward is in it from now.
                        saveGameData(false);
                        // The get-item popup shows the player's mails.
                        sGameData = mRealData;
                        setSendMailOpenPop(MAIL_REWARD);
                        const bool open = chkOpenGetItemPop();
                        sGameData = &mTutorialData;
                        // Without the popup's picture nothing would report its close.
                        next = open && PopupManager::mPopGetItem != nullptr &&
                                       PopupManager::mPopGetItem->getSpritePopup() != nullptr
                                   ? RUN_REWARD
                                   : RUN_EXPLAIN;
                        // The popup cannot report a close, so the pending mail is cleared here and
                        // the lesson goes straight on.
                        if (next == RUN_EXPLAIN) mSendMail = 0;
                    }
                    break;
                default:
                    break;
            }
        }
        setFlyDstPanel(false);
    }
    if ((next & 1) != 0 || next == RUN_REWARD) {
        showSpeech(nullptr);
    } else if ((next & RUN_FAILED) == 0) {
        // The steps before these moved the ball and started its placing. Until the round is back
        // at aiming, a tap changes neither mStep nor mRunState, so the line stays up and the tap
        // can be repeated.
        if ((mStep == 20 || mStep == 37 || mStep == 47) && mCurState->mState != STATE_AIM) return;
        const int old = mStep;
        ++mStep;
        // Called after mStep has gone up, so set-up that depends on mStep already sees the new
        // step. It may also move mStep further, which is why the end of the lesson is tested and
        // the line chosen only afterwards.
        leaveStep(old);
        if (mStep > CNT_LINE - 1) {
            mRunState = next;
            showSpeech(nullptr);
            goMain(false);
            return;
        }
        showSpeech(getLine(language, mStep));
        ++mCntLineShown;
    }
    mRunState = next;
}

void SceneFieldTutorial::leaveStep(int old) {
    float x = kNoX;
    int lie = Player::LIE_FAIRWAY;
    const float cup = mHoleInfo.cupX;
    switch (old) {
        case 1:
            if (mRealData != nullptr && mRealData->isClearTutorial(TUTORIAL_BIT_ROUND)) {
                mStep = 3;
                leaveStep(2);
            }
            break;
        case 2:
            setPinchZoom(true);
            mDemoZoom = kZoomHigh;
            mDemoZoomUp = false;
            break;
        case 5:
            setHandTouchSprite(mSpriteBtnViewBound, true, 0.3f);
            SpriteManager::touchDownBtnSprite(mSpriteBtnViewBound, 1, 1.2f, 0.2f);
            break;
        case 11:
        case 23:
        case 49:
            setHandTouchSprite(mSpriteShotBtn, true, 0.3f);
            setCtrlShot(0);
            break;
        case 15:
            // Already past the 0.5 second mark that steps 16 and 17 wait for, so the hand appears
            // on their first frame.
            mHintTimer = 1.f;
            break;
        case 19:
            x = cup - 2040.f;
            break;
        case 30:
            actSpinTime(true);
            break;
        case 31:
            actSpinTime(false);
            break;
        case 32:
            if (mHand != nullptr) {
                mHand->stopActionByTag(TAG_HAND);
                mHand->setVisible(false);
            }
            mCntSpin = 0;
            if (isVisibleSpinTime()) setVisibleSpinTimeUI(true);  // the effects' own turn again
            break;
        case 36:
            x = cup - 840.f;
            break;
        case 39:
            setClubIndex(3, true);
            mDemoTouchY = SceneData::CAMERA_H / 2.f - 100.f;
            setHandTouchDown(SceneData::CAMERA_W / 2.f + 100.f, mDemoTouchY - 1.f, 0.f, true);
            mHandLastY = mDemoTouchY;
            break;
        case 46:
            x = cup - 100.f;
            lie = Player::LIE_GREEN;
            break;
        case 53:
        case 54: {
            const float at = old == 53 ? Field::getHazardPos(0, true) : Field::getOBPos(0, true);
            // Scrolls the field so that the hazard or out-of-bounds spot stands in the middle of
            // the screen; a position of 0 or less leaves the view alone. The caddie's x is in
            // field coordinates, so the scroll is taken off: with the layer at -1000 it goes to
            // 1060, which shows at 60.
            if (at > 0.f)
                setPositionFieldLayer(SceneData::CAMERA_W / 2.f - at, getFieldLayerPosY(false), true);
            if (mCurPlayer != nullptr)
                appearCaddie(mCurPlayer->caddie, 60.f - getFieldLayerPosX(false), -1.f);
            break;
        }
        case 56:
            setPositionFieldLayer(0.f, getFieldLayerPosY(false), true);
            if (mCurPlayer != nullptr) appearCaddie(mCurPlayer->caddie, 60.f, -1.f);
            if (mLayerField != nullptr && mWorld != nullptr)
                for (int k = 0; k < 4; ++k) {
                    // Slots that already hold an object are kept; the empty ones are filled at x =
                    // 200, 300, 400 and 500.
                    if (mFieldObjects[k] != nullptr) continue;
                    mFieldObjects[k] = FieldObject::createFieldObject(k, mLayerField, mWorld,
                                                                      200.f + 100.f * k, false, false);
                }
            break;
        case 57:
            setItemTag(true);
            highlightSpriteTutorial(mSpriteItemInstants[ITEM_POWER_DRINK]);
            break;
        case 58:
            highlightSpriteTutorial(mSpriteItemInstants[ITEM_MULLIGAN]);
            break;
        case 60:
            if (mRoulette != nullptr && mRoulette->getSpritePopup() != nullptr)
                mRoulette->openPopup(this, 0, mTutorialData.getUseCaddieID(), true);
            break;
        case 61:
            // The reward was earned in an earlier lesson, so step 62 is jumped over: with mStep at
            // CNT_LINE, nextTutorial leaves for the main scene.
            if (mRealData != nullptr && mRealData->isClearTutorial(TUTORIAL_BIT_ROUND)) mStep = CNT_LINE;
            break;
        default:
            break;
    }
    // Last, with mStep already raised, since it makes the shot ready and enters the placing state.
    // After the nested call for step 1 it runs twice, both times without a position.
    setPosTutorialShot(x, lie);
}

// ---------------------------------------------------------------- per frame

int SceneFieldTutorial::actSceneEachBase() {
    actiontutorial();
    return 0;
}

void SceneFieldTutorial::actiontutorial() {
    if (mStep < 0) nextTutorial();
    mHintTimer += SceneData::DURATION;
    // Touching the field hides the hand, which also ends its movement, so it does not compete with
    // the player's drag.
    if (mRunState == RUN_ANGLE && shown(mHand)) moveHandUpDown();
    if (mRunState != RUN_EXPLAIN) return;
    switch (mStep) {
        case 3:
            applyDemoZoom();
            break;
        case 12:
        case 13:
        case 14:
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
            if (getCtrlMode() == 1)
                actionShotCtrl_pro();
            else
                actionShotCtrl_ama();
            break;
        case 50:
        case 51:
        case 52:
            actionShotCtrl_ama();
            break;
        case 16:
        case 17:
            if (mHand == nullptr) break;
            // A blinking tap: the hand shows for about 0.2 seconds, is hidden until 0.5, then
            // presses again and the timer restarts.
            if (mHintTimer > 0.2f && mHintTimer < 0.5f) {
                mHand->setVisible(false);
            } else if (mHintTimer >= 0.5f) {
                setHandTouchDown(SceneData::CAMERA_W / 2.f, SceneData::CAMERA_H / 2.f - 50.f, 0.1f, false);
                mHintTimer = 0.f;
            }
            break;
        case 31:
        case 32: {
            // Faster with each round of the hand's swipe.
            const int rounds = static_cast<int>(mHintTimer / kSwipeRound);
            // Degrees per frame: 5 in the first 0.8 seconds, 15 at 2.0 seconds (two full rounds),
            // and 50 at most, from 7.2 seconds on. Step 31 turns one way and step 32 the other,
            // matching the hand's swipe.
            const float deg = 5.f * static_cast<float>(std::min(rounds + 1, 10)) * (mStep == 31 ? -1.f : 1.f);
            for (eng::Node* e : mSpriteSpinEffects)
                if (e != nullptr) e->setRotation(e->getRotation() + deg);
            mSpinSoundTimer += SceneData::DURATION;
            if (mSpinSoundTimer >= kSwipeRound) {
                mSpinSoundTimer = 0.f;
                playSound(SND_SPIN);
            }
            break;
        }
        case 40:
        case 41:
        case 42:
            if (mHand != nullptr) {
                const float y = mHand->getPositionY();
                // mHandLastY is the height before the hand's last move, so the difference is that
                // move, and the club line scrolls by twice as much. It must be read before
                // moveHandUpDown overwrites it.
                scrollClub(2.f * (mHandLastY - y));
                moveHandUpDown();
            }
            break;
        case 58:
        case 59: {
            eng::Node* b = mSpriteItemInstants[mStep == 58 ? ITEM_POWER_DRINK : ITEM_MULLIGAN];
            if (b != nullptr && SpriteAnimater::isFinishAppearPop(b)) highlightSpriteTutorial(b);
            break;
        }
        default:
            break;
    }
}

// Moves the hand one unit per call and turns it at the ends: going down it turns at 50 or below,
// going up only once it is above CAMERA_H - 100.
void SceneFieldTutorial::moveHandUpDown() {
    if (mHand == nullptr) return;
    const float y = mHand->getPositionY();
    if (mHandDown)
        mHandDown = y > 50.f;
    else
        mHandDown = !(y <= SceneData::CAMERA_H - 100.f);
    mHandLastY = y;
    mHand->setPositionY(y + (mHandDown ? -1.f : 1.f));
}

void SceneFieldTutorial::applyDemoZoom() {
    // Runs back and forth between 600 and 20 at 120 per second, a little under five seconds each
    // way. The change is measured after clamping, so the amounts handed to touchPinchZoom add up
    // to the real travel even where the direction turns.
    const float before = mDemoZoom;
    mDemoZoom += (mDemoZoomUp ? kZoomSpeed : -kZoomSpeed) * SceneData::DURATION;
    if (mDemoZoom <= kZoomLow) {
        mDemoZoom = kZoomLow;
        mDemoZoomUp = true;
    } else if (mDemoZoom >= kZoomHigh) {
        mDemoZoom = kZoomHigh;
        mDemoZoomUp = false;
    }
    touchPinchZoom(-(mDemoZoom - before));
}

float SceneFieldTutorial::targetPower() const {
    const int club = mCurPlayer != nullptr ? mCurPlayer->club : 0;
    // Tested first so that the putter's weak stroke wins over the general 0.65. The demonstrations
    // stop the gauge at this power.
    if (club == Player::CLUB_PUTTER) return 0.22f;
    if (club == 3) return 0.85f;
    if (club == 0) return 1.f;
    return 0.65f;
}

void SceneFieldTutorial::actionShotCtrl_pro() {
    const double t = mCurState->mTimeSubState;
    if (mCurState->mState == STATE_GAUGE_POWER) {
        if (t > 0.2 && mHand != nullptr) mHand->setVisible(false);
        if (mCurPlayer != nullptr && mCurPlayer->power >= targetPower()) {
            setHandTouchSprite(mSpriteShotBtn, true, 0.1f);
            setCtrlShot(0);
        }
    } else if (mCurState->mState == STATE_GAUGE_ACCURACY) {
        if (t > 0.2 && mHand != nullptr) mHand->setVisible(false);
        // The press waits for the accuracy marker to be within 0.01 of the centre, and not before
        // 0.2 seconds, which leaves time for the hand of the power press to vanish and be seen
        // again.
        if (t > 0.2 && mCurPlayer != nullptr && std::fabs(mCurPlayer->accuracy) <= 0.01f) {
            setHandTouchSprite(mSpriteShotBtn, true, 0.1f);
            setCtrlShot(0);
        }
    } else if (mCurState->mState == STATE_SWING) {
        sTypeShotAcc = 0;
        if (t > 0.2 && mHand != nullptr) mHand->setVisible(false);
        if (t > 2.0) {
            setGaugePower(true);
            setHandTouchSprite(mSpriteShotBtn, true, 0.1f);
            setBallState(STATE_AIM, false);
        }
    }
}

void SceneFieldTutorial::actionShotCtrl_ama() {
    // The demonstration repeats itself: two seconds into the swing it goes back to aiming and
    // presses again, then lets go with setCtrlShot(2) once the power reaches targetPower.
    if (mCurState->mState == STATE_SWING) {
        if (mCurState->mTimeSubState > 2.0) {
            setGaugePower(true);
            setHandTouchSprite(mSpriteShotBtn, true, 0.3f);
            setBallState(STATE_AIM, false);
            setCtrlShot(0);
        }
    } else if (mCurState->mState == STATE_GAUGE_POWER && mCurPlayer != nullptr &&
               mCurPlayer->power >= targetPower()) {
        setCtrlShot(2);
        if (mHand != nullptr) mHand->setVisible(false);
    }
}

// Ends a demonstration wherever it stands, with gauge, state and button picture back at the start,
// so the player's own try does not begin halfway through a swing.
void SceneFieldTutorial::initTutorialShot() {
    setGaugePower(true);
    setBallState(STATE_AIM, false);
    if (mSpriteShotBtn != nullptr) mSpriteShotBtn->setFrameIndex(0);
    setHandTouchSprite(mSpriteShotBtn, true, 0.3f);
}

// ---------------------------------------------------------------- the hand

void SceneFieldTutorial::setHandTouchDown(float x, float y, float seconds, bool ui) {
    if (mHand == nullptr) return;
    if (ui) {
        x = SpriteManager::getUIPosX(x);
        y = SpriteManager::getUIPosY(y);
    }
    // An earlier press or endless swipe would go on changing scale and position, so it is stopped
    // by its tag before new values are set. With a positive time the hand shrinks from 1.5 to 1
    // like a press; otherwise it is at 1 straight away.
    mHand->stopActionByTag(TAG_HAND);
    mHand->setPosition(x, y);
    mHand->setScale(1.5f);
    if (seconds > 0.f) {
        eng::Action* a = eng::ScaleTo::create(seconds, 1.f);
        a->setTag(TAG_HAND);
        mHand->runAction(a);
    } else {
        mHand->setScale(1.f);
    }
    mHand->setVisible(true);
}

void SceneFieldTutorial::setHandTouchSprite(eng::Node* node, bool show, float seconds) {
    if (mHand == nullptr) return;
    if (!show || node == nullptr) {
        mHand->setVisible(false);
        return;
    }
    float x = 0.f, y = 0.f;
    SpriteManager::getSpriteAbsCentre(node, x, y);
    // The centre is already a screen position, so the UI conversion is left out.
    setHandTouchDown(x, y, seconds, false);
}

void SceneFieldTutorial::actSpinTime(bool left) {
    mCntSpin = 0;
    mHintTimer = 0.f;
    mSpinSoundTimer = 0.f;
    // The effects turn the way the hand swipes, not their own endless turn.
    for (eng::Node* e : mSpriteSpinEffects)
        if (e != nullptr) e->stopActionByTag(TAG_ACT_SIGN);
    if (mHand == nullptr) return;
    mHand->stopActionByTag(TAG_HAND);
    mHand->setScale(2.f);
    mHand->setPosition(SceneData::CAMERA_W / 2.f, SceneData::CAMERA_H / 2.f);
    mHand->setVisible(true);
    const float dx = left ? -100.f : 100.f;
    // The second move undoes the first, so the hand starts each round from the middle of the
    // screen and does not wander.
    eng::Action* swipe = eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.1f, 1.f), eng::MoveBy::create(0.3f, eng::Vec2(dx, 0.f)),
        eng::ScaleTo::create(0.1f, 2.f), eng::MoveBy::create(0.3f, eng::Vec2(-dx, 0.f)), nullptr));
    swipe->setTag(TAG_HAND);
    mHand->runAction(swipe);
}

void SceneFieldTutorial::highlightSpriteTutorial(eng::Node* node) {
    if (node == nullptr) return;
    node->setVisible(true);
    SpriteAnimater::appearPop(node, true, false);
}

// ---------------------------------------------------------------- the ball and the tests

void SceneFieldTutorial::setPosTutorialShot(float x, int lie) {
    Player* p = mCurPlayer;
    if (x < 0.f || p == nullptr) return;
    setStaticBall(true);
    setPosBallBody(x);
    setPosBallSprite(true);
    setGroundBall(lie, true);
    appearCaddieOnBall(p->caddie);
    appearGolferOnBall();
    setPositionFieldLayerBallPos();
    setReady();
    setBallState(STATE_BALL_PLACING, true);
}

void SceneFieldTutorial::actBallStop(double& t) {
    Player* p = mCurPlayer;
    // Judges a stopped ball once: from 3 seconds on, and setting t to 103 below takes it out of
    // this window for the following frames.
    if (p == nullptr || !(t >= 3.0 && t < 100.0)) return;
    bool ok = false;
    if (mRunState == RUN_DISTANCE)
        ok = mTargetMin == mTargetMax ? sBallFlyDst >= mTargetMin
                                      : sBallFlyDst >= mTargetMin && sBallFlyDst <= mTargetMax;
    else if (mRunState == RUN_PUTT)
        ok = p->groundState == Player::LIE_CUP;
    if (mRunState == RUN_DISTANCE || mRunState == RUN_PUTT) ++(ok ? mCntTestPassed : mCntTestFailed);
    nextTutorial(ok ? EVENT_SUCCESS : EVENT_FAILURE);
    t = 103.0;
    visibleGroundBallStat(0, false);
    if (p->prevGroundState == Player::LIE_OB || p->prevGroundState == Player::LIE_HAZARD)
        setPosBallSprite(true);
}

void SceneFieldTutorial::actSceneStateFlyOBEnd() {
    setBallState(STATE_BALL_STOP, false);
    // Skips the waiting time: 3.0 is the moment from which actBallStop judges, so a ball out of
    // bounds is judged without delay.
    mCurState->mTimeSubState = 3.0;
}

void SceneFieldTutorial::stepB2DWorld(float k) {
    // The flight waits while the caddie explains coin time or spin time.
    if (isSpeechShown() && ((mIsCoinTimeVisible && mStep >= 15 && mStep <= 17) ||
                            (mIsSpinTimeVisible && mStep >= 29 && mStep <= 34)))
        return;
    SceneField::stepB2DWorld(k);
    // Checked after the physics step, on the flight as it now is. Both events need their exact
    // step, and the step then moves on, so a retry at step 17 or 34 is not interrupted by the
    // explanation again.
    if (mIsCoinTimeVisible && mStep == 14 && mRunState == RUN_DISTANCE && sBallFlyDst > 10.f)
        nextTutorial(EVENT_COIN_TIME);
    else if (mIsSpinTimeVisible && mStep == 28 && mRunState == RUN_DISTANCE && mIsBallLayerMidX)
        nextTutorial(EVENT_SPIN_TIME);
}

// ---------------------------------------------------------------- touches

bool SceneFieldTutorial::chckCoinTimeOnTouch() {
    // Asked first even though the answer may be dropped, so the base's own handling of the touch
    // still takes place. While the caddie speaks, up to step 17, the touch belongs to the lesson.
    const bool coin = SceneField::chckCoinTimeOnTouch();
    if (mStep <= 17 && isSpeechShown()) return false;
    return coin;
}

void SceneFieldTutorial::touchDown(TOUCH_DATA& data) {
    // In the club test a touch anywhere starts dragging the club line, without the base deciding
    // what was touched.
    if (mRunState == RUN_ANGLE) {
        mTouchMode = TOUCH_DRAG_CLUB;
        setControlClub();
        setTouchXY(data, true);
        return;
    }
    SceneField::touchDown(data);
}

bool SceneFieldTutorial::onTouchEventInField(TOUCH_DATA& data) {
    if (!isSpeechShown()) {
        if (mIsSpinTimeVisible) return mStep < 34;  // before the explanation ends the touch is swallowed
        if (mRunState == RUN_ANGLE) {
            if (mHand != nullptr) mHand->setVisible(false);
            return false;  // the scene's own touch handling drags the club line
        }
        // The player acts through the buttons only; the field does not scroll under a test.
        if ((mRunState & 1) != 0 || mRunState == RUN_REWARD) return true;
    }
    // Only the release counts, so one tap moves the lesson by one line, not by one for the press
    // and another for the release.
    if (data.action == TouchQueue::UP) nextTutorial();
    return true;
}

// Lets through only the button the lesson is asking for; nullptr refuses the rest. Pause and its
// popup come first and work even while the caddie speaks.
eng::Node* SceneFieldTutorial::callbackTouchDown(eng::Node* node, int group, int multi, float rx, float ry) {
    if (node == mSpriteBtnPause || isPausePopOpen())
        return SceneField::callbackTouchDown(node, group, multi, rx, ry);
    if (isSpeechShown()) return nullptr;
    if (mStep == 7 && mRunState == RUN_PRACTICE && node == mSpriteBtnViewBound) {
        if (mHand != nullptr) mHand->setVisible(false);
        return SceneField::callbackTouchDown(node, group, multi, rx, ry);
    }
    const bool shotStep =
        mStep == 14 || mStep == 17 || mStep == 28 || mStep == 34 || mStep == 44 || mStep == 52;
    if (shotStep && (mRunState & 1) != 0 && node == mSpriteShotBtn) {
        if (mHand != nullptr) mHand->setVisible(false);
        return SceneField::callbackTouchDown(node, group, multi, rx, ry);
    }
    return nullptr;
}

void SceneFieldTutorial::endControlClub() {
    SceneField::endControlClub();
    if ((mRunState & 1) == 0) return;
    // The test began with club 3, so ending on another club passes it. Otherwise the line is shown
    // again with mRunState unchanged, and the next tap runs step 42 of nextTutorial once more,
    // which selects club 3 and restarts the test.
    if (mCurPlayer != nullptr && mCurPlayer->club != 3)
        nextTutorial(EVENT_SUCCESS);
    else
        showSpeech(getLine(TextTables::getLanguage(), mStep));
}

void SceneFieldTutorial::callbackPopup(int kind, int event, int value, int extra1, int extra2) {
    // The wheel only shows what it could give: no prize mail, and its close opens no hole result.
    if (kind == Roulette::KIND) return;
    if (kind == GetItemPopup::KIND && event == POPUP_EVENT_CLOSE && mRewardPaid && mRunState == RUN_REWARD) {
        mSendMail = 0;
        // Goes to SceneBase directly, past SceneField's own handling of popups. nextTutorial comes
        // last, as it may show the next line or leave the scene.
        SceneBase::callbackPopup(kind, event, value, extra1, extra2);
        nextTutorial();
        return;
    }
    SceneField::callbackPopup(kind, event, value, extra1, extra2);
}
