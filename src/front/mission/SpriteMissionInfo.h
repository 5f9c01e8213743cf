#pragma once

#include "engine/scene/Sprite.h"

class GameData;
class GraySprite;
class JSprite;
class Mission;
class NumberSprite;

// One mission card of a course: number, title, description, three stars, the reward, the lock and
// the animation that unlocks it. Positions are card points (the frame "popup_mission_frame.png",
// 393 x 110). The `Mission` is borrowed from the profile. Frame thread only.
class SpriteMissionInfo : public eng::Sprite {
  public:
    enum UnlockStep : int { UNLOCK_IDLE = 0, UNLOCK_RUNNING = 1, UNLOCK_DONE = 2 };
    static constexpr int TAG_ANI = 99;

    // Null when the card frame is missing. Attached to `parent` at z 0.
    static SpriteMissionInfo* createSprite(eng::Node* parent, float x, float y, bool visible, bool uiPos);

    // False, changing nothing, when the slot holds no mission.
    bool setMission(int course, int slot, GameData* gameData);
    void setMissionOpen(bool animate);
    void setStar(int count, bool animate);
    void actNew(bool popIn);
    bool isActNew() const;
    bool isLockMission() const;
    // False unless the mission is newly opened (state 1).
    bool actUnLock();
    bool isOnUnLock() const { return mUnlockStep == UNLOCK_RUNNING; }
    // Per frame: ends a running unlock once the lock has shrunk; true once unlocked.
    bool isFinishUnLock();

    int getCourse() const { return mCourse; }
    int getSlot() const { return mSlot; }
    Mission* getMission() const { return mMission; }
    // Inspection (tests).
    eng::Node* getContent() const { return mContent; }
    JSprite* getStarSprite(int i) const { return i >= 0 && i < 3 ? mStars[i] : nullptr; }
    eng::Node* getTitle() const { return mTitle; }
    eng::Node* getDesc() const { return mDesc; }
    eng::Node* getGrayFrame() const { return mGrayFrame; }
    eng::Node* getRewardNode() const { return mReward; }
    eng::Node* getRewardDone() const { return mRewardDone; }
    GraySprite* getLevelPlate() const { return mLevelPlate; }
    NumberSprite* getLevelNumber() const { return mLevelNumber; }
    eng::Node* getNewIcon() const { return mNewIcon; }
    eng::Node* getLockIcon() const { return mLock; }

  protected:
    SpriteMissionInfo() = default;

  private:
    void createSprites();

    eng::Node* mContent = nullptr;
    JSprite* mStars[3] = {};
    eng::Node* mTitle = nullptr;
    eng::Node* mDesc = nullptr;
    eng::Node* mGrayFrame = nullptr;
    eng::Node* mReward = nullptr;
    eng::Node* mRewardDone = nullptr;
    GraySprite* mLevelPlate = nullptr;
    NumberSprite* mLevelNumber = nullptr;
    eng::Node* mNewIcon = nullptr;
    eng::Node* mLock = nullptr;
    Mission* mMission = nullptr;
    int mCourse = -1;
    int mSlot = -1;
    int mUnlockStep = UNLOCK_IDLE;
};
