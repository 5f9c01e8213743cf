/*
 * Turns engine touches into queued records while tracking finger slots, double taps and a
 * two-finger pinch. onTouch registers pinch fingers, finds a slot, checks for a double tap, passes
 * the event to push and finally measures the pinch. push asks the owner first and then writes to
 * the buffer that dispatch will swap out. Slots and pinch entries are separate records in which -1
 * means free, so a finger can be in one without the other.
 */
#include "screen/TouchQueue.h"

#include <cmath>

void TouchQueue::setPinch(bool on) {
    mPinch = on;
    // Fingers join a pinch on their down event, so those already touching must land again.
    clearPinch();
}

int TouchQueue::findSlot(int touchId) const {
    for (int i = 0; i < MAX_SLOTS; ++i)
        if (mSlotId[i] == touchId) return i;
    return -1;
}

int TouchQueue::findPinch(int touchId) const {
    for (int i = 0; i < 2; ++i)
        if (mPinchId[i] == touchId) return i;
    return -1;
}

bool TouchQueue::onTouch(int action, int touchId, float x, float y, int64_t nowMS) {
    if (touchId < 0) return false;
    const int slots = mMultiTouch ? MAX_SLOTS : 1;

    // Pinch registration comes first so that a finger without a slot can still pinch.
    int pinch = findPinch(touchId);
    if (action == DOWN) {
        // mActive does not yet count this finger, so a pinch can start with at most one other
        // finger holding a slot.
        if (mPinch && pinch < 0 && mPinchCount < 2 && mActive <= 1) {
            pinch = mPinchId[0] < 0 ? 0 : 1;
            mPinchId[pinch] = touchId;
            mPinchX[pinch] = x;
            mPinchY[pinch] = y;
            ++mPinchCount;
        }
    } else if (pinch >= 0) {
        mPinchX[pinch] = x;
        mPinchY[pinch] = y;
        if (action == UP) {
            releasePinchTouch(pinch);
            // Skips the measurement below, since the pair is broken.
            pinch = -1;
        }
    }

    bool taken = true;
    int slot = findSlot(touchId);
    // A repeated down from a finger that has a slot reuses it and is not counted twice.
    if (action == DOWN && slot < 0) {
        for (int i = 0; i < slots; ++i) {
            if (mSlotId[i] < 0) {
                slot = i;
                break;
            }
        }
        if (slot >= 0) {
            mSlotId[slot] = touchId;
            ++mActive;
        }
    }
    if (action == DOWN && slot < 0) {
        // No slot for it (one finger at a time), but a pinch measures from where it landed.
        taken = false;
    } else if (action == DOWN) {
        mSlotX[slot] = x;
        mSlotY[slot] = y;
        bool queue = true;
        // The count already includes this finger, so 1 means it is alone.
        if (mDoubleTap && mActive == 1) {
            mTapDuration = 0;
            // Zero means no earlier down. After a down at 1000 ms, one at 1499 is a double tap and
            // one at 1500 is not.
            if (mLastDownMS > 0 && nowMS - mLastDownMS <= DOUBLE_TAP_MS) {
                if (mOwner != nullptr && mOwner->onRawTouch(DOUBLE_TAP, 0, x, y)) {
                    // Once the owner takes the double tap, its down is not queued and the next tap
                    // starts a new pair.
                    clearDoubleTapTimes();
                    mDBTouchDown = false;
                    mDBTouchUp = false;
                    queue = false;
                } else {
                    mDBTouchDown = true;
                }
            }
            if (queue) mLastDownMS = nowMS;
        }
        if (queue) push(DOWN, slot, x, y);
    } else if (slot >= 0) {
        mSlotX[slot] = x;
        mSlotY[slot] = y;
        push(action, slot, x, y);
        if (action == UP) {
            if (mDoubleTap) {
                if (mActive <= 1) mTapDuration = nowMS - mLastDownMS;
                if (mDBTouchDown) {
                    mDBTouchDown = false;
                    mDBTouchUp = true;
                }
            }
            mSlotId[slot] = -1;
            if (mActive > 0) --mActive;
        }
    } else {
        taken = false;
    }

    if (pinch >= 0 && isOnPinch()) {
        const float dx = mPinchX[1] - mPinchX[0];
        const float dy = mPinchY[1] - mPinchY[0];
        const float d = std::sqrt(dx * dx + dy * dy);
        // The first measurement only fixes the centre and the starting distance. Later ones add
        // the shrinkage: going from 200 to 150 adds 50, and spreading subtracts.
        if (mPinchLast != 0.f) {
            mPinchChange += mPinchLast - d;
        } else {
            mPinchCX = (mPinchX[0] + mPinchX[1]) / 2.f;
            mPinchCY = (mPinchY[0] + mPinchY[1]) / 2.f;
        }
        mPinchLast = d;
    }
    return taken;
}

void TouchQueue::push(int action, int touch, float x, float y) {
    if (mOwner != nullptr && mOwner->onRawTouch(action, touch, x, y)) return;
    int& n = mCount[mBuffer];
    // A full buffer keeps its earliest records; later ones are only counted.
    if (n >= CAPACITY) {
        ++mDropped;
        return;
    }
    TOUCH_DATA& r = mQueue[mBuffer][n++];
    r.action = action;
    r.touch = touch;
    r.x = x;
    r.y = y;
    r.reserved = 0;
}

void TouchQueue::reset(bool release) {
    // Emptied first so the release records have room, and those must be queued before the slots
    // lose their ids and positions. During a dispatch this affects only the buffer being filled;
    // the running batch continues.
    mCount[mBuffer] = 0;
    if (release) {
        for (int i = 0; i < MAX_SLOTS; ++i)
            if (mSlotId[i] >= 0) push(UP, i, mSlotX[i], mSlotY[i]);
    }
    for (int i = 0; i < MAX_SLOTS; ++i) mSlotId[i] = -1;
    mActive = 0;
    clearPinch();
    clearDoubleTapTimes();
}

void TouchQueue::clearPinch() {
    mPinchId[0] = mPinchId[1] = -1;
    mPinchCount = 0;
    mPinchLast = 0.f;
    mPinchChange = 0.f;
    mPinchCX = mPinchCY = 0.f;
}

void TouchQueue::releasePinchTouch(int index) {
    if (index < 0 || index > 1 || mPinchId[index] < 0) return;
    mPinchId[index] = -1;
    if (mPinchCount > 0) --mPinchCount;
    // The other finger stays registered. Forgetting the distance lets a new partner start afresh
    // instead of adding a jump.
    mPinchLast = 0.f;
    mPinchChange = 0.f;
}

float TouchQueue::takePinchDistance() {
    const float change = mPinchChange;
    mPinchChange = 0.f;
    return change;
}

void TouchQueue::clearDoubleTapTimes() {
    mLastDownMS = 0;
    mTapDuration = 0;
}
