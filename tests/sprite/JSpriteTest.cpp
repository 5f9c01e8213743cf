/*
 * Steps JSprite animations by calling update directly, so frame index, visibility and callback
 * codes can be checked at exact elapsed times. The fixture registers ten frames of 100 x 20, and
 * make builds a sprite from the first few and connects the recorder. A frame index follows from
 * the total elapsed time divided by the delay, not from the number of updates. Later tests cover
 * scaling and clipping on the same kind of sprite.
 */
#include "sprite/JSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sprite/ActCallbackHandler.h"
#include "sprite/SpriteManager.h"
#include "sprite/TestFrames.h"

namespace {

struct Recorder : ActCallbackHandler {
    std::vector<int> codes;
    void actCallback(eng::Node*, int code) override { codes.push_back(code); }
};

class JSpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 10; ++i) frames.push_back(testart::addFrame("f" + std::to_string(i), 100, 20));
    }
    void TearDown() override {
        // The frame pointers are dropped before the reset, so none is left pointing into a world
        // that is gone.
        frames.clear();
        SpriteManager::clearDatas();
        testart::resetWorld();
    }
    // The count must not exceed the ten frames of the fixture, because the iterator range is not
    // checked.
    JSprite* make(int count) {
        std::vector<eng::SpriteFrame*> f(frames.begin(), frames.begin() + count);
        JSprite* s = JSprite::spriteWithSpriteFrames(f, true, 0.f);
        s->setActCallbackHandler(&rec);
        return s;
    }
    std::vector<eng::SpriteFrame*> frames;
    Recorder rec;
};

TEST_F(JSpriteTest, FramesFollowTheTotalElapsedTime) {
    JSprite* s = make(10);
    s->startAnimate(0.1f, true, false, -1);
    // One large step jumps straight to frame 3, as 0.35 / 0.1 rounds down to 3. Only one code is
    // reported although several frames were passed.
    s->update(0.35f);
    EXPECT_EQ(s->getCurrentFrameIndex(), 3);
    EXPECT_EQ(s->getSpriteFrame(), frames[3]);
    EXPECT_EQ(rec.codes, std::vector<int>{2});
}

TEST_F(JSpriteTest, NonLoopingRunEndsHiddenOrOnItsRestFrame) {
    JSprite* s = make(10);
    s->startAnimate(0, 4, 0.1f, false, true, -1);
    s->update(0.55f);  // frame 5 is past the last
    EXPECT_FALSE(s->isVisible());
    // With -1 as the rest frame, the sprite goes back to frame 0 when the run ends.
    EXPECT_EQ(s->getCurrentFrameIndex(), 0);
    EXPECT_EQ(s->getAniState(), JSprite::ANI_STOPPED);
    EXPECT_EQ(rec.codes.back(), 3);

    JSprite* t = make(10);
    // The run may end on any frame: here it stays visible on frame 2 rather than on the last one
    // played.
    t->startAnimate(0, 4, 0.1f, false, false, 2);
    t->update(0.55f);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->getCurrentFrameIndex(), 2);
    EXPECT_FALSE(t->stopAnimate(false));  // nothing runs any more
}

TEST_F(JSpriteTest, LoopsWrapToFrameZeroAndDurationsEndRuns) {
    JSprite* s = make(6);
    // Starting at frame 3 counts as 0.3 s already elapsed. At 0.65 s the index would be 6, past
    // the last frame, and the loop goes back to 0 and not to the start frame.
    s->startAnimate(3, 0.1f, true, false, -1);
    s->update(0.25f);  // 0.55 s: frame 5
    EXPECT_EQ(s->getCurrentFrameIndex(), 5);
    s->update(0.1f);
    EXPECT_EQ(s->getCurrentFrameIndex(), 0);

    JSprite* d = make(6);
    d->startAnimateDur(1.0f, 0.1f, true, -1);
    // Nine steps reach 0.9 s, just short of the duration of 1 s. The tenth ends the run even
    // though it loops.
    for (int i = 0; i < 9; ++i) d->update(0.1f);
    EXPECT_TRUE(d->isAnimateRunning());
    d->update(0.1f);
    EXPECT_FALSE(d->isAnimateRunning());
    EXPECT_FALSE(d->isVisible());
}

TEST_F(JSpriteTest, FrameIndexClampsAndPauseHoldsTheFrame) {
    JSprite* s = make(10);
    s->setFrameIndex(12);
    EXPECT_EQ(s->getCurrentFrameIndex(), 9);
    s->setFrameIndex(-3);
    EXPECT_EQ(s->getCurrentFrameIndex(), 0);

    s->startAnimate(0.1f, true, false, -1);
    s->pauseAnimate();
    // Without the pause this would show frame 5. The run still counts as running while it is held.
    s->update(0.5f);
    EXPECT_EQ(s->getCurrentFrameIndex(), 0);
    EXPECT_TRUE(s->isAnimateRunning());
    s->resumeAnimate();
    s->update(0.05f);  // elapsed was not advanced while paused
    EXPECT_EQ(s->getCurrentFrameIndex(), 0);
}

TEST_F(JSpriteTest, ZeroDelayStaysOnTheFirstFrame) {
    JSprite* s = make(4);
    // A delay of zero must not be used as a divisor, so the index simply stays at 0.
    SpriteManager::startAnimate(s, 0.f, true);  // 0 ms
    for (int i = 0; i < 10; ++i) s->update(1.f / 60.f);
    EXPECT_EQ(s->getCurrentFrameIndex(), 0);
    SpriteManager::startAnimate(s, 500.f, true);  // milliseconds below 1000 are not truncated
    EXPECT_FLOAT_EQ(s->getAniDelay(), 0.5f);
    EXPECT_TRUE(JSprite::spriteWithSpriteFrames({}, true, 0.1f) == nullptr);
}

TEST_F(JSpriteTest, SmoothScaleEndsExactlyOnTarget) {
    JSprite* s = make(1);
    s->setActScale(0.5f, 2.f);
    EXPECT_TRUE(s->isScheduledUpdate());
    // Thirty steps fill the 0.5 s. No animation runs here, so the scaling alone requested the
    // updates and gives them up when it is done.
    for (int i = 0; i < 30; ++i) s->update(1.f / 60.f);
    EXPECT_FLOAT_EQ(s->getScale(), 2.f);
    EXPECT_FALSE(s->isActScaling());
    EXPECT_FALSE(s->isScheduledUpdate());
}

TEST_F(JSpriteTest, ClipFractionsKeepOneSide) {
    JSprite* s = make(1);  // 100 x 20
    s->setClip(-0.25f, 1.f, true);
    // A negative fraction keeps the far side: a quarter of 100 is 25, starting at 75.
    EXPECT_EQ(s->getClipRect(), eng::Rect(75, 0, 25, 20));
    s->setClip(0.5f, -0.5f, true);
    // The two axes are independent: the left half in x, the upper half in y.
    EXPECT_EQ(s->getClipRect(), eng::Rect(0, 10, 50, 10));
    SpriteManager::setSpriteGauge(s, 0.f, 1.f);
    EXPECT_FALSE(s->isVisible());
}

}  // namespace
