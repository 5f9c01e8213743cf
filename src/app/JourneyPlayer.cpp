/*
 * Picks the next touch from what the scene shows, a frame at a time. update tries in order the
 * tutorial player, the round player, a pending lift and a running swipe; only then do title or map
 * choose a new press. tapAt puts the finger down and later updates move or lift it. mIdle holds
 * back the next press after a lift, while mStepFrames ends a visit that makes no progress.
 */
#include "app/JourneyPlayer.h"

#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "field/modes/FingerTouch.h"
#include "front/GetItemPopup.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/mail/AttendancePopup.h"
#include "front/title/SceneLogo.h"
#include "front/worldmap/SceneWorldMap.h"
#include "scene/SceneBase.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/SpriteManager.h"

namespace {

// The engine's id of the finger: none of the window's mouse fingers, nor the round's autoplay.
constexpr int kFingerId = 31;
// Frames a screen is looked at before its button is pressed (its opening has played).
constexpr long long kReadFrames = 40;
// Ten moves of 20 points carry the finger 200 points in all.
constexpr float kSwipeStep = 20.f;  // points per move of a swipe
constexpr int kSwipeMoves = 10;

using FingerTouch::isShown;

}  // namespace

JourneyPlayer::JourneyPlayer(const Options& options)
    : mOptions(options), mRound(options.round, options.random) {}

JourneyPlayer::Profile JourneyPlayer::readProfile() {
    Profile p;
    // Without game data the zeros are returned with known false, so they can be told from a real
    // empty profile.
    if (GameData* g = SceneBase::sGameData) {
        p.coins = g->getCoins();
        p.dias = g->getDias();
        p.tickets = g->getTickets();
        p.exp = g->getExp();
        p.level = g->getLevel();
        p.known = true;
    }
    return p;
}

void JourneyPlayer::stop(const std::string& reason, bool complete) {
    // The first ending wins: a later call, abandon included, changes neither the reason nor the
    // profile.
    if (mFinished) return;
    // Lifts a finger still on the screen, so the engine is not left with an open touch.
    if (mDown) deliver(2, mX, mY);
    mDown = false;
    mFinished = true;
    mComplete = complete;
    mStopReason = reason;
    mAfter = readProfile();
    mPhase = PHASE_DONE;
}

void JourneyPlayer::update(SceneBase* scene) {
    if (mFinished) return;
    ++mFrames;
    const int id = scene != nullptr ? scene->getSceneID() : -1;
    // A null scene counts as -1 and is not recorded, so a gap between two frames of the same scene
    // adds no second entry.
    if (id != mLastScene && id >= 0) {
        mScenes.push_back(id);
        mLastScene = id;
        mStepFrames = 0;
    }
    // The tutorial is played through to the world map by its own player.
    if (id == SceneManager::SCENE_TUTORIAL || (mTutorialSeen && !mTutorial.isFinished())) {
        // Once set, this keeps the frames going to mTutorial after the scene has changed, until it
        // reports that it is finished.
        mTutorialSeen = true;
        mTutorial.update(scene);
        if (!mTutorial.isFinished()) return;
        if (!mTutorial.isComplete()) {
            stop("the tutorial: " + mTutorial.stopReason(), false);
            return;
        }
        // Neither counter ran during the tutorial; from zero, the next press waits its quiet
        // frames and the step gets its full limit.
        mIdle = 0;
        mStepFrames = 0;
    }
    if (mPhase == PHASE_ROUND) {
        // The step limit below is not reached during the round; mRound alone decides when it ends.
        mRound.update(scene);
        if (mRound.isFinished()) {
            if (!mRound.isComplete()) {
                stop("the round: " + mRound.stopReason(), false);
                return;
            }
            mPhase = PHASE_BACK;
            mStepFrames = 0;
        }
        return;
    }
    // A tap lifts the frame after it went down.
    if (mDown && mDragMoves == 0) {
        deliver(2, mX, mY);
        mDown = false;
        mIdle = 0;
        return;
    }
    // Comes before the counters, so the frames of a swipe count neither as idle nor towards the
    // limit.
    if (actDrag()) return;
    ++mIdle;
    // Presses and scene changes reset this count. With the default limit of 3600, the 3601st
    // counted frame without either ends the visit.
    if (++mStepFrames > mOptions.stepFrameLimit) {
        stop("stuck in scene " + std::to_string(id) + " (state " +
                 std::to_string(scene != nullptr ? scene->getState() : -1) + ")",
             false);
        return;
    }
    if (scene == nullptr) return;
    if (id == SceneManager::SCENE_FIELD || id == SceneManager::SCENE_FIELD_AI) {
        mPhase = PHASE_ROUND;
        mRound.update(scene);
        return;
    }
    if (id == SceneManager::SCENE_LOGO) {
        title(scene);
    } else if (id == SceneManager::SCENE_WORLDMAP) {
        map(scene);
    }
}

// The order matters: a message ends the visit with its text, the language popup goes before the
// buttons, and the free tap comes last, when neither button is shown.
void JourneyPlayer::title(SceneBase* scene) {
    auto* logo = dynamic_cast<SceneLogo*>(scene);
    if (logo == nullptr || mIdle < kReadFrames || scene->getElapsedTime() < 1.2) return;
    Popup* popup = PopupManager::mPopup;
    if (popup != nullptr && popup->isOpenPopup()) {
        stop("the title shows the message: " + std::string(popup->getText()), false);
        return;
    }
    if (logo->isOpenLangPop()) {
        tap(logo->getLangPopOK());
        return;
    }
    if (isShown(logo->getStartButton())) {
        tap(logo->getStartButton());
        return;
    }
    if (isShown(logo->getLoginButton())) {
        tap(logo->getLoginButton());
        return;
    }
    if (logo->isState(SceneLogo::STATE_TOUCH_START) && !logo->isGoMain())
        tapAt(SceneData::CAMERA_W / 2, SceneData::CAMERA_H / 2 + 60.f);
}

// Works down from what covers the map to the map itself, and each branch returns, so one call
// starts at most one press.
void JourneyPlayer::map(SceneBase* scene) {
    auto* map = dynamic_cast<SceneWorldMap*>(scene);
    if (map == nullptr) return;
    // Read before the first press on the map; known then keeps the return from the round from
    // overwriting it.
    if (!mBefore.known) mBefore = readProfile();
    if (mIdle < kReadFrames || !map->isApplyIOEvent() || map->isTicketFlying()) return;
    if (isShown(map->getFirstPlay())) {
        tapAt(SceneData::CAMERA_W / 2, SceneData::CAMERA_H / 2);
        return;
    }
    // The day's attendance card closes once its stamp has landed, then the get-item popup its
    // close opens; the map waits under both.
    auto* card = static_cast<AttendancePopup*>(PopupManager::mAttendancePopup);
    if (card != nullptr && card->isOpenPopup(nullptr)) {
        // An open card that is not ready yet still returns below, so nothing behind it is pressed.
        if (card->isActivePopup() && card->isStamped()) tap(card->getCloseButton());
        return;
    }
    GetItemPopup* gift = PopupManager::mPopGetItem;
    if (gift != nullptr && gift->isOpenPopup(nullptr)) {
        if (gift->isActivePopup()) tap(gift->getCloseButton());
        return;
    }
    // The map is at rest only when the world's x equals its page's x exactly; halfway through a
    // page turn nothing is pressed.
    const bool idle =
        map->isState(SceneWorldMap::STATE_PLACE_GOLFER) && map->getSubState() == 1 &&
        !map->isProgressAnimation() && !map->isScrolling() &&
        SpriteManager::getSpritePosX(map->getWorld()) == SceneWorldMap::getPageX(map->getCurPage());
    if (!idle) return;
    if (mPhase == PHASE_BACK) {
        // Settled for a moment: a tutorial the map opens when idle would have shown by now.
        if (mIdle < 2 * kReadFrames) return;
        stop("", true);
        return;
    }
    // No step here closes any other popup, so the visit ends at once instead of running into the
    // step limit.
    if (PopupManager::isOpenAnyPopup()) {
        stop("the world map shows a popup", false);
        return;
    }
    if (map->isOpenPopMission()) {
        if (map->isOpenItemSel()) tap(map->getStartButton());
        return;
    }
    if (map->isLockField(0)) {
        // The first field opens with the tutorial: its page first.
        if (map->getCurPage() != 0) {
            tapAt(SceneData::CAMERA_W / 2, SceneData::CAMERA_H / 2);  // down; the swipe follows
            // A move count above zero stops the next update from lifting the finger as a tap;
            // actDrag takes over instead.
            mDragMoves = kSwipeMoves;
            mDragStep = kSwipeStep;
            return;
        }
        tapAt(SceneData::CAMERA_W / 2, SceneData::CAMERA_H / 2 - 100.f);
        return;
    }
    if (map->getCurPage() != 1) {
        tapAt(SceneData::CAMERA_W / 2, SceneData::CAMERA_H / 2);
        mDragMoves = kSwipeMoves;
        // Page 1 is the goal: from page 0 the finger moves 200 points towards smaller x, from page
        // 2 as far the other way. The page is read again after each swipe.
        mDragStep = map->getCurPage() < 1 ? -kSwipeStep : kSwipeStep;
        return;
    }
    eng::Node* stroke = map->getStrokeButton();
    if (isShown(stroke) && SpriteManager::getSpritePosY(stroke) == 0.f) tap(stroke);
}

bool JourneyPlayer::actDrag() {
    if (mDragMoves <= 0 || !mDown) return false;
    mX += mDragStep;
    deliver(1, mX, mY);
    // The tenth move and the lift go out in the same frame.
    if (--mDragMoves == 0) {
        deliver(2, mX, mY);
        mDown = false;
        mIdle = 0;
    }
    return true;
}

bool JourneyPlayer::tap(eng::Node* node) {
    // A refused tap leaves mIdle alone, so the caller tries again on the next frame.
    if (!isShown(node)) return false;
    float x = 0.f, y = 0.f;
    SpriteManager::getSpriteAbsCentre(node, x, y);
    return tapAt(x, y);
}

bool JourneyPlayer::tapAt(float x, float y) {
    if (mDown || eng::Director::getInstance() == nullptr) return false;
    mX = x;
    mY = y;
    deliver(0, x, y);
    mDown = true;
    // A press counts as progress and restarts the step limit.
    mStepFrames = 0;
    return true;
}

// Phase 0 is down, 1 a move and 2 the lift. Only touches that FingerTouch reports as delivered are
// counted.
void JourneyPlayer::deliver(int phase, float x, float y) {
    if (FingerTouch::deliver(phase, kFingerId, x, y)) ++mTouchEvents;
}
