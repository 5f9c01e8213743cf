/*
 * Feeds touches to SpriteTouchManager and checks what its owner hears. Owner is the callback
 * target: it stores each down, move and up as an Event, and it can refuse a down or run a hook
 * inside it, so a test can change the registry in mid-touch. The fixture supplies a root node for
 * the boxes and one Owner, and the touch tests build their own managers on them. onTouchEvent()
 * takes phase, finger, x and y, with phase 0 for down, 1 for move and 2 for up. The fling test
 * needs neither manager nor owner, as it goes through static calls only.
 */
#include "sprite/SpriteTouchManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "sprite/SpriteManager.h"
#include "sprite/TestFrames.h"

namespace {

struct Event {
    char phase;
    eng::Node* node;
    int group, multi;
};

struct Owner : CallbackSpriteTouch {
    std::vector<Event> events;
    bool refuse = false;
    std::function<void(eng::Node*)> onDown;
    eng::Node* callbackTouchDown(eng::Node* n, int g, int m, float, float) override {
        // Recorded before the hook and the refusal, so a refused down still counts as one event
        // and the hook finds its own down already in the list.
        events.push_back({'d', n, g, m});
        if (onDown) onDown(n);
        return refuse ? nullptr : n;
    }
    eng::Node* callbackTouchMove(eng::Node* n, int g, int m, float, float) override {
        events.push_back({'m', n, g, m});
        return n;
    }
    eng::Node* callbackTouchUp(eng::Node* n, int g, int m, float, float) override {
        events.push_back({'u', n, g, m});
        return n;
    }
};

class SpriteTouchManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneData::reset();
        root = eng::Node::create();
        // The fixture holds its own reference, so root lasts until TearDown() gives it up, ahead
        // of resetWorld() draining the pool and destroying the Director.
        root->retain();
    }
    void TearDown() override {
        root->release();
        testart::resetWorld();
    }
    // A 100 x 100 box with its centre at (x, y).
    eng::Node* box(float x, float y) { return SpriteManager::createEgNode(root, x, y, 100, 100, true); }
    eng::Node* root = nullptr;
    Owner owner;
};

TEST_F(SpriteTouchManagerTest, LaterRegistrationsWinAndReorderLowersThem) {
    SpriteTouchManager tm(&owner, false);
    eng::Node* a = box(100, 100);
    eng::Node* b = box(120, 100);
    tm.addSprite(a, 1);
    tm.addSprite(b, 2);
    int index, group;
    // x = 110 lies in both boxes, A covering 50 to 150 and B 70 to 170, so registration order
    // decides: B at index 1 beats A at index 0.
    EXPECT_EQ(tm.getTouchSprite(110, 100, index, group), b);
    EXPECT_EQ(index, 1);
    // Putting B at index 0 lifts A to 1, so the same point now gives A and its group.
    tm.reOrderSprite(b, 0);
    EXPECT_EQ(tm.getTouchSprite(110, 100, index, group), a);
    EXPECT_EQ(group, 1);
    EXPECT_EQ(tm.getTouchSprite(500, 400, index, group), nullptr);
    EXPECT_EQ(index, -1);
}

TEST_F(SpriteTouchManagerTest, AFullScreenLayerCatchesWhatTheButtonsMiss) {
    SpriteTouchManager tm(&owner, false);
    eng::Layer* layer = SpriteManager::createLayer(root, true);
    eng::Node* button = box(400, 240);
    // Registered first, the layer lies below the button. The button covers x 350 to 450 and y 190
    // to 290, so (10, 10) misses it and falls through to the layer.
    tm.addSprite(layer, 0);
    tm.addSprite(button, 7);
    EXPECT_TRUE(tm.onTouchEvent(0, 0, 400, 240));
    // The up is expected to return false although it is delivered, as the second of the three
    // events.
    EXPECT_FALSE(tm.onTouchEvent(2, 0, 400, 240));
    EXPECT_TRUE(tm.onTouchEvent(0, 0, 10, 10));
    ASSERT_EQ(owner.events.size(), 3u);
    EXPECT_EQ(owner.events[0].node, button);
    EXPECT_EQ(owner.events[1].phase, 'u');
    EXPECT_EQ(owner.events[2].node, layer);
    // Outside the screen, a fourth finger, or finger 1 in single-touch mode: ignored.
    EXPECT_FALSE(tm.onTouchEvent(0, 1, -5, 10));
    EXPECT_FALSE(tm.onTouchEvent(0, 3, 10, 10));
    SpriteTouchManager single(&owner, true);
    single.addSprite(layer, 0);
    EXPECT_FALSE(single.onTouchEvent(0, 1, 10, 10));
    EXPECT_EQ(owner.events.size(), 3u);
}

TEST_F(SpriteTouchManagerTest, RefusedDownsAndHiddenNodesReportNothingMore) {
    SpriteTouchManager tm(&owner, false);
    eng::Node* a = box(100, 100);
    tm.addSprite(a, 1);
    owner.refuse = true;
    EXPECT_FALSE(tm.onTouchEvent(0, 0, 100, 100));
    // The null answer left finger 0 without a capture, so its move and up add nothing to the one
    // recorded down.
    tm.onTouchEvent(1, 0, 105, 100);
    tm.onTouchEvent(2, 0, 105, 100);
    EXPECT_EQ(owner.events.size(), 1u);

    owner.refuse = false;
    EXPECT_TRUE(tm.onTouchEvent(0, 0, 100, 100));
    a->setVisible(false);
    EXPECT_FALSE(tm.onTouchEvent(1, 0, 105, 100));  // capture ends silently
    tm.onTouchEvent(2, 0, 105, 100);
    EXPECT_EQ(owner.events.size(), 2u);
}

TEST_F(SpriteTouchManagerTest, MultiTouchCountsOtherFingersOnTheNode) {
    SpriteTouchManager tm(&owner, false);
    eng::Node* a = box(100, 100);
    tm.addSprite(a, 1);
    tm.onTouchEvent(0, 0, 90, 100);
    tm.onTouchEvent(0, 1, 110, 100);
    tm.onTouchEvent(1, 1, 112, 100);
    ASSERT_EQ(owner.events.size(), 3u);
    // A down reports the fingers already on the node, 0 and then 1. The move by finger 1 reports
    // 2, which includes itself.
    EXPECT_EQ(owner.events[0].multi, 0);
    EXPECT_EQ(owner.events[1].multi, 1);
    EXPECT_EQ(owner.events[2].multi, 2);
    EXPECT_EQ(tm.getTouchSprite(1), a);
}

TEST_F(SpriteTouchManagerTest, CapturesFollowTheirRegistrationWhenTheRegistryChanges) {
    SpriteTouchManager tm(&owner, false);
    eng::Node* a = box(100, 100);
    eng::Node* b = box(300, 100);
    eng::Node* c = box(500, 100);
    tm.addSprite(a, 1);
    tm.addSprite(b, 2);
    tm.addSprite(c, 3);
    // B's down removes A, which sits below it.
    owner.onDown = [&](eng::Node* n) {
        if (n == b) tm.removeSprite(a);
    };
    // During this down the order goes from A, B, C to B, C, and the insert at 0 restores it, so
    // B's index runs 1, 0, 1. The up must still reach B with its own group 2, which a stale index
    // would not give.
    tm.onTouchEvent(0, 0, 300, 100);
    tm.addSprite(a, 1, 0);  // and an insert below shifts it back
    tm.onTouchEvent(2, 0, 300, 100);
    ASSERT_EQ(owner.events.size(), 2u);
    EXPECT_EQ(owner.events[1].node, b);
    EXPECT_EQ(owner.events[1].group, 2);

    // A captured registration that is removed hears nothing more.
    owner.onDown = nullptr;
    tm.onTouchEvent(0, 1, 500, 100);
    tm.removeSprite(c);
    EXPECT_EQ(tm.getTouchSprite(1), nullptr);
    tm.onTouchEvent(2, 1, 500, 100);
    // Two events for B and the down on C; the up after the removal adds none.
    EXPECT_EQ(owner.events.size(), 3u);

    // Group removal: exact 0, or all bits of a non-zero group.
    tm.clearSprites();
    tm.addSprite(a, 0);
    tm.addSprite(b, 0x11);
    tm.addSprite(c, 0x10);
    // 0x11 and 0x10 both contain the bit 0x10 and go, while A's 0 stays. Zero needs the exact
    // comparison because, as a mask, it would match every group.
    tm.removeSprites(0x10);
    EXPECT_EQ(tm.getSpriteCount(), 1);
    tm.removeSprites(0);
    EXPECT_EQ(tm.getSpriteCount(), 0);
    EXPECT_FALSE(tm.addSprite(a, 0, 5));  // beyond the end registers nothing
}

TEST_F(SpriteTouchManagerTest, FlingSlowsAndStopsOnItsBound) {
    eng::Node* list = eng::Node::create();
    list->setPositionY(0);
    SpriteTouchManager::setFastScrollTouchDown(list, -1000, 1000, true, 0, 100);
    SpriteTouchManager::setFastScrollTouchMove(0, 130);
    SpriteTouchManager::setFastScrollTouchMove(0, 170);
    SpriteTouchManager::startFastScrolling();
    // A quarter of the finger's travel: 30 + 40 = 70 gives 17.5. The flings below follow the same
    // ratio, 200 giving 50 and 1 giving 0.25.
    EXPECT_FLOAT_EQ(SpriteTouchManager::getFastScrollVelocity(), 17.5f);
    EXPECT_TRUE(SpriteTouchManager::actFastScrolling(1.f / 60.f, true));
    // The update moves the list by the old velocity and only then takes 0.5 off it.
    EXPECT_FLOAT_EQ(list->getPositionY(), 17.5f);
    EXPECT_FLOAT_EQ(SpriteTouchManager::getFastScrollVelocity(), 17.0f);

    // Crossing the upper bound with clamp ends exactly on it; without clamp where it went.
    for (bool clamp : {true, false}) {
        list->setPositionY(0);
        SpriteTouchManager::setFastScrollTouchDown(list, -10, 40, true, 0, 0);
        SpriteTouchManager::setFastScrollTouchMove(0, 100);
        SpriteTouchManager::setFastScrollTouchMove(0, 200);
        SpriteTouchManager::startFastScrolling();  // 50 points per update
        EXPECT_FALSE(SpriteTouchManager::actFastScrolling(1.f / 60.f, clamp));
        EXPECT_FLOAT_EQ(list->getPositionY(), clamp ? 40.f : 50.f);
        EXPECT_FALSE(SpriteTouchManager::isFastScrolling());
    }
    // A slow fling dies of its own slowdown.
    list->setPositionY(0);
    SpriteTouchManager::setFastScrollTouchDown(list, -100, 100, false, 0, 0);
    SpriteTouchManager::setFastScrollTouchMove(1, 0);
    SpriteTouchManager::startFastScrolling();  // 0.25 points per update
    // 0.25 is less than the 0.5 lost per update, so the first update already ends the fling, far
    // from either bound.
    EXPECT_FALSE(SpriteTouchManager::actFastScrolling(1.f / 60.f, true));
}

}  // namespace
