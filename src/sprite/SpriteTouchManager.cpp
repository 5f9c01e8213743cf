/*
 * Keeps an ordered list of touchable nodes and, for each finger, a slot holding the index of the
 * entry that finger captured. A down event searches the list from its end to its start, fills the
 * slot and asks the callback whether to keep the capture; moves and ups then follow the slot,
 * wherever the finger is. Because slots store indices, code that inserts, erases or moves list
 * entries must shift the slots too. The fast scroll functions use separate file-wide state: touch
 * down, touch moves, start, then one act call per step until it returns false.
 */
#include "sprite/SpriteTouchManager.h"

#include <cmath>

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "screen/SceneData.h"
#include "screen/TouchQueue.h"
#include "sprite/SpriteManager.h"

namespace {
struct FastScroll {
    eng::Node* node = nullptr;
    float min = 0.f;
    float max = 0.f;
    bool vertical = false;
    bool active = false;
    // Index of the newest sample, 0 to 2, not the number of samples held.
    int count = 0;
    float samples[3] = {0.f, 0.f, 0.f};
    float velocity = 0.f;
};
// Shared by all managers, so a touch down passed from any of them replaces the current scroll. The
// node is not owned and must outlive the scroll.
FastScroll sScroll;
}  // namespace

SpriteTouchManager::SpriteTouchManager() = default;

SpriteTouchManager::SpriteTouchManager(CallbackSpriteTouch* callback, bool singleTouch)
    : mCallback(callback), mSingleTouch(singleTouch) {}

SpriteTouchManager::~SpriteTouchManager() {
    clearSprites();
}

void SpriteTouchManager::setCallback(CallbackSpriteTouch* callback, bool singleTouch) {
    mCallback = callback;
    mSingleTouch = singleTouch;
}

// Expects an index from 0 to the list size. Entries at or after it move up, so with an insert at 2
// a finger on 2 goes to 3 and stays on its own record.
void SpriteTouchManager::insertAt(TOUCH_SPRITE_DATA_* record, int index) {
    mSprites.insert(mSprites.begin() + index, record);
    for (Slot& s : mTouches) {
        if (s.index >= index) ++s.index;
    }
}

// Deletes the record but not the node. Fingers holding it are freed, which is how onTouchEvent
// notices that a callback removed the entry.
void SpriteTouchManager::eraseAt(int index) {
    delete mSprites[index];
    mSprites.erase(mSprites.begin() + index);
    for (Slot& s : mTouches) {
        if (s.index == index) {
            s = Slot();
        } else if (s.index > index) {
            --s.index;
        }
    }
}

// A node can be registered more than once; this returns its highest index, the one a touch search
// meets first.
int SpriteTouchManager::findNewest(eng::Node* node) const {
    for (int i = static_cast<int>(mSprites.size()) - 1; i >= 0; --i) {
        if (mSprites[i]->node == node) return i;
    }
    return -1;
}

bool SpriteTouchManager::addSprite(eng::Node* node, int group, int index) {
    return addSpriteTouchData(new TOUCH_SPRITE_DATA_{node, group}, index);
}

// Takes ownership even on failure: an index past the end deletes the record, so the caller must
// not use it afterwards. A negative index appends.
bool SpriteTouchManager::addSpriteTouchData(TOUCH_SPRITE_DATA_* record, int index) {
    if (!record) return false;
    int count = static_cast<int>(mSprites.size());
    if (index > count) {
        delete record;
        return false;
    }
    insertAt(record, index < 0 ? count : index);
    return true;
}

// A node not yet registered is added with group 0, and then an index past the end is refused. For
// a registered node such an index means the last place.
void SpriteTouchManager::reOrderSprite(eng::Node* node, int index) {
    int from = findNewest(node);
    if (from < 0) {
        addSprite(node, 0, index);
        return;
    }
    int count = static_cast<int>(mSprites.size());
    int to = (index < 0 || index >= count) ? count - 1 : index;
    if (to == from) return;
    TOUCH_SPRITE_DATA_* record = mSprites[from];
    mSprites.erase(mSprites.begin() + from);
    mSprites.insert(mSprites.begin() + to, record);
    // Moving entry 1 to 3 sends a finger on 1 to 3, on 2 to 1 and on 3 to 2; fingers on 0 or 4
    // stay.
    for (Slot& s : mTouches) {
        if (s.index < 0) continue;
        if (s.index == from) {
            s.index = to;
        } else if (from < to && s.index > from && s.index <= to) {
            --s.index;
        } else if (to < from && s.index >= to && s.index < from) {
            ++s.index;
        }
    }
}

void SpriteTouchManager::removeSprite(eng::Node* node) {
    int i = findNewest(node);
    if (i >= 0) eraseAt(i);
}

void SpriteTouchManager::removeSprites(int group) {
    // Runs backwards so that erasing does not shift entries still to be checked.
    for (int i = static_cast<int>(mSprites.size()) - 1; i >= 0; --i) {
        int g = mSprites[i]->group;
        // Group 0 matches only 0. Other values act as bit masks that must be fully present: 2
        // removes groups 2, 3 and 6, while 3 removes 3 and 7 but not 2.
        bool match = (g == group) || (group != 0 && (g & group) == group);
        if (match) eraseAt(i);
    }
}

void SpriteTouchManager::clearSprites() {
    for (TOUCH_SPRITE_DATA_* r : mSprites) delete r;
    mSprites.clear();
    initTouchs();
}

void SpriteTouchManager::initTouchs() {
    for (Slot& s : mTouches) s = Slot();
}

const TOUCH_SPRITE_DATA_* SpriteTouchManager::getSpriteData(int index) const {
    if (index < 0 || index >= static_cast<int>(mSprites.size())) return nullptr;
    return mSprites[index];
}

bool SpriteTouchManager::onTouchEvent(const TOUCH_DATA& touch) {
    return onTouchEvent(touch.action, touch.touch, touch.x, touch.y);
}

// Phases 0, 1 and 2 are down, move and up. The result tells whether the finger still holds an
// active capture, so an up returns false.
bool SpriteTouchManager::onTouchEvent(int phase, int finger, float x, float y) {
    if (finger < 0 || finger >= TOUCH_MAX) return false;
    if (mSingleTouch && finger != 0) return false;
    Slot& slot = mTouches[finger];

    if (phase == 0) {
        if (x < 0 || x > SceneData::CAMERA_W || y < 0 || y > SceneData::CAMERA_H) return false;
        int index = -1, group = 0;
        eng::Node* node = getTouchSprite(x, y, index, group);
        if (!node) return false;
        slot = Slot();
        // Counted before this slot is filled, so a lone finger reports 0 here but 1 on move and
        // up.
        int multi = getCntMultiTouch(node);  // the other fingers on this node
        slot.index = index;
        slot.active = true;
        if (mCallback) {
            float rx, ry;
            getTouchRate(node, x, y, rx, ry);
            eng::Node* answer = mCallback->callbackTouchDown(node, group, multi, rx, ry);
            // The callback may have changed the registry; the slot follows its registration.
            if (slot.index < 0) return false;
            if (!answer) {
                // The index stays set, so the finger still counts in getCntMultiTouch, but its
                // moves and its up no longer reach the callback.
                slot.active = false;
            } else if (answer != node) {
                // Rewrites the registration itself, so later touches and other fingers on this
                // entry also get the new node.
                mSprites[slot.index]->node = answer;
            }
        }
        return slot.active;
    }

    if (slot.index < 0 || slot.index >= static_cast<int>(mSprites.size())) {
        slot = Slot();
        return false;
    }
    TOUCH_SPRITE_DATA_* reg = mSprites[slot.index];
    eng::Node* node = reg->node;

    if (phase == 1) {
        if (!slot.active) return false;
        // Hiding the node ends the capture for the rest of the gesture, even if it is shown again
        // before the up.
        if (!SpriteManager::isVisibleSprite(node)) {
            slot.active = false;
            return false;
        }
        if (mCallback) {
            float rx, ry;
            getTouchRate(node, x, y, rx, ry);
            eng::Node* answer =
                mCallback->callbackTouchMove(node, reg->group, getCntMultiTouch(node), rx, ry);
            if (slot.index < 0) return false;
            if (!answer) {
                slot.active = false;
            } else if (answer != node) {
                mSprites[slot.index]->node = answer;
            }
        }
        return slot.active;
    }

    if (phase == 2) {
        if (slot.active && mCallback && SpriteManager::isVisibleSprite(node)) {
            float rx, ry;
            getTouchRate(node, x, y, rx, ry);
            int multi = getCntMultiTouch(node);
            int index = slot.index;
            // Freed first so that a callback that clears or reorders the registry sees no capture.
            slot = Slot();
            eng::Node* answer = mCallback->callbackTouchUp(node, reg->group, multi, rx, ry);
            // The callback may have deleted reg, so the pointer is compared with the list before
            // it is written through. If the record moved to another index, the replacement node is
            // dropped.
            if (answer && answer != node && index < static_cast<int>(mSprites.size()) &&
                mSprites[index] == reg) {
                reg->node = answer;
            }
        }
        slot = Slot();
        return false;
    }
    return false;
}

eng::Node* SpriteTouchManager::getTouchSprite(int finger) const {
    if (finger < 0 || finger >= TOUCH_MAX) return nullptr;
    int i = mTouches[finger].index;
    if (i < 0 || i >= static_cast<int>(mSprites.size())) return nullptr;
    return mSprites[i]->node;
}

// A visible Layer matches at any point without a bounds test, so it hides every entry before it in
// the list. On a miss, group is left unchanged.
eng::Node* SpriteTouchManager::getTouchSprite(float x, float y, int& index, int& group) const {
    for (int i = static_cast<int>(mSprites.size()) - 1; i >= 0; --i) {
        eng::Node* node = mSprites[i]->node;
        if (!SpriteManager::isVisibleSprite(node)) continue;
        if (dynamic_cast<eng::Layer*>(node) || SpriteManager::contains(node, x, y, true)) {
            index = i;
            group = mSprites[i]->group;
            return node;
        }
    }
    index = -1;
    return nullptr;
}

// Gives the position as a fraction from the left and bottom edges: x 150 on a node with left 100
// and width 200 yields 0.25. A finger dragged outside gives values below 0 or above 1. Layers are
// measured against the camera size.
void SpriteTouchManager::getTouchRate(eng::Node* node, float x, float y, float& rateX, float& rateY) {
    rateX = rateY = 0.f;
    if (!node) return;
    if (dynamic_cast<eng::Layer*>(node)) {
        rateX = x / SceneData::CAMERA_W;
        rateY = y / SceneData::CAMERA_H;
        return;
    }
    float w = SpriteManager::getSpriteWidth(node);
    float h = SpriteManager::getSpriteHeight(node);
    // A box without width or height has no inside: every point reads as outside it.
    rateX = w > 0 ? (x - SpriteManager::getSpriteAbsLeft(node)) / w : -1.f;
    rateY = h > 0 ? (y - SpriteManager::getSpriteAbsBottom(node)) / h : -1.f;
}

// Compares nodes rather than indices, so fingers on different registrations of one node are
// counted together.
int SpriteTouchManager::getCntMultiTouch(eng::Node* node) const {
    int n = 0;
    for (const Slot& s : mTouches) {
        if (s.index >= 0 && s.index < static_cast<int>(mSprites.size()) && mSprites[s.index]->node == node)
            ++n;
    }
    return n;
}

void SpriteTouchManager::setFastScrollTouchDown(eng::Node* node, float min, float max, bool vertical, float x,
                                                float y) {
    sScroll = FastScroll();
    sScroll.node = node;
    sScroll.min = min;
    sScroll.max = max;
    sScroll.vertical = vertical;
    sScroll.samples[0] = vertical ? y : x;
}

// Keeps the last three positions along the axis: after 10, 20, 40 and 70 the samples are 20, 40
// and 70.
void SpriteTouchManager::setFastScrollTouchMove(float x, float y) {
    float v = sScroll.vertical ? y : x;
    if (sScroll.count < 2) {
        sScroll.samples[++sScroll.count] = v;
    } else {
        sScroll.samples[0] = sScroll.samples[1];
        sScroll.samples[1] = sScroll.samples[2];
        sScroll.samples[2] = v;
    }
}

void SpriteTouchManager::startFastScrolling() {
    // A quarter of the distance across the samples: 20 to 70 gives 12.5. Without any move both
    // ends are the same sample and the velocity is 0.
    sScroll.velocity = (sScroll.samples[sScroll.count] - sScroll.samples[0]) * 0.25f;
    sScroll.active = true;
}

// Moves the node by the full velocity on each call; dt affects only the slowdown. The call that
// ends the scroll already returns false.
bool SpriteTouchManager::actFastScrolling(float dt, bool clamp) {
    if (!sScroll.active) return false;
    if (!sScroll.node) {
        sScroll.active = false;
        return false;
    }
    float v = sScroll.velocity;
    if (sScroll.vertical) {
        SpriteManager::moveSprite(sScroll.node, 0.f, v);
    } else {
        SpriteManager::moveSprite(sScroll.node, v, 0.f);
    }
    float pos = sScroll.vertical ? SpriteManager::getSpritePosY(sScroll.node)
                                 : SpriteManager::getSpritePosX(sScroll.node);
    float bound = pos;
    // Tested after the move, so the node may have overshot: from 3 at velocity -5 with min 0 it
    // lands on -2, and only clamp puts it back on 0.
    if (pos <= sScroll.min) {
        sScroll.active = false;
        bound = sScroll.min;
    } else if (pos >= sScroll.max) {
        sScroll.active = false;
        bound = sScroll.max;
    }
    if (!sScroll.active) {
        if (clamp) {
            if (sScroll.vertical) {
                SpriteManager::setSpritePosY(sScroll.node, bound);
            } else {
                SpriteManager::setSpritePosX(sScroll.node, bound);
            }
        }
        return false;
    }
    // Slows towards zero from either direction: with dt 0.1, 12.5 becomes 9.5. A speed smaller
    // than the step ends the scroll, since subtracting would reverse it.
    float d = 30.f * dt;
    if (v < 0) d = -d;
    if (std::fabs(v) < std::fabs(d)) {
        sScroll.active = false;
    } else {
        sScroll.velocity = v - d;
    }
    return sScroll.active;
}

bool SpriteTouchManager::isFastScrolling() {
    return sScroll.active;
}

void SpriteTouchManager::stopFastScrolling() {
    sScroll.active = false;
}

// Stopping does not clear the velocity, so use isFastScrolling to learn whether the node is still
// moving.
float SpriteTouchManager::getFastScrollVelocity() {
    return sScroll.velocity;
}
