/*
 * Builds and updates a card that shows one mission either locked or open. createSprite makes the
 * child sprites once; setMission can be called again to point the card at another slot, so it also
 * undoes what earlier animations left behind. Unlocking takes two steps: actUnLock starts the
 * animation, and isFinishUnLock, polled afterwards, writes the new state to the mission once the
 * lock has shrunk. The animations share TAG_ANI, which is how they are stopped and tested for
 * their end.
 */
#include "front/mission/SpriteMissionInfo.h"

#include "data/GameData.h"
#include "data/Item.h"
#include "data/Mission.h"
#include "data/MissionData.h"
#include "engine/action/Actions.h"
#include "engine/scene/SpriteFrameCache.h"
#include "sprite/ActionFade.h"
#include "sprite/DataSprites.h"
#include "sprite/GraySprite.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

namespace {
const char* const kFrame = "popup_mission_frame.png";
constexpr float kLockScale = 0.65f;
}  // namespace

SpriteMissionInfo* SpriteMissionInfo::createSprite(eng::Node* parent, float x, float y, bool visible,
                                                   bool uiPos) {
    // The frame is looked up before anything is allocated, so this early return has nothing to
    // free. If the init below fails, release() drops the reference that new gave.
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame);
    if (frame == nullptr) return nullptr;
    auto* card = new SpriteMissionInfo();
    if (!card->initWithSpriteFrame(frame)) {
        card->release();
        return nullptr;
    }
    card->autorelease();
    if (uiPos) SpriteManager::getUIPosition(x, y);
    card->setPosition(x, y);
    card->setVisible(visible);
    if (parent != nullptr) SpriteManager::addChild(parent, card, 0);
    card->createSprites();
    return card;
}

void SpriteMissionInfo::createSprites() {
    mContent = SpriteManager::createEgNode(this, 196.f, 55.f, 376.f, 116.f, false);
    const char* starFrames[2] = {"popup_mission_star0.png", "popup_mission_star1.png"};
    // The stars sit at x 146, 182 and 218. They are children of mContent, so hiding that node on a
    // locked card hides them too.
    for (int i = 0; i < 3; ++i)
        mStars[i] = SpriteManager::createTiledSprite(
            mContent, starFrames, 2, 146.f + 36.f * static_cast<float>(i), 29.f, true, false, 0, 0);
    mTitle = SpriteManager::createTextSprite(this, "", 175.f, 90.f, 360.f, 35.f, 24.f, 0xFFFFFFFFu, 1, false,
                                             false);
    if (mTitle != nullptr) mTitle->setScaleX(0.8f);
    mDesc = SpriteManager::createTextSprite(this, "", 180.f, 58.f, 250.f, 30.f, 18.f, 0xFF000000u, 1, false,
                                            false);
    if (mDesc != nullptr) mDesc->setScaleX(0.8f);
    mGrayFrame = SpriteManager::createGraySprite(this, kFrame, 196.f, 55.f, true, false);
    mReward = SpriteManager::createEgNode(this, 344.f, 46.f, 55.f, 55.f, true);
    mRewardDone = SpriteManager::createEgSprite(this, "popup_mission_rwrd_done.png", 342.f, 58.f, false);
    mLevelPlate =
        SpriteManager::createGraySprite(this, "popup_mission_level_bg.png", 40.f, 59.f, false, true);
    // The number is a child of the plate: it shares the 0.75 scale, and it stays null when the
    // plate could not be made.
    if (mLevelPlate != nullptr) {
        mLevelPlate->setScale(0.75f);
        mLevelNumber =
            SpriteManager::createNumberSprite(mLevelPlate, SpriteManager::getNumData(4), 46.f, 31.f, 70.f,
                                              24.f, 3, 1, 0xFFFFFFFFu, 41, true, 0, false, false, 0, -1);
    }
    mNewIcon = SpriteManager::createEgSprite(this, "icon_new1.png", 30.f, 100.f, false);
    if (mNewIcon != nullptr) mNewIcon->setRotation(-45.f);
    mLock = SpriteManager::createEgSprite(this, "icon_lock3.png", 196.f, 58.f, false);
    if (mLock != nullptr) mLock->setScale(kLockScale);
}

bool SpriteMissionInfo::setMission(int course, int slot, GameData* gameData) {
    if (MissionData::getMissionType(course, slot) < 0 || gameData == nullptr) return false;
    mMission = gameData->getMission(course, slot);
    mCourse = course;
    mSlot = slot;
    if (mLevelNumber != nullptr) mLevelNumber->setNumber(slot + 1);
    if (mNewIcon != nullptr) {
        // A pulse from the previous mission may have stopped at some size between 1 and 1.2, so
        // the scale is reset as well.
        SpriteAnimater::stopAction(mNewIcon, TAG_ANI);
        mNewIcon->setScale(1.f);
    }
    // A slot that has a mission type but no Mission in the profile is accepted and drawn as
    // locked, with mMission left null.
    const bool open = mMission != nullptr && mMission->isState(Mission::STATE_OPEN);
    if (open) {
        setMissionOpen(false);
        if (mGrayFrame != nullptr) mGrayFrame->setVisible(false);
        if (mLock != nullptr) mLock->setVisible(false);
        if (mLevelPlate != nullptr) SpriteManager::setGray(mLevelPlate, false);
    } else {
        if (mGrayFrame != nullptr) {
            // An earlier unlock fades this cover, so a card reused for a locked slot needs the
            // fade stopped and full alpha restored.
            SpriteAnimater::stopAction(mGrayFrame, TAG_ANI);
            SpriteManager::setSpriteAlpha(mGrayFrame, 255, false);
            mGrayFrame->setVisible(true);
        }
        if (mNewIcon != nullptr) mNewIcon->setVisible(false);
        if (mContent != nullptr) mContent->setVisible(false);
        if (mTitle != nullptr) mTitle->setVisible(false);
        if (mDesc != nullptr) mDesc->setVisible(false);
        if (mRewardDone != nullptr) mRewardDone->setVisible(false);
        if (mLock != nullptr) {
            // actUnLock shrinks the lock to 0; without the reset it would be visible but have no
            // size.
            SpriteAnimater::stopAction(mLock, TAG_ANI);
            mLock->setScale(kLockScale);
            mLock->setVisible(true);
        }
        if (mLevelPlate != nullptr) SpriteManager::setGray(mLevelPlate, true);
    }
    // The reward is drawn for locked missions too. Without a record the reward node keeps what it
    // had.
    const MISSION_DATA_* record = MissionData::getMISSION_DATA(course, slot);
    if (record != nullptr)
        DataSprites::createRWDItemSprite(record->rwdKind, record->rwdID, MissionData::getRWDValue(record),
                                         mReward);
    // Forgets an earlier unlock, or isFinishUnLock would report it as done for the new mission.
    mUnlockStep = UNLOCK_IDLE;
    return true;
}

// Leaves the lock, the gray cover and the level plate alone: setMission switches them at once,
// while the unlock path changes them as it runs. `animate` affects the new icon alone; the stars
// are set without motion.
void SpriteMissionInfo::setMissionOpen(bool animate) {
    SpriteManager::changeText(mTitle, MissionData::getTitle(mCourse, mSlot));
    SpriteManager::changeText(mDesc, MissionData::getContents(mCourse, mSlot));
    if (mTitle != nullptr) mTitle->setVisible(true);
    if (mDesc != nullptr) mDesc->setVisible(true);
    setStar(mMission != nullptr ? mMission->getStar() : 0, false);
    if (mMission != nullptr && mMission->isState(Mission::STATE_NEW | Mission::STATE_OPEN))
        actNew(animate);
    else if (mNewIcon != nullptr)
        mNewIcon->setVisible(false);
    if (mContent != nullptr) mContent->setVisible(true);
}

void SpriteMissionInfo::setStar(int count, bool animate) {
    for (int i = 0; i < 3; ++i) {
        JSprite* s = mStars[i];
        if (s == nullptr) continue;
        const bool lit = i < count;
        SpriteManager::setTileIndex(s, lit ? 1 : 0);
        if (animate && lit) {
            s->setScale(0.f);
            // Star i waits 0.2 * i seconds and then needs 0.4 seconds to overshoot and settle.
            // With three lit stars the last starts at 0.4 and ends at 0.8 seconds.
            auto* seq = eng::Sequence::create(
                eng::DelayTime::create(0.2f * static_cast<float>(i)), eng::ScaleTo::create(0.2f, 1.5f),
                eng::ScaleTo::create(0.1f, 0.8f), eng::ScaleTo::create(0.1f, 1.f));
            SpriteAnimater::runAction(s, seq, TAG_ANI);
        }
    }
    // An animated call leaves the reward mark as it was; a later call without animation brings it
    // up to date.
    if (!animate && mRewardDone != nullptr) mRewardDone->setVisible(count > 0);
}

void SpriteMissionInfo::actNew(bool popIn) {
    if (mNewIcon == nullptr) return;
    mNewIcon->setVisible(true);
    auto* beat = eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.2f, 1.f));
    // A beat lasts 0.4 seconds, so 1000 beats end after about 400 seconds. From then on isActNew
    // returns false although the icon is still visible.
    eng::FiniteTimeAction* pulse = eng::Repeat::create(beat, 1000);
    if (popIn) {
        mNewIcon->setScale(0.f);
        pulse = eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.f), pulse);
    } else {
        mNewIcon->setScale(1.f);
    }
    SpriteAnimater::runAction(mNewIcon, pulse, TAG_ANI);
}

bool SpriteMissionInfo::isActNew() const {
    return mNewIcon != nullptr && !SpriteAnimater::isFinishAction(mNewIcon, TAG_ANI);
}

// Stays true while the unlock animation runs, because the lock is hidden only when isFinishUnLock
// sees it end.
bool SpriteMissionInfo::isLockMission() const {
    return mLock != nullptr && mLock->isVisible();
}

// Starts the unlock but leaves the mission's state unchanged. The caller has to keep polling
// isFinishUnLock, which stores the new state and removes the lock.
bool SpriteMissionInfo::actUnLock() {
    if (mMission == nullptr || mMission->getState() != Mission::STATE_NEW_OPEN) return false;
    if (mLock != nullptr) SpriteAnimater::runAction(mLock, eng::ScaleTo::create(0.5f, 0.f), TAG_ANI);
    setMissionOpen(false);
    if (mGrayFrame != nullptr) SpriteAnimater::runAction(mGrayFrame, ActionFade::create(1.f, true), TAG_ANI);
    mUnlockStep = UNLOCK_RUNNING;
    return true;
}

bool SpriteMissionInfo::isFinishUnLock() {
    // Waits for the lock's shrinking alone, not for the fade of the gray cover. The step moves on
    // to UNLOCK_DONE, so this block runs once per unlock, and later calls just return true until
    // setMission resets the step.
    if (mUnlockStep == UNLOCK_RUNNING && SpriteAnimater::isFinishAction(mLock, TAG_ANI)) {
        if (mMission != nullptr) mMission->setState(Mission::STATE_NEW | Mission::STATE_OPEN);
        actNew(true);
        if (mLock != nullptr) mLock->setVisible(false);
        if (mLevelPlate != nullptr) SpriteManager::setGray(mLevelPlate, false);
        mUnlockStep = UNLOCK_DONE;
    }
    return mUnlockStep == UNLOCK_DONE;
}
