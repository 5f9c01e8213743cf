#include <gtest/gtest.h>

#include "core/XVector.h"
#include "engine/scene/Node.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"
#include "sprite/TestFrames.h"

namespace {

class SpriteGroupsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneData::reset();
        testart::addFrame("g.png", 2, 2);
        root = eng::Node::create();
        root->retain();
    }
    void TearDown() override {
        SpriteManager::clearDatas();
        root->release();
        testart::resetWorld();
    }
    eng::Node* make() { return SpriteManager::createSprite(root, "g.png", 0, 0, true); }
    eng::Node* root = nullptr;
};

// Rows of a two-level plain array and of a vector of vectors: every node is reached, and null
// rows and null entries are passed over.
TEST_F(SpriteGroupsTest, TwoLevelFormsReachEveryNodeAndSkipHoles) {
    eng::Node* row0[3] = {make(), nullptr, make()};
    eng::Node* row2[3] = {make(), make(), make()};
    eng::Node* const* rows[3] = {row0, nullptr, row2};
    SpriteManager::setVisibleSprites(rows, 3, 3, false);
    for (eng::Node* n : {row0[0], row0[2], row2[0], row2[1], row2[2]}) EXPECT_FALSE(n->isVisible());

    auto* a = new XVector<JSprite*>();
    a->addElement(static_cast<JSprite*>(make()));
    a->addElement(nullptr);
    auto* b = new XVector<JSprite*>();
    b->addElement(static_cast<JSprite*>(make()));
    auto* table = new XVector<XVector<JSprite*>*>();
    table->addElement(a);
    table->addElement(nullptr);
    table->addElement(b);
    SpriteManager::setVisibleSprites(table, false);
    EXPECT_FALSE(a->elementAt(0)->isVisible());
    EXPECT_FALSE(b->elementAt(0)->isVisible());
    SpriteManager::setVisibleSprites(table, true);
    EXPECT_TRUE(a->elementAt(0)->isVisible());
    EXPECT_TRUE(b->elementAt(0)->isVisible());
    SpriteManager::clearShapes(table);
    EXPECT_EQ(table, nullptr);
}

// Plain two- and three-level lists: entries are zeroed, the arrays freed only when asked, and the
// nodes stay with their parent.
TEST_F(SpriteGroupsTest, PlainNestedListsAreEmptiedWithoutReleasingNodes) {
    auto** row = new eng::Node* [2] { make(), make() };
    auto*** rows = new eng::Node** [2] { row, nullptr };
    SpriteManager::clearShapes(rows, 2, 2, false);  // kept: the caller still owns the arrays
    EXPECT_EQ(row[0], nullptr);
    EXPECT_EQ(row[1], nullptr);
    EXPECT_EQ(rows[0], row);
    SpriteManager::clearShapes(rows, 2, 2, true);  // freed (LeakSanitizer checks the rest)

    auto*** t0 =
        new eng::Node** [2] { new eng::Node* [3] { make(), nullptr, make() }, new eng::Node* [3] {} };
    auto*** t1 = new eng::Node** [2] { nullptr, new eng::Node* [3] { make(), make(), make() } };
    eng::Node** t1row = t1[1];
    auto**** tables = new eng::Node*** [3] { t0, nullptr, t1 };
    SpriteManager::clearShapes(tables, 3, 2, 3, false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t1row[i], nullptr);
    SpriteManager::clearShapes(tables, 3, 2, 3, true);
    SpriteManager::clearShapes(static_cast<eng::Node****>(nullptr), 1, 1, 1, true);  // no-op

    EXPECT_EQ(root->getChildren().size(), 7u);
    for (eng::Node* n : root->getChildren()) EXPECT_EQ(n->getParent(), root);
}

// A full-screen background covers a wider screen: centred and scaled by the larger ratio.
TEST_F(SpriteGroupsTest, FitBackgroundCoversTheScreen) {
    testart::addFrame("bg.png", 400, 300);
    SceneData::CAMERA_W = 1280.f / 1.5f;
    SceneData::CAMERA_H = 480.f;
    eng::Sprite* bg = SpriteManager::createBGFitEgSprite(root, true, "bg.png", true);
    ASSERT_NE(bg, nullptr);
    EXPECT_FLOAT_EQ(bg->getScaleX(), SceneData::CAMERA_W / 400.f);
    EXPECT_FLOAT_EQ(bg->getScaleY(), SceneData::CAMERA_W / 400.f);
    EXPECT_FLOAT_EQ(bg->getPositionX(), SceneData::CAMERA_W / 2);
    EXPECT_FLOAT_EQ(bg->getPositionY(), 240.f);
    EXPECT_EQ(bg->getLocalZOrder(), SpriteManager::Z_BACK);
    EXPECT_EQ(SpriteManager::createBGFitEgSprite(root, false, "none.png", true), nullptr);
}

// Descriptor boxes, also measured from another descriptor of the same layout.
TEST_F(SpriteGroupsTest, DescriptorBoxesContainTheirEdges) {
    const RSRC_DATA layout[2] = {{"a", 100, 50, 0, 0, 0, 0, 0}, {"b", 10, 20, 30, 40, 0, 0, 0}};
    struct Case {
        float x, y;
        bool inB, inBFromA;
    } cases[] = {
        {10, 20, true, false},  {40, 60, true, false},   {41, 60, false, false},
        {110, 70, false, true}, {140, 110, false, true}, {141, 110, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteManager::contains(&layout[1], c.x, c.y), c.inB) << c.x << "," << c.y;
        EXPECT_EQ(SpriteManager::contains(layout, 1, 0, c.x, c.y), c.inBFromA) << c.x << "," << c.y;
    }
    EXPECT_FALSE(SpriteManager::contains(static_cast<const RSRC_DATA*>(nullptr), 0, 0));
}

}  // namespace
