#pragma once

#include <vector>

#include "sprite/CallbackSpriteTouch.h"

struct TOUCH_DATA;

// One registration: the node (borrowed; it must not outlive its registration) and the owner's value.
struct TOUCH_SPRITE_DATA_ {
    eng::Node* node;
    int group;
};

// The per-owner registry of touchable nodes. Later registrations have priority. A finger that
// goes down on a registered node captures that registration until it is lifted; the capture
// follows its registration when the registry changes, and ends when it is removed. Points are
// design points of the scene. Frame thread only.
class SpriteTouchManager {
  public:
    static constexpr int TOUCH_MAX = 3;

    SpriteTouchManager();
    SpriteTouchManager(CallbackSpriteTouch* callback, bool singleTouch);
    ~SpriteTouchManager();
    SpriteTouchManager(const SpriteTouchManager&) = delete;
    SpriteTouchManager& operator=(const SpriteTouchManager&) = delete;

    void setCallback(CallbackSpriteTouch* callback, bool singleTouch);

    // index < 0 appends (highest priority); otherwise inserts at index, which must not exceed the
    // number of registrations (a larger index registers nothing). False when nothing was registered.
    bool addSprite(eng::Node* node, int group, int index = -1);
    // Takes ownership of `record` when it is registered (deleted otherwise); null does nothing.
    bool addSpriteTouchData(TOUCH_SPRITE_DATA_* record, int index = -1);
    // Moves the node's newest registration to index; an unregistered node is registered (group 0).
    void reOrderSprite(eng::Node* node, int index);
    void removeSprite(eng::Node* node);
    // Group 0 removes the group-0 registrations; any other value removes those whose group has
    // all of its bits.
    void removeSprites(int group);
    void clearSprites();
    void initTouchs();

    // phase 0 down, 1 move, 2 up. True when the finger holds an accepted capture afterwards.
    bool onTouchEvent(int phase, int finger, float x, float y);
    bool onTouchEvent(const TOUCH_DATA& touch);

    eng::Node* getTouchSprite(int finger) const;
    // Hit test from the newest registration down; null and index -1 when nothing is hit.
    eng::Node* getTouchSprite(float x, float y, int& index, int& group) const;
    static void getTouchRate(eng::Node* node, float x, float y, float& rateX, float& rateY);
    int getCntMultiTouch(eng::Node* node) const;

    int getSpriteCount() const { return static_cast<int>(mSprites.size()); }
    const TOUCH_SPRITE_DATA_* getSpriteData(int index) const;

    // Fling of one scrolled list at a time (velocity in points per update).
    static void setFastScrollTouchDown(eng::Node* node, float min, float max, bool vertical, float x,
                                       float y);
    static void setFastScrollTouchMove(float x, float y);
    static void startFastScrolling();
    // Moves the node one step; with `clamp` a crossed bound is where it stops. True while active.
    static bool actFastScrolling(float dt, bool clamp);
    static bool isFastScrolling();
    static void stopFastScrolling();
    static float getFastScrollVelocity();

  private:
    struct Slot {
        int index = -1;
        bool active = false;
    };

    void insertAt(TOUCH_SPRITE_DATA_* record, int index);
    void eraseAt(int index);
    int findNewest(eng::Node* node) const;

    CallbackSpriteTouch* mCallback = nullptr;
    bool mSingleTouch = false;
    std::vector<TOUCH_SPRITE_DATA_*> mSprites;  // owned records
    Slot mTouches[TOUCH_MAX];
};
