#pragma once

#include <cstdint>

// One touch as the scenes see it: action 0 down, 1 move, 2 up, 3 double tap; `touch` is the
// finger slot (0..2) or a synthetic touch identity (10, 11); x, y in design points.
struct TOUCH_DATA {
    int action = 0;
    int touch = 0;
    float x = 0.f;
    float y = 0.f;
    int reserved = 0;
};

// The touch pipeline of a scene: finger slots, double-tap and pinch detection, and a double
// buffer of fixed size filled by input and emptied once per frame. No allocation per event.
// Events past CAPACITY in one frame are dropped. Frame thread only.
class TouchQueue {
  public:
    static constexpr int CAPACITY = 50;
    static constexpr int MAX_SLOTS = 3;
    static constexpr int64_t DOUBLE_TAP_MS = 499;  // a second down at most this late is a double tap

    enum : int { DOWN = 0, MOVE = 1, UP = 2, DOUBLE_TAP = 3 };

    // The scene's raw hook, asked before an event is queued; true consumes the event.
    class Owner {
      public:
        virtual ~Owner() = default;
        virtual bool onRawTouch(int action, int touch, float x, float y) = 0;
    };

    explicit TouchQueue(Owner* owner) : mOwner(owner) {}

    void setMultiTouch(bool on) { mMultiTouch = on; }
    bool isMultiTouch() const { return mMultiTouch; }
    void setDoubleTap(bool on) { mDoubleTap = on; }
    bool isDoubleTap() const { return mDoubleTap; }
    // Switching pinch detection also clears the pinch record.
    void setPinch(bool on);
    bool isPinch() const { return mPinch; }

    // One engine touch event (`touchId` the engine's finger id, x, y in design points, `nowMS`
    // the wall clock in milliseconds). False when the event found no slot to take it.
    bool onTouch(int action, int touchId, float x, float y, int64_t nowMS);

    // Appends a record unless the owner's raw hook consumes it or the buffer is full.
    void push(int action, int touch, float x, float y);

    // Empties the queue; with `release`, first queues an up for every finger still down.
    // Clears the slots, the pinch record and the double-tap times.
    void reset(bool release);

    // Swaps the buffers and hands every record of the old one, in arrival order, to `sink`;
    // events queued meanwhile land in the other buffer. Then clears the double-tap-up flag.
    template <typename Sink>
    void dispatch(Sink&& sink) {
        if (mCount[mBuffer] == 0) return;
        const int old = mBuffer;
        mBuffer = 1 - mBuffer;
        mCount[mBuffer] = 0;
        const int n = mCount[old];
        for (int i = 0; i < n; ++i) {
            TOUCH_DATA record = mQueue[old][i];
            sink(record);
        }
        mCount[old] = 0;
        mDBTouchUp = false;
    }

    int getQueuedCount() const { return mCount[mBuffer]; }
    int getDroppedCount() const { return mDropped; }
    int getActiveCount() const { return mActive; }

    // Pinch.
    void clearPinch();
    void releasePinchTouch(int index);  // touchUPPinchZoom
    bool isOnPinch() const { return mPinch && mPinchCount == 2; }
    float takePinchDistance();  // accumulated change (> 0 while closing), then reset to 0
    float getPinchCenterX() const { return mPinchCX; }
    float getPinchCenterY() const { return mPinchCY; }

    // Double tap.
    void clearDoubleTapTimes();
    bool isDBTouchDown() const { return mDBTouchDown; }
    bool isDBTouchUp() const { return mDBTouchUp; }
    int64_t getTapDuration() const { return mTapDuration; }

  private:
    int findSlot(int touchId) const;
    int findPinch(int touchId) const;

    Owner* mOwner;  // borrowed
    bool mMultiTouch = false;
    bool mPinch = false;
    bool mDoubleTap = false;

    TOUCH_DATA mQueue[2][CAPACITY];
    int mCount[2] = {0, 0};
    int mBuffer = 0;
    int mDropped = 0;

    int mSlotId[MAX_SLOTS] = {-1, -1, -1};
    float mSlotX[MAX_SLOTS] = {0.f, 0.f, 0.f};
    float mSlotY[MAX_SLOTS] = {0.f, 0.f, 0.f};
    int mActive = 0;

    int mPinchId[2] = {-1, -1};
    float mPinchX[2] = {0.f, 0.f};
    float mPinchY[2] = {0.f, 0.f};
    int mPinchCount = 0;
    float mPinchLast = 0.f;
    float mPinchChange = 0.f;
    float mPinchCX = 0.f;
    float mPinchCY = 0.f;

    int64_t mLastDownMS = 0;
    int64_t mTapDuration = 0;
    bool mDBTouchDown = false;
    bool mDBTouchUp = false;
};
