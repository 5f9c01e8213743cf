/*
 * Runs sprite animations frame by frame through the director and checks where they start, pass and
 * end. The fixture puts one 100 x 50 sprite into a running scene, and the tests start an action on
 * it, advance time with run() and read back position, scale, rotation, opacity or visibility. Time
 * comes from fixed steps rather than a clock, so the results are repeatable.
 */
#include "sprite/SpriteAnimater.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "sprite/TestFrames.h"

namespace {

// Supplies the running scene and the sprite. The scene has to be running because actions advance
// through the director's main loop, and the frame has to be registered before a sprite can be made
// from its name.
class SpriteAnimaterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneData::reset();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        testart::addFrame("s.png", 100, 50);
        node = eng::Sprite::createWithSpriteFrameName("s.png");
        scene->addChild(node);
    }
    void TearDown() override { testart::resetWorld(); }
    // The first step of a new action is at its time 0, so `seconds` of it take one frame more.
    void run(float seconds, float dt = 0.01f) {
        // Adding 0.5 rounds to the nearest whole step, so float error cannot drop a frame:
        // run(0.5f) gives 50 + 1 = 51 steps of 0.01 s.
        int n = static_cast<int>(seconds / dt + 0.5f) + 1;
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop(dt);
    }
    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
};

TEST_F(SpriteAnimaterTest, PopZoomEndsOnItsLastBounceStep) {
    SpriteAnimater::appearPop(node, true, false);
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
    EXPECT_FALSE(SpriteAnimater::isFinishAppearPop(node));
    // Covers the 0.2 s zoom, five bounce steps of 0.08 s and a 0.05 s margin.
    run(0.2f + 5 * 0.08f + 0.05f);
    // The scale does not settle on exactly 1. The tolerance must stay well below 0.003125, or a
    // plain 1 would pass as well.
    EXPECT_NEAR(node->getScale(), 1.003125f, 1e-5f);
    EXPECT_TRUE(SpriteAnimater::isFinishAppearPop(node));

    // Replaces the finished pop; with the second argument false the scale ends on exactly 1.
    SpriteAnimater::appearPop(node, false, false);
    run(0.25f);
    EXPECT_FLOAT_EQ(node->getScale(), 1.f);
}

TEST_F(SpriteAnimaterTest, SlideInBouncesPastItsTargetFirst) {
    // From the left over 0.5 s to x = 300; the first bounce step keeps going right.
    RSRC_DATA d = {nullptr, 300, 200, 100, 50, 0, static_cast<int32_t>(0x80000001u), 5};
    // The low bits choose the side (1 left, 3 right), the top bit adds the bounce, and time 5
    // means 0.5 s.
    SpriteAnimater::animate(node, &d, false);
    EXPECT_FLOAT_EQ(node->getPositionX(), -50);  // -(w - anchor x)
    run(0.5f);
    EXPECT_NEAR(node->getPositionX(), 300, 1e-3f);
    run(0.07f);
    EXPECT_GT(node->getPositionX(), 300);
    run(0.4f);
    EXPECT_NEAR(node->getPositionX(), 300, 1e-3f);  // the bounce adds up to zero

    // From the right the first bounce step goes right too (the amount is always positive).
    RSRC_DATA r = {nullptr, 300, 200, 100, 50, 0, static_cast<int32_t>(0x80000003u), 5};
    SpriteAnimater::animate(node, &r, false);
    // Just off the right edge: the anchor sits 50 in from the left of a 100-wide sprite, so its
    // left side touches the screen border.
    EXPECT_FLOAT_EQ(node->getPositionX(), SceneData::CAMERA_W + 50);
    run(0.5f);
    EXPECT_NEAR(node->getPositionX(), 300, 1e-3f);
    run(0.07f);
    EXPECT_GT(node->getPositionX(), 300);
}

TEST_F(SpriteAnimaterTest, EachKindEndsOnItsValue) {
    struct Case {
        int32_t type, time;
        float x, rotation, scale;
        int opacity;
    } cases[] = {
        {0x100, 3, 0, 0, 1, 255},           // fade in
        {0x300, 3, 0, 0, 1, 0},             // fade out
        {0x4000, 0x0203, 0, 360, 1, 255},   // two half turns clockwise
        {0xC000, 0x0103, 0, -180, 1, 255},  // counter-clockwise
        {0x10000, 0x050003, 0, 0, 1, 255},  // zoom from 0.5
        {0x11, 3, 900 + 50, 0, 1, 255},     // slide in wins over slide out
    };
    // In the time values the low byte is tenths of a second, the next byte half turns and the
    // third the starting zoom in tenths. 0x0203 is thus 0.3 s with two half turns, or 360 degrees.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Cases share one node, so what the previous one left, such as opacity 0 after the fade
        // out, has to be undone first.
        node->setPosition(0, 0);
        node->setRotation(0);
        node->setScale(1);
        node->setOpacity(255);
        RSRC_DATA d = {nullptr, 900 + 50 - 50, 0, 100, 50, 0, c.type, c.time};
        ASSERT_TRUE(SpriteAnimater::animate(node, &d, false));
        // Outlasts the 0.3 s that the time values ask for.
        run(0.4f);
        if (c.type == 0x11) {
            EXPECT_NEAR(node->getPositionX(), 900, 1e-3f);
        }
        EXPECT_NEAR(node->getRotation(), c.rotation, 1e-3f);
        EXPECT_NEAR(node->getScale(), c.scale, 1e-5f);
        EXPECT_EQ(node->getOpacity(), c.opacity);
        EXPECT_TRUE(SpriteAnimater::isFinishAnimate(node, &d));
    }
}

TEST_F(SpriteAnimaterTest, ZeroDurationsWithBounceEndFinite) {
    // Dividing by a zero duration would put NaN or infinity into the node, and the comparisons
    // below would then fail. Slide, spin and zoom are started together and change different
    // properties, so a later start must not cancel an earlier one.
    RSRC_DATA slide = {nullptr, 300, 200, 100, 50, 0, static_cast<int32_t>(0x80000001u), 0};
    SpriteAnimater::animate(node, &slide, false);
    RSRC_DATA spin = {nullptr, 0, 0, 10, 10, 0, static_cast<int32_t>(0x80004000u), 0x0100};
    SpriteAnimater::animate(node, &spin, false);
    SpriteAnimater::zoomAct(node, 0.f, 0.5f, 1.f, true, -1.f, 0.f);
    run(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 300);
    EXPECT_FLOAT_EQ(node->getRotation(), 180);
    EXPECT_FLOAT_EQ(node->getScale(), 1.f);

    SpriteAnimater::drop(node, 400, 100, 0.f, true);
    run(0.1f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 100);
    EXPECT_TRUE(std::isfinite(node->getPositionX()));
}

TEST_F(SpriteAnimaterTest, DropLandsAndHopsInPlace) {
    node->setPositionX(50);
    // Starts at y 150 and lands on 100 after 0.3 s; the hops then rise above 100 and come back to
    // it.
    SpriteAnimater::drop(node, 150, 100, 0.3f, true);
    EXPECT_FLOAT_EQ(node->getPositionY(), 150);
    run(0.3f);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3f);
    run(0.05f);
    EXPECT_GT(node->getPositionY(), 100);  // first hop
    run(0.5f);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3f);
    EXPECT_TRUE(SpriteAnimater::isFinishAction(node, SpriteAnimater::TAG_ACTION));
}

TEST_F(SpriteAnimaterTest, DelayedZoomHidesUntilItStarts) {
    SpriteAnimater::zoomAct(node, 0.1f, 4.f, 1.f, true, 0.1f, 0.2f);
    EXPECT_FALSE(node->isVisible());
    // The last argument is a 0.2 s delay: at 0.15 s the node is still hidden, and 0.1 s later the
    // zoom has begun and shows it.
    run(0.15f);
    EXPECT_FALSE(node->isVisible());
    run(0.1f);
    EXPECT_TRUE(node->isVisible());
    run(0.5f);
    // The bounce leaves a remainder of 0.125 times the 0.1 passed in, so the scale rests at
    // 1.0125.
    EXPECT_NEAR(node->getScale(), 1.f + 0.125f * 0.1f, 1e-5f);
}

}  // namespace
