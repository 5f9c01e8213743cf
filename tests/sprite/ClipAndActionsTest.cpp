/*
 * Checks clipping, fades, callbacks and rectangle colours by building nodes under a running scene
 * and stepping the director's main loop at 60 frames a second. Results are read from the nodes
 * themselves or from the headless renderer, which counts the quads, stencils and triangles of a
 * frame. Timed actions are given more frames than their duration needs. A clip depth of -1 means
 * that no clip is active, and tests compare against it after a frame to see that clips are
 * balanced.
 */
#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "screen/SpriteCallback.h"
#include "sprite/ActCallbackHandler.h"
#include "sprite/ActCallbackSprite.h"
#include "sprite/ActionFade.h"
#include "sprite/ActionVisible.h"
#include "sprite/ClipLayer.h"
#include "sprite/ClipSprite.h"
#include "sprite/JSprite.h"
#include "sprite/RectSprite.h"
#include "sprite/SpriteManager.h"
#include "sprite/TestFrames.h"

namespace {

// The scene is run by the director, so nodes added to it take part in the main loop.
class ClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Screen scale and clip state are static and could otherwise carry over from an earlier
        // test.
        SceneData::reset();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { testart::resetWorld(); }
    // A plain pointer: the fixture neither retains nor releases the scene.
    eng::Scene* scene = nullptr;
};

TEST_F(ClipTest, ClipLayerStoresPixels) {
    SceneData::fitScreen(1280, 720);  // scale 1.5
    ClipLayer* l = ClipLayer::node(scene, true, nullptr);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->isClip());
    l->setClip(true);
    // Switching the clip on without a box covers the whole screen in pixels.
    EXPECT_EQ(l->getClipRect(), eng::Rect(0, 0, 1280, 720));
    // The box is given in points and stored multiplied by the scale of 1.5: 10, 20, 100, 50
    // becomes 15, 30, 150, 75. The clip switched on above stays on although the last argument is
    // false.
    l->setClip(10, 20, 100, 50, false);
    EXPECT_TRUE(l->isClip());
    EXPECT_EQ(l->getClipRect(), eng::Rect(15, 30, 150, 75));
}

TEST_F(ClipTest, GaugeStencilKeepsOneSide) {
    ClipSprite* gauge = ClipSprite::spriteWithXYWH(scene, 100, 100, 80, 10, true);
    ASSERT_NE(gauge, nullptr);
    // The stencil's border (width 1) reaches half a point outside the polygon.
    auto polygon = [&] {
        // Takes the border off again: half a point at each side, so one point from the width and
        // one from the height.
        eng::Rect r = gauge->getStencilNode()->getDrawnBounds();
        return eng::Rect(r.origin.x + 0.5f, r.origin.y + 0.5f, r.size.width - 1, r.size.height - 1);
    };
    // A positive share keeps the left side: 0.25 of 80 is 20 points, starting at 0.
    gauge->setClip(0.25f, 1.f, true);
    EXPECT_EQ(polygon(), eng::Rect(0, 0, 20, 10));
    // A negative share keeps the right side, so the 20 points start at 80 - 20 = 60.
    gauge->setClip(-0.25f, 1.f, true);
    EXPECT_EQ(polygon(), eng::Rect(60, 0, 20, 10));
    // If this were applied the polygon would be 40 wide; the earlier one must remain.
    gauge->setClip(0.5f, 1.f, false);  // off leaves the stencil
    EXPECT_EQ(polygon(), eng::Rect(60, 0, 20, 10));
}

TEST_F(ClipTest, UnclippedClipSpriteUsesNoStencil) {
    testart::addFrame("c.png", 30, 30);
    auto* renderer = static_cast<eng::NullRenderer*>(eng::Director::getInstance()->getRenderer());
    for (bool clip : {false, true}) {
        ClipSprite* c = ClipSprite::spriteWithXYWH(scene, 100, 100, 10, 10, clip);
        SpriteManager::createEgSprite(c, "c.png", 50, 50, true);  // outside the box
        eng::Director::getInstance()->mainLoop(1.f / 60.f);
        // The stencil is begun only for the clipped round. The quad is submitted in both rounds,
        // because a stencil masks pixels and does not remove draw calls.
        EXPECT_EQ(renderer->countKind(eng::NullRenderer::Kind::STENCIL_BEGIN), clip ? 1 : 0);
        EXPECT_EQ(renderer->countQuads(), 1);
        // Removed so that the next round counts only its own sprite.
        c->removeFromParent();
    }
}

TEST_F(ClipTest, FadeThenHideReachesEveryDescendant) {
    testart::addFrame("p.png", 10, 10);
    eng::Sprite* parent = SpriteManager::createEgSprite(scene, "p.png", 0, 0, true);
    eng::Sprite* child = SpriteManager::createEgSprite(parent, "p.png", 0, 0, true);
    eng::Sprite* grandchild = SpriteManager::createEgSprite(child, "p.png", 0, 0, true);
    ActionFade* fade = ActionFade::create(0.3f, true);
    eng::Action* back = fade->reverse();
    // Held by hand because the action is started only after 25 more main loops; once it is running
    // the reference is given back.
    back->retain();
    parent->runAction(eng::Sequence::create(fade, ActionVisible::create(false)));
    // 25 frames are about 0.42 s, enough for the 0.3 s fade and the hide that follows it in the
    // sequence.
    for (int i = 0; i < 25; ++i) eng::Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_FALSE(parent->isVisible());
    for (eng::Node* n : {static_cast<eng::Node*>(parent), static_cast<eng::Node*>(child),
                         static_cast<eng::Node*>(grandchild)}) {
        // The fade runs on the parent only, yet its opacity must arrive two levels further down.
        EXPECT_EQ(n->getOpacity(), 0);
    }
    // The reversed fade restores opacity only, so the visibility that the sequence took away is
    // set by hand.
    parent->setVisible(true);
    parent->runAction(back);
    back->release();
    for (int i = 0; i < 25; ++i) eng::Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_EQ(grandchild->getOpacity(), 255);
    EXPECT_EQ(parent->getOpacity(), 255);
}

TEST_F(ClipTest, ClippedJSpriteSkipsDrawingOffScreen) {
    testart::addFrame("j.png", 100, 20);
    JSprite* s = SpriteManager::createSprite(scene, "j.png", 100, 100, true);
    // Keeps the left half of a sprite 100 wide.
    s->setClip(0.5f, 1.f, true);
    eng::Rect r = SpriteManager::getSpriteClipRect(s);
    // Centred at (100, 100) with size 100 x 20, the sprite starts at (50, 90); half of its width
    // leaves 50.
    EXPECT_EQ(r, eng::Rect(50, 90, 50, 20));
    auto* renderer = static_cast<eng::NullRenderer*>(eng::Director::getInstance()->getRenderer());
    eng::Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_EQ(renderer->countQuads(), 1);
    s->setPositionX(-500);  // the clip rectangle leaves the view
    eng::Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_EQ(renderer->countQuads(), 0);
    // Skipping the sprite must not leave a clip behind.
    EXPECT_EQ(SceneData::getClipDepth(), -1);
}

}  // namespace

namespace {

// The depth starts at -2, a value different from both "no clip" (-1) and the first clip (0), so an
// update that never came is noticed.
struct DrawHook : SpriteCallback {
    int updates = 0, draws = 0, depthAtUpdate = -2;
    void callback_update(eng::Node*, float, int flag) override {
        ++updates;
        EXPECT_EQ(flag, 1);
        depthAtUpdate = SceneData::getClipDepth();
    }
    void callback_draw(eng::Node*, int flag) override {
        ++draws;
        EXPECT_EQ(flag, 1);
    }
};

TEST_F(ClipTest, ClipLayerHandsItsDrawToTheOwnerInsideItsClip) {
    DrawHook hook;
    ClipLayer* l = ClipLayer::node(scene, true, &hook);
    l->setClip(0, 0, 100, 100, true);
    // One frame gives the owner exactly one update and one draw.
    eng::Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_EQ(hook.updates, 1);
    EXPECT_EQ(hook.draws, 1);
    EXPECT_EQ(hook.depthAtUpdate, 0);  // inside the layer's own clip
    EXPECT_EQ(SceneData::getClipDepth(), -1);
    // A hidden layer no longer calls its owner, so the count stays at 1 after another frame.
    l->setVisible(false);
    eng::Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_EQ(hook.updates, 1);
}

}  // namespace

namespace {

// Keeps the last code it was given; 0 means the handler has not been called.
struct Ends : ActCallbackHandler {
    int code = 0;
    void actCallback(eng::Node*, int c) override { code = c; }
};

TEST_F(ClipTest, CallbackStepsHideFadeAndReport) {
    testart::addFrame("cb.png", 10, 10);
    eng::Sprite* s = SpriteManager::createEgSprite(scene, "cb.png", 0, 0, true);
    Ends ends;
    // The first step starts a fade that hides the sprite at its end, the delay leaves time for it,
    // and the last step reports to the handler.
    s->runAction(
        eng::Sequence::create(eng::CallFuncN::create(ActCallbackSprite::actCallback_fadeOutNInVisible),
                              eng::DelayTime::create(0.6f),
                              eng::CallFuncND::create(ActCallbackSprite::actCallback_handler, &ends)));
    // 50 frames are about 0.83 s, beyond the delay of 0.6 s.
    for (int i = 0; i < 50; ++i) eng::Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->getOpacity(), 0);
    EXPECT_EQ(ends.code, 3);
    // The last argument creates the holder invisible, but it still has the requested size.
    ActCallbackSprite* holder = ActCallbackSprite::spriteWithData(scene, 5, 6, 20, 10, false);
    EXPECT_EQ(holder->getContentSize(), eng::Size(20, 10));
    EXPECT_FALSE(holder->isVisible());
}

}  // namespace

namespace {

TEST_F(ClipTest, RectColoursFollowOpacityAndGradient) {
    // The position is the centre: 400 - 800 / 2 gives the left edge 0, and 240 + 480 / 2 gives the
    // top 480. The highest byte of the colour is the alpha, 0x80 = 128.
    RectSprite* r = RectSprite::spriteWithData(400, 240, 800, 480, 0x80000000u, scene, true);
    EXPECT_EQ(r->getLeft(), 0);
    EXPECT_EQ(r->getTop(), 480);
    EXPECT_EQ(r->getVertices()[3].color, eng::Color4B(0, 0, 0, 128));
    EXPECT_EQ(r->getBlendFunc(), eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    r->setOpacity(128);
    // Opacity and the colour's own alpha multiply: 128 * 128 / 255 is about 64. The tolerance
    // allows for either rounding.
    EXPECT_NEAR(r->getVertices()[0].color.a, 64, 1);
    // Compares with the colour as it was set, not with the alpha scaled by the opacity.
    EXPECT_TRUE(r->isColor(0x80000000u));
    r->setOpacity(255);
    r->setGradient(0xFFFF0000u, 0xFF0000FFu, eng::Vec2(0, -1), false);
    // Downwards from the start colour: the top vertices are the redder ones.
    EXPECT_GT(r->getVertices()[2].color.r, r->getVertices()[0].color.r);
    EXPECT_LT(r->getVertices()[2].color.b, r->getVertices()[0].color.b);
    // Vertex 3 is the corner opposite the origin, so it carries the new width and height.
    r->setWH(100, 50);
    EXPECT_EQ(r->getVertices()[3].vertex, eng::Vec2(100, 50));
    auto* renderer = static_cast<eng::NullRenderer*>(eng::Director::getInstance()->getRenderer());
    eng::Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_EQ(renderer->countKind(eng::NullRenderer::Kind::TRIANGLES), 1);
}

}  // namespace
