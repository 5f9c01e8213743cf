/*
 * Exercises the static helpers of SpriteManager: child order, screen placement, creation from
 * descriptors, groups, flips, colours, geometry, memory textures, button feedback, gray shading
 * and particles. The fixture gives every test a retained root node, and sprites are made from
 * small generated frames registered by name. Several tests also look at the manager's shared lists
 * and counters, which are static and outlive a single test. Teardown therefore clears the lists,
 * frees the nodes and drops unused textures in that order.
 */
#include "sprite/SpriteManager.h"

#include <gtest/gtest.h>

#include "core/XArray.h"
#include "core/XVector.h"
#include "engine/render/GLProgram.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "sprite/GraySprite.h"
#include "sprite/JSprite.h"
#include "sprite/TestFrames.h"

namespace {

// Holds the root under which the tests build their nodes, and resets the shared state around each
// test.
class SpriteManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneData::reset();
        root = eng::Node::create();
        // Nodes start out owned by the autorelease pool. The extra reference keeps the root alive
        // when a test drains the pool, and TearDown gives it back.
        root->retain();
    }
    void TearDown() override {
        SpriteManager::clearDatas();
        root->release();
        // Has to follow the release of the root: a memory texture still used by a sprite would be
        // kept.
        SpriteManager::chkTextureDatas();
        testart::resetWorld();
    }
    eng::Node* root = nullptr;
};

TEST_F(SpriteManagerTest, ZeroZPutsANodeOnTopOfItsSiblings) {
    for (int i = 0; i < 3; ++i) root->addChild(eng::Node::create());
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    // With z 0 the node gets the number of children as its order: three siblings give 3, then four
    // give 4. The value used is returned.
    EXPECT_EQ(SpriteManager::addChild(root, a, 0), 3);
    EXPECT_EQ(SpriteManager::addChild(root, b, 0), 4);
    EXPECT_EQ(root->getChildren().back(), b);
    eng::Node* back = eng::Node::create();
    EXPECT_EQ(SpriteManager::addChild(root, back, SpriteManager::Z_BACK), -99);
    // A negative order is used as given, so this node goes before siblings that were added
    // earlier.
    EXPECT_EQ(root->getChildren().front(), back);
    // A missing parent or child is tolerated and returns 0.
    EXPECT_EQ(SpriteManager::addChild(nullptr, eng::Node::create(), 0), 0);
    EXPECT_EQ(SpriteManager::addChild(root, nullptr, 0), 0);
}

TEST_F(SpriteManagerTest, UiAndBackgroundPlacementFollowTheScreen) {
    EXPECT_FLOAT_EQ(SpriteManager::getUIPosX(100), 100);
    SceneData::CAMERA_W = 1024;
    SceneData::CAMERA_H = 600;
    // Positions scale with the screen against an 800 x 480 base: 100 * 1024 / 800 = 128, and 100 *
    // 600 / 480 = 125 below.
    EXPECT_FLOAT_EQ(SpriteManager::getUIPosX(100), 128);
    EXPECT_FLOAT_EQ(SpriteManager::getUIPosY(100), 125);
    eng::Node* n = eng::Node::create();
    n->setScale(2.f);
    SpriteManager::setBGSpritePosition(n, 100, 50);
    // Both axes use the ratio 1.28, so the picture keeps its shape, and it multiplies the scale
    // already set: 2 * 1.28 = 2.56. The x position is scaled too, while y stays at 50.
    EXPECT_FLOAT_EQ(n->getScaleX(), 2.56f);
    EXPECT_FLOAT_EQ(n->getScaleY(), 2.56f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 128);
    EXPECT_FLOAT_EQ(n->getPositionY(), 50);
}

TEST_F(SpriteManagerTest, PatternNamesGiveNumberedFramesAndSkipMissingOnes) {
    testart::addFrame("btn_00.png", 10, 10);
    testart::addFrame("btn_01.png", 10, 10);
    // The two percent signs stand for a two-digit number, and 2 columns by 1 row ask for frames 00
    // and 01.
    RSRC_DATA d = {"btn_%%.png", 5, 6, 10, 10, RSRC_TILED | rsrcMakeFlags(2, 1, 0), 0, 0};
    JSprite* s = SpriteManager::createSprite(root, &d, true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getFrameCount(), 2);
    EXPECT_EQ(s->getPosition(), eng::Vec2(5, 6));
    // The sprite returns the caller's own descriptor address, not a copy, so the descriptor must
    // still exist whenever it is read through the sprite.
    EXPECT_EQ(s->getRsrcData(), &d);

    // Three asked for, two exist: the list holds only real frames.
    d.flags = RSRC_TILED | rsrcMakeFlags(3, 1, 0);
    EXPECT_EQ(SpriteManager::createSprite(root, &d, true)->getFrameCount(), 2);
    // None exist: no sprite at all.
    RSRC_DATA none = {"gone_%%.png", 0, 0, 10, 10, RSRC_TILED | rsrcMakeFlags(2, 1, 0), 0, 0};
    EXPECT_EQ(SpriteManager::createSprite(root, &none, true), nullptr);
    // A leading '%' is not a pattern: the full name is cut into a grid.
    testart::addFrame("%strip.png", 40, 20);
    // 40 x 20 cut into 2 x 2 gives cells of 20 x 10; index 3 is the last one, at x 20, y 10.
    RSRC_DATA grid = {"%strip.png", 0, 0, 20, 10, RSRC_TILED | rsrcMakeFlags(2, 2, 0), 0, 0};
    JSprite* g = SpriteManager::createSprite(root, &grid, true);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getFrameCount(), 4);
    g->setFrameIndex(3);
    EXPECT_EQ(g->getSpriteFrame()->getRect(), eng::Rect(20, 10, 20, 10));
    RSRC_DATA nameless = {nullptr, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(SpriteManager::createSprite(root, &nameless, true), nullptr);
}

TEST_F(SpriteManagerTest, DescriptorListsUseKeysOnlyWithinTheirCount) {
    testart::addFrame("a.png", 4, 4);
    testart::addFrame("b.png", 4, 4);
    RSRC_DATA da = {"a.png", 0, 0, 4, 4, 0, 0, 0};
    const RSRC_DATA* entries[3] = {&da, nullptr, &da};
    RSRC_DATAS datas = {3, entries};
    // One key for three entries: index 0 takes its picture from the key, and index 2 falls back to
    // the name in its descriptor.
    const char* names[1] = {"b.png"};
    RSRC_KEYS keys = {1, names};
    XArray<JSprite*>* row = SpriteManager::createSpritesArray(root, &keys, &datas, 0, 0, true);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->size(), 3);
    // The null entry keeps its slot, so positions in the result still match those in the
    // descriptor list.
    EXPECT_EQ(row->get(1), nullptr);  // a hole
    EXPECT_EQ(row->get(0)->getSpriteFrame(), SpriteManager::getEgSpriteFrame("b.png"));
    EXPECT_EQ(row->get(2)->getSpriteFrame(), SpriteManager::getEgSpriteFrame("a.png"));
    // Takes the pointer by reference and sets it to null, so the caller is not left holding a
    // freed array.
    SpriteManager::clearShapes(row);
    EXPECT_EQ(row, nullptr);

    // Two groups, one key list: the second group falls back to its own names.
    const RSRC_DATAS* groups[2] = {&datas, &datas};
    // The same rule one level up: group 0 has a key list, while group 1 lies past the single entry
    // in key2s.
    RSRC_DATA2S data2s = {2, groups};
    const RSRC_KEYS* keyGroups[1] = {&keys};
    RSRC_KEY2S key2s = {1, keyGroups};
    auto* table = SpriteManager::createSpritesArray(root, &key2s, &data2s, 0, 0, true);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get(0)->get(0)->getSpriteFrame(), SpriteManager::getEgSpriteFrame("b.png"));
    EXPECT_EQ(table->get(1)->get(0)->getSpriteFrame(), SpriteManager::getEgSpriteFrame("a.png"));
    SpriteManager::clearShapes(table);
}

TEST_F(SpriteManagerTest, VisibleRangesClampBothEnds) {
    XArray<JSprite*> arr(3);
    testart::addFrame("v.png", 2, 2);
    for (int i = 0; i < 3; ++i) arr.set(i, SpriteManager::createSprite(root, "v.png", 0, 0, true));
    // Both ends are inclusive and clamped to the array: -3 to 1 becomes 0 to 1, leaving index 2
    // alone, and 1 to 99 becomes 1 to 2.
    SpriteManager::setVisibleSprites(&arr, -3, 1, false);
    EXPECT_FALSE(arr.get(0)->isVisible());
    EXPECT_FALSE(arr.get(1)->isVisible());
    EXPECT_TRUE(arr.get(2)->isVisible());
    SpriteManager::setVisibleSprites(&arr, 1, 99, true);
    EXPECT_TRUE(arr.get(1)->isVisible());
}

TEST_F(SpriteManagerTest, FlipsMirrorTheAnchorAndReportChanges) {
    testart::addFrame("f.png", 10, 10);
    eng::Sprite* s = SpriteManager::createEgSprite(root, "f.png", 0, 0, true);
    ASSERT_NE(s, nullptr);
    s->setAnchorPoint(eng::Vec2(0.2f, 0.5f));
    EXPECT_TRUE(SpriteManager::setFlipXSprite(s, true));
    // Flipping mirrors the anchor, 1 - 0.2 = 0.8, so the picture stays in place around it.
    EXPECT_FLOAT_EQ(s->getAnchorPoint().x, 0.8f);
    // A repeated flip must do nothing: mirroring again would bring the anchor back to 0.2 while
    // the sprite stays flipped.
    EXPECT_FALSE(SpriteManager::setFlipXSprite(s, true));
    EXPECT_FLOAT_EQ(s->getAnchorPoint().x, 0.8f);
    EXPECT_TRUE(SpriteManager::isFlipXSprite(s));
    EXPECT_FALSE(SpriteManager::setFlipXSprite(nullptr, true));
}

TEST_F(SpriteManagerTest, AlphaRotationAndColourConversions) {
    testart::addFrame("c.png", 4, 4);
    JSprite* s = SpriteManager::createSprite(root, "c.png", 0, 0, true);
    // The rate is limited to 0 to 1 before it becomes an alpha of 0 to 255, so 1.5 gives 255 and
    // -1 gives 0.
    SpriteManager::setSpriteAlphaRate(s, 1.5f, false);
    EXPECT_EQ(SpriteManager::getSpriteAlpha(s), 255);
    SpriteManager::setSpriteAlphaRate(s, -1.f, false);
    EXPECT_EQ(SpriteManager::getSpriteAlpha(s), 0);

    struct Case {
        float in, out;
    } rot[] = {{370, 10}, {-30, 330}, {800, 440}, {90, 90}};
    // At most one full turn is added or taken away, so 800 becomes 440 and not 80. Callers with
    // larger angles get a value outside 0 to 360.
    for (const Case& c : rot) EXPECT_FLOAT_EQ(SpriteManager::rotateSprite(s, c.in), c.out);

    // All four bytes must survive the round trip, including the top one; a plain node has no
    // colour to read and gives 0.
    SpriteManager::setSpriteColor(s, 0x80102030u);
    EXPECT_EQ(SpriteManager::getSpriteColor(s), 0x80102030u);
    EXPECT_EQ(SpriteManager::getSpriteColor(eng::Node::create()), 0u);
}

TEST_F(SpriteManagerTest, GeometryOfSpritesLayersAndPlainNodes) {
    testart::addFrame("g.png", 40, 20);
    eng::Node* group = SpriteManager::createEgNode(root, 100, 100, 60, 60, true);  // left 70
    JSprite* s = SpriteManager::createSprite(group, "g.png", 30, 30, true);
    s->setScale(2.f);  // the frame size is read unscaled
    EXPECT_FLOAT_EQ(SpriteManager::getSpriteWidth(s), 40);
    // Measured in the parent: position 30 minus half of the unscaled width 40. Adding the group's
    // left edge at 70 gives the 80 below.
    EXPECT_FLOAT_EQ(SpriteManager::getSpriteLeft(s), 10);
    EXPECT_FLOAT_EQ(SpriteManager::getSpriteAbsLeft(s), 80);
    EXPECT_FLOAT_EQ(SpriteManager::getSpriteAbsPosX(s), 100);
    EXPECT_FLOAT_EQ(SpriteManager::getSpriteAbsScaleX(s, false), 2.f);
    // The bounding box (scaled) is what a touch hits.
    EXPECT_TRUE(SpriteManager::contains(s, 70.f + 30 + 39, 100, true));
    EXPECT_FALSE(SpriteManager::contains(s, 70.f + 30 + 41, 100, true));
    eng::Layer* l = SpriteManager::createLayer(root, true);
    EXPECT_FLOAT_EQ(SpriteManager::getSpriteWidth(l), SceneData::CAMERA_W);
    float* r = SpriteManager::getSpriteRect(group);
    EXPECT_FLOAT_EQ(r[0], 70);
    // Entry 2 is the right edge, 70 + 60 = 130, and not the width.
    EXPECT_FLOAT_EQ(r[2], 130);
    group->setVisible(false);
    // The sprite's own flag is untouched; it counts as hidden because its parent is.
    EXPECT_FALSE(SpriteManager::isVisibleSprite(s));
}

TEST_F(SpriteManagerTest, MemoryTexturesAreCheckedAndDroppedWhenUnused) {
    uint8_t nine[9] = {};
    // Nine bytes are too few to be an image, so the texture passed in comes back, here null, and
    // nothing is recorded.
    EXPECT_EQ(SpriteManager::createTexture2DData(nine, 9, nullptr), nullptr);
    EXPECT_EQ(SpriteManager::mTextureDatas.size(), 0);

    std::vector<uint8_t> png = testart::makePng(8, 4);
    eng::Sprite* s = SpriteManager::createEgSpriteData(root, false, png.data(), static_cast<int>(png.size()),
                                                       10, 10, true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), eng::Size(8, 4));
    ASSERT_EQ(SpriteManager::mTextureDatas.size(), 1);
    // Borrowed from the list to check the fallback; it is not valid after the entry is dropped
    // further down.
    eng::Texture2D* t = SpriteManager::mTextureDatas.elementAt(0)->texture;
    EXPECT_EQ(SpriteManager::createTexture2DData(nine, 9, t), t);  // too short: handed back

    // Reloading keeps the entry because the sprite still uses its texture.
    SpriteManager::reloadTextureDatas();  // still used: reloaded in place
    ASSERT_EQ(SpriteManager::mTextureDatas.size(), 1);
    SpriteManager::chkTextureDatas();
    EXPECT_EQ(SpriteManager::mTextureDatas.size(), 1);
    root->removeAllChildren();
    // The removed sprite may still be held by the autorelease pool, and with it the texture.
    // Draining first lets the check below see it as unused.
    eng::AutoreleasePool::drain();
    SpriteManager::chkTextureDatas();
    EXPECT_EQ(SpriteManager::mTextureDatas.size(), 0);

    // A header claiming 20000 x 20000 is refused before decoding.
    std::vector<uint8_t> huge = testart::makePng(2, 2, 20000, 20000);
    EXPECT_EQ(SpriteManager::createEgSpriteData(root, false, huge.data(), static_cast<int>(huge.size()), 0, 0,
                                                true),
              nullptr);
    EXPECT_EQ(SpriteManager::mTextureDatas.size(), 0);
}

TEST_F(SpriteManagerTest, FreedSpritesLeaveTheSharedLists) {
    testart::addFrame("ani_00.png", 4, 4);
    testart::addFrame("ani_01.png", 4, 4);
    RSRC_DATA d = {"ani_%%.png", 0, 0, 4, 4, RSRC_TILED_ANIMATED | rsrcMakeFlags(2, 1, 10), 0, 0};
    JSprite* s = SpriteManager::createSprite(root, &d, true);
    ASSERT_NE(s, nullptr);
    // Both sprites are animated, so creation puts them in the animated list, and this one joins
    // the useless list as well: counts of 2 and 1.
    SpriteManager::addUselessSprite(SpriteManager::createSprite(root, &d, true));
    EXPECT_EQ(SpriteManager::mAniSprites.size(), 2);
    EXPECT_EQ(SpriteManager::mUselessSprites.size(), 1);
    root->removeAllChildren();
    // Destroying the sprites must take them out of both lists, or the stop and start calls below
    // would walk over freed memory.
    eng::AutoreleasePool::drain();
    EXPECT_EQ(SpriteManager::mAniSprites.size(), 0);
    EXPECT_EQ(SpriteManager::mUselessSprites.size(), 0);
    SpriteManager::stopAnimate();  // touches nothing freed
    SpriteManager::startAnimate();
}

TEST_F(SpriteManagerTest, ButtonFeedbackStepsFramesOrScales) {
    testart::addFrame("b_00.png", 4, 4);
    testart::addFrame("b_01.png", 4, 4);
    const char* names[2] = {"b_00.png", "b_01.png"};
    JSprite* tiled = SpriteManager::createTiledSprite(root, names, 2, 0, 0, true, false, 0,
                                                      RSRC_TILED | rsrcMakeFlags(2, 1, 0));
    ASSERT_NE(tiled, nullptr);
    // Starts on the last of two frames, so stepping forward by one has to wrap to 0; releasing the
    // button brings back 1.
    tiled->setFrameIndex(1);
    SpriteManager::touchDownBtnSprite(tiled, 1, 1.2f, 0.2f);
    EXPECT_EQ(tiled->getCurrentFrameIndex(), 0);  // wraps from the last frame
    SpriteManager::touchUpBtnSprite(tiled, 0, 1.0f, 0.1f);
    EXPECT_EQ(tiled->getCurrentFrameIndex(), 1);

    eng::Node* plain = eng::Node::create();
    SpriteManager::touchDownBtnSprite(plain, 1, 1.2f, 0.2f);
    // A node without frames gets an action under the button tag instead of a frame step.
    EXPECT_NE(plain->getActionByTag(SpriteManager::TAG_BUTTON), nullptr);
}

}  // namespace

namespace {

TEST_F(SpriteManagerTest, GrayWalksTheSubtreeAndStopsAtSettledGraySprites) {
    testart::addFrame("gr.png", 4, 4);
    GraySprite* top = SpriteManager::createGraySprite(root, "gr.png", 0, 0, false, true);
    eng::Sprite* plainChild = SpriteManager::createEgSprite(top, "gr.png", 0, 0, true);
    GraySprite* grayChild = SpriteManager::createGraySprite(top, "gr.png", 0, 0, false, true);
    eng::Sprite* deep = SpriteManager::createEgSprite(grayChild, "gr.png", 0, 0, true);
    eng::GLProgram* gray = SpriteManager::getEgGLProgramGray(false);
    // Must be present, or the comparisons below could match on null pointers.
    ASSERT_NE(gray, nullptr);
    top->setGray(true);
    EXPECT_TRUE(top->isGray());
    EXPECT_TRUE(grayChild->isGray());
    // The sprite "deep" hangs under grayChild, so finding it gray shows that the walk goes further
    // than direct children.
    for (eng::Sprite* s : {static_cast<eng::Sprite*>(top), plainChild, deep}) {
        EXPECT_EQ(s->getShaderProgram(), gray);
    }
    // Already gray: the walk ends there and its children are left alone.
    deep->setShaderProgram(nullptr);
    SpriteManager::setGray(grayChild, true);
    EXPECT_EQ(deep->getShaderProgram(), nullptr);
    top->setGray(false);
    EXPECT_NE(plainChild->getShaderProgram(), gray);
    EXPECT_FALSE(grayChild->isGray());
    SpriteManager::reloadSpriteDatas();
    // The program object stays the same across a reload, so sprites that hold its pointer remain
    // valid.
    EXPECT_EQ(SpriteManager::getEgGLProgramGray(false), gray);  // rebuilt in place
}

TEST_F(SpriteManagerTest, ShowAndRaiseUsesTheZCounterOnlyWhenAsked) {
    testart::addFrame("z.png", 4, 4);
    eng::Sprite* a = SpriteManager::createEgSprite(root, "z.png", 0, 0, false);
    eng::Sprite* b = SpriteManager::createEgSprite(root, "z.png", 0, 0, true);
    SpriteManager::mIsReorderChild = true;
    // Showing a sprite uses the current counter value and then advances it: a gets 50 and the
    // counter becomes 51.
    SpriteManager::initEntityZIndex(50);
    SpriteManager::setEntityVisible(a, true);
    EXPECT_EQ(a->getLocalZOrder(), 50);
    EXPECT_EQ(SpriteManager::mSpriteZIndex, 51);
    SpriteManager::setEntityVisible(b, false);
    // Hiding moves the sprite to a fixed high order and leaves the counter alone.
    EXPECT_EQ(b->getLocalZOrder(), 999999);
    SpriteManager::setEntityVisible(b, false);  // already hidden: nothing
    EXPECT_EQ(SpriteManager::mSpriteZIndex, 51);
    SpriteManager::mIsReorderChild = false;
    // With reordering off, showing changes visibility alone, so the order from the earlier hide
    // remains.
    SpriteManager::setEntityVisible(b, true);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->getLocalZOrder(), 999999);
    // Restores the default start, since the counter is shared with later tests.
    SpriteManager::initEntityZIndex();
}

TEST_F(SpriteManagerTest, UrlSpritesRefuseShortAddressesAndLocalFiles) {
    EXPECT_EQ(SpriteManager::getURLSprite("h", root, 0, 0, false, true), nullptr);
    // The cast picks the overload that takes a C string, which a bare nullptr might not settle.
    EXPECT_EQ(SpriteManager::getURLSprite(static_cast<const char*>(nullptr), root, 0, 0, false, true),
              nullptr);
    EXPECT_EQ(SpriteManager::getURLSprite("file:///etc/hostname", root, 0, 0, false, true), nullptr);
    // Refused addresses must leave nothing behind, neither a child under the root nor a recorded
    // texture.
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(SpriteManager::mTextureDatas.size(), 0);
}

TEST_F(SpriteManagerTest, ParticlesNeedAKnownTypeAndFrame) {
    testart::addFrame("spark.png", 8, 8);
    // One condition fails at a time: an unknown type 9 with a real frame, then the valid type 8
    // with a missing frame.
    EXPECT_EQ(SpriteManager::createParticle(root, "spark.png", 9, 0, 0, 1, 10, 1, 0), nullptr);
    EXPECT_EQ(SpriteManager::createParticle(root, "nothing.png", 8, 0, 0, 1, 10, 1, 0), nullptr);
    PARTICLE_DATA d = {"spark.png", 8, 10, 20, 0.5f, 100, 0.4f, 360};
    eng::ParticleSystem* p = SpriteManager::createParticle(root, &d);
    ASSERT_NE(p, nullptr);
    p->setTag(7);
    EXPECT_EQ(SpriteManager::isActiveParticle(root, 7), p);
    SpriteManager::stopParticle(root, 7);
    // Stopping does not remove the node: it no longer counts as active but is still found by its
    // tag, which is how the reset below can start it again.
    EXPECT_EQ(SpriteManager::isActiveParticle(root, 7), nullptr);
    EXPECT_EQ(SpriteManager::getParticle(root, 7), p);
    SpriteManager::resetParticle(root, 7);
    EXPECT_TRUE(p->isActive());
}

}  // namespace
