/*
 * Feeds finger events with explicit times into a TouchQueue and checks what a later dispatch hands
 * out. An event first passes the owner's raw hook, which may consume it, and is then queued until
 * the dispatch. The tests cover double taps, pinching, the single-finger rule, the capacity of a
 * frame and the release of held fingers. Times are passed in as milliseconds, so no test has to
 * wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screen/TouchQueue.h"

namespace {

// Records what the raw hook saw and can consume double taps.
struct Owner : TouchQueue::Owner {
    // Every event the hook is given is recorded, whether or not it is consumed. Returning true
    // consumes it, which happens here only for a double tap and only if the test asks for that.
    bool onRawTouch(int action, int touch, float x, float y) override {
        raw.push_back({action, touch, x, y, 0});
        return action == TouchQueue::DOUBLE_TAP && consumeDoubleTap;
    }
    int doubleTaps() const {
        int n = 0;
        for (const TOUCH_DATA& t : raw) n += t.action == TouchQueue::DOUBLE_TAP;
        return n;
    }
    std::vector<TOUCH_DATA> raw;
    // Off by default, so a double tap goes on to the queue and sets its flags there.
    bool consumeDoubleTap = false;
};

// Copies the records out during the dispatch, which also empties the queue: a second drain returns
// only what was queued since.
std::vector<TOUCH_DATA> drain(TouchQueue& q) {
    std::vector<TOUCH_DATA> out;
    q.dispatch([&](TOUCH_DATA& t) { out.push_back(t); });
    return out;
}

// The gap is measured from the first down to the second down, not from the lift: 499 ms still
// makes a double tap, 500 ms no longer does.
TEST(TouchQueueTest, DoubleTapWithinFourHundredNinetyNineMilliseconds) {
    struct Case {
        long long gapMS;
        bool doubleTap;
    };
    for (const Case c : {Case{499, true}, Case{500, false}, Case{1, true}}) {
        SCOPED_TRACE(c.gapMS);
        Owner owner;
        owner.consumeDoubleTap = true;
        TouchQueue q(&owner);
        q.setDoubleTap(true);
        const long long t0 = 1000000;
        q.onTouch(TouchQueue::DOWN, 7, 10, 10, t0);
        q.onTouch(TouchQueue::UP, 7, 10, 10, t0 + 80);
        // Lift time minus landing time: 80 ms.
        EXPECT_EQ(q.getTapDuration(), 80);
        // Lands two points to the right and one up or down from the first tap, so a small offset
        // must not prevent the double tap.
        q.onTouch(TouchQueue::DOWN, 7, 12, 11, t0 + c.gapMS);
        EXPECT_EQ(owner.doubleTaps(), c.doubleTap ? 1 : 0);
        // A consumed double tap is not queued as a down.
        const std::vector<TOUCH_DATA> records = drain(q);
        int downs = 0;
        for (const TOUCH_DATA& r : records) downs += r.action == TouchQueue::DOWN;
        // A consumed double tap leaves the first down alone in the queue; at 500 ms both downs are
        // ordinary ones.
        EXPECT_EQ(downs, c.doubleTap ? 1 : 2);
    }
}

TEST(TouchQueueTest, UnconsumedDoubleTapSetsTheDownAndUpFlags) {
    Owner owner;
    TouchQueue q(&owner);
    q.setDoubleTap(true);
    q.onTouch(TouchQueue::DOWN, 0, 10, 10, 5000);
    q.onTouch(TouchQueue::UP, 0, 10, 10, 5050);
    // Comes 200 ms after the first down and so counts as a double tap, which the owner leaves
    // unconsumed.
    q.onTouch(TouchQueue::DOWN, 0, 10, 10, 5200);
    EXPECT_TRUE(q.isDBTouchDown());
    q.onTouch(TouchQueue::UP, 0, 10, 10, 5250);
    // The lift ends the down flag and raises the up flag in its place.
    EXPECT_FALSE(q.isDBTouchDown());
    EXPECT_TRUE(q.isDBTouchUp());
    // Down, up, down, up: an unconsumed double tap costs no record.
    EXPECT_EQ(drain(q).size(), 4u);
    EXPECT_FALSE(q.isDBTouchUp());  // cleared by the dispatch
}

// The pinch measures from where the second finger lands, with or without multi-touch (the
// round keeps it off: one finger a slot, the second finger only pinches).
TEST(TouchQueueTest, PinchAccumulatesTheDistanceChangeFromTheLanding) {
    for (const bool multi : {true, false}) {
        SCOPED_TRACE(multi ? "multi-touch" : "one finger");
        Owner owner;
        TouchQueue q(&owner);
        q.setMultiTouch(multi);
        q.setPinch(true);
        q.onTouch(TouchQueue::DOWN, 1, 200, 240, 0);
        q.onTouch(TouchQueue::DOWN, 2, 600, 240, 0);
        EXPECT_TRUE(q.isOnPinch());
        // Midpoint of the landing positions, (200 + 600) / 2.
        EXPECT_FLOAT_EQ(q.getPinchCenterX(), 400.f);
        q.onTouch(TouchQueue::MOVE, 2, 550, 240, 0);  // 400 -> 350 points apart
        // Closing the fingers counts as positive: 400 - 350 = 50.
        EXPECT_FLOAT_EQ(q.takePinchDistance(), 50.f);
        // The centre stays where the pinch began, although the midpoint is now 375.
        EXPECT_FLOAT_EQ(q.getPinchCenterX(), 400.f);
        // Taking the distance resets it, so the same movement is not applied twice.
        EXPECT_FLOAT_EQ(q.takePinchDistance(), 0.f);
        // The fingers are now at 150 and 550, 400 points apart again, which is 350 - 400 = -50
        // since the last take.
        q.onTouch(TouchQueue::MOVE, 1, 150, 240, 0);  // opening again: negative
        EXPECT_FLOAT_EQ(q.takePinchDistance(), -50.f);
        // Lifting one finger is enough to end the pinch, here the one that landed first.
        q.onTouch(TouchQueue::UP, 1, 150, 240, 0);
        EXPECT_FALSE(q.isOnPinch());
    }
}

TEST(TouchQueueTest, WithoutMultiTouchASecondFingerIsIgnoredUntilTheFirstIsLifted) {
    Owner owner;
    TouchQueue q(&owner);
    EXPECT_TRUE(q.onTouch(TouchQueue::DOWN, 1, 10, 10, 0));
    // The return value tells whether the event was accepted.
    EXPECT_FALSE(q.onTouch(TouchQueue::DOWN, 2, 20, 20, 0));
    // Finger 2 never got a slot, so its move and lift are dropped as well.
    q.onTouch(TouchQueue::MOVE, 2, 25, 25, 0);
    q.onTouch(TouchQueue::UP, 2, 25, 25, 0);
    q.onTouch(TouchQueue::UP, 1, 10, 10, 0);
    q.onTouch(TouchQueue::DOWN, 2, 30, 30, 0);
    const std::vector<TOUCH_DATA> r = drain(q);
    // What remains is the down and up of finger 1 and the second landing of finger 2.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].action, TouchQueue::DOWN);
    EXPECT_EQ(r[1].action, TouchQueue::UP);
    EXPECT_EQ(r[2].action, TouchQueue::DOWN);
    EXPECT_FLOAT_EQ(r[2].x, 30.f);
    EXPECT_EQ(r[2].touch, 0);  // the freed slot is taken again
}

// Tries both sides of the limit of 50 and a number far beyond it.
TEST(TouchQueueTest, AFrameKeepsAtMostFiftyEvents) {
    for (int events : {49, 50, 51, 120}) {
        SCOPED_TRACE(events);
        Owner owner;
        TouchQueue q(&owner);
        q.onTouch(TouchQueue::DOWN, 0, 0, 0, 0);
        // The x position carries the event's index, with the down as 0, so the last record shows
        // which events were kept.
        for (int i = 1; i < events; ++i) q.onTouch(TouchQueue::MOVE, 0, static_cast<float>(i), 0, 0);
        const std::vector<TOUCH_DATA> r = drain(q);
        const int kept = events < TouchQueue::CAPACITY ? events : TouchQueue::CAPACITY;
        ASSERT_EQ(static_cast<int>(r.size()), kept);
        EXPECT_FLOAT_EQ(r.back().x, static_cast<float>(kept - 1));  // the first ones are kept
        // Still readable after the dispatch. With 51 events one is dropped, with 120 it is 70.
        EXPECT_EQ(q.getDroppedCount(), events - kept);
        // The next frame has room again.
        q.onTouch(TouchQueue::UP, 0, 1, 1, 0);
        EXPECT_EQ(drain(q).size(), 1u);
    }
}

TEST(TouchQueueTest, EventsQueuedDuringTheDispatchWaitForTheNextFrame) {
    Owner owner;
    TouchQueue q(&owner);
    q.onTouch(TouchQueue::DOWN, 0, 1, 1, 0);
    int seen = 0;
    // The handler queues a new event each time it runs; a dispatch that also served those would
    // keep feeding itself.
    q.dispatch([&](TOUCH_DATA&) {
        ++seen;
        q.onTouch(TouchQueue::MOVE, 0, 2, 2, 0);
    });
    EXPECT_EQ(seen, 1);
    const std::vector<TOUCH_DATA> next = drain(q);
    // The move was held back, not lost.
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].action, TouchQueue::MOVE);
}

TEST(TouchQueueTest, ReleasingQueuesAnUpForEveryFingerStillDown) {
    Owner owner;
    TouchQueue q(&owner);
    q.setMultiTouch(true);
    q.onTouch(TouchQueue::DOWN, 4, 10, 10, 0);
    q.onTouch(TouchQueue::DOWN, 5, 20, 20, 0);
    q.onTouch(TouchQueue::MOVE, 5, 22, 21, 0);
    // The two downs and the move still waiting are discarded, and one up for each held finger
    // takes their place.
    q.reset(true);
    const std::vector<TOUCH_DATA> r = drain(q);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].action, TouchQueue::UP);
    EXPECT_EQ(r[1].action, TouchQueue::UP);
    // The up carries the finger's last known position, 22 after the move, and not its landing
    // position of 20.
    EXPECT_FLOAT_EQ(r[1].x, 22.f);
    EXPECT_EQ(q.getActiveCount(), 0);
    // A move of a finger that was released is not queued.
    q.onTouch(TouchQueue::MOVE, 5, 30, 30, 0);
    EXPECT_EQ(q.getQueuedCount(), 0);
}

// Consuming works for ordinary events too: the move is swallowed, while the down and the up around
// it are still queued.
TEST(TouchQueueTest, TheRawHookCanConsumeAnEvent) {
    struct Eater : TouchQueue::Owner {
        bool onRawTouch(int action, int, float, float) override { return action == TouchQueue::MOVE; }
    } eater;
    TouchQueue q(&eater);
    q.onTouch(TouchQueue::DOWN, 0, 1, 1, 0);
    q.onTouch(TouchQueue::MOVE, 0, 2, 2, 0);
    q.onTouch(TouchQueue::UP, 0, 2, 2, 0);
    EXPECT_EQ(drain(q).size(), 2u);
}

}  // namespace
