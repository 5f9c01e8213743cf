// Tree order, tags, geometry and ownership of nodes.
#include <vector>

#include "EngineFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

// Logs its tag when drawn.
class TagNode : public Node {
  public:
    static TagNode* create(int tag, std::vector<int>* log) {
        TagNode* n = new TagNode();
        n->setTag(tag);
        n->mLog = log;
        n->autorelease();
        return n;
    }
    void draw(Renderer*, const Mat&) override { mLog->push_back(getTag()); }

  protected:
    void setLog(std::vector<int>* log) { mLog = log; }

  private:
    std::vector<int>* mLog = nullptr;
};

// Logs its tag (negated) when visited, as game layers do their per-frame work there, and moves
// itself to the back of its parent in its first visit.
class VisitLogNode : public TagNode {
  public:
    static VisitLogNode* create(int tag, std::vector<int>* log) {
        VisitLogNode* n = new VisitLogNode();
        n->setTag(tag);
        n->mVisits = log;
        n->setLog(log);
        n->autorelease();
        return n;
    }
    void visit() override {
        mVisits->push_back(-getTag());
        if (mMove && getParent() != nullptr) getParent()->reorderChild(this, -50);
        mMove = false;
        TagNode::visit();
    }

  private:
    std::vector<int>* mVisits = nullptr;
    bool mMove = true;
};

std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* c : parent->getChildren()) tags.push_back(c->getTag());
    return tags;
}

void expectNear(const Vec2& got, const Vec2& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

class NodeTest : public engtest::EngineTest {};

}  // namespace

TEST_F(NodeTest, ChildrenDrawByZThenArrivalWithNegativeZBehindParent) {
    std::vector<int> log;
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    TagNode* parent = TagNode::create(100, &log);
    scene->addChild(parent);
    parent->addChild(TagNode::create(1, &log), 0);
    parent->addChild(TagNode::create(2, &log), -1);
    parent->addChild(TagNode::create(3, &log), 0);
    parent->addChild(TagNode::create(4, &log), 999999);
    parent->addChild(TagNode::create(5, &log), -100);
    parent->addChild(TagNode::create(6, &log), -1);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{5, 2, 6, 1, 3, 4}));

    // A reorder to the same z is a new arrival: it goes after its equal-z siblings.
    parent->reorderChild(parent->getChildByTag(1), 0);
    parent->getChildByTag(2)->setLocalZOrder(-1);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{5, 6, 2, 3, 1, 4}));

    Director::getInstance()->mainLoop();
    EXPECT_EQ(log, (std::vector<int>{5, 6, 2, 100, 3, 1, 4}));

    // Invisible nodes hide their whole subtree.
    log.clear();
    parent->getChildByTag(3)->addChild(TagNode::create(30, &log));
    parent->getChildByTag(3)->setVisible(false);
    Director::getInstance()->mainLoop();
    EXPECT_EQ(log, (std::vector<int>{5, 6, 2, 100, 1, 4}));
}

TEST_F(NodeTest, TagsFindRemoveAndReparent) {
    Node* root = Node::create();
    root->retain();
    Node* a = Node::create();
    root->addChild(a, 0, 0x40000);
    Node* b = Node::create();
    root->addChild(b, 0, -5);
    EXPECT_EQ(root->getChildByTag(0x40000), a);
    EXPECT_EQ(root->getChildByTag(-5), b);
    EXPECT_EQ(root->getChildByTag(Node::INVALID_TAG), nullptr);
    EXPECT_EQ(root->getChildByTag(7), nullptr);
    EXPECT_EQ(a->getParent(), root);

    // Re-parenting a live node: retain, remove without cleanup, add elsewhere.
    Node* other = Node::create();
    root->addChild(other);
    a->retain();
    a->removeFromParentAndCleanup(false);
    other->addChild(a, -100);
    a->release();
    EXPECT_EQ(a->getParent(), other);
    EXPECT_EQ(root->getChildByTag(0x40000), nullptr);
    EXPECT_EQ(other->getChildByTag(0x40000), a);

    root->removeChildByTag(-5);
    EXPECT_EQ(root->getChildrenCount(), 1u);

    // Adding a node that already has a parent, or below itself, is refused.
    expectAsserts(2);
    root->addChild(a);
    EXPECT_EQ(a->getParent(), other);
    a->addChild(root);
    EXPECT_EQ(root->getParent(), nullptr);
    root->release();
}

TEST_F(NodeTest, ParentsOwnChildrenAndPoolDrainsFreeTheRest) {
    const int before = Ref::getLiveCount();
    Node* parent = Node::create();
    parent->retain();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_EQ(child->getReferenceCount(), 2u);
    AutoreleasePool::drain();
    EXPECT_EQ(child->getReferenceCount(), 1u);
    Node::create();  // nobody keeps it
    EXPECT_EQ(Ref::getLiveCount(), before + 3);
    AutoreleasePool::drain();
    EXPECT_EQ(Ref::getLiveCount(), before + 2);
    parent->release();
    EXPECT_EQ(Ref::getLiveCount(), before);
}

TEST_F(NodeTest, WorldConversionThroughScaledSceneLayerAndRotatedSprite) {
    // Screen scale 1.5 on the root scene, a layer scaled 2 around its anchor, a rotated child.
    Scene* scene = Scene::create();
    scene->setAnchorPoint(Vec2::ZERO);
    scene->setPosition(10.f, 20.f);
    scene->setScaleX(1.5f);
    scene->setScaleY(1.25f);
    Layer* layer = Layer::create();  // 800 x 480, anchor (0.5, 0.5), position = lower-left corner
    layer->setPosition(100.f, 0.f);
    layer->setScale(2.f);
    scene->addChild(layer);
    Node* child = Node::create();
    child->setContentSize(Size(40.f, 20.f));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(400.f, 240.f);  // the layer's anchor: scaling leaves it in place
    child->setRotation(90.f);          // clockwise
    child->setScale(3.f, 1.f);
    layer->addChild(child);

    // Layer: point x lands at layer.x + ax + (x - ax) * s.
    expectNear(layer->getNodeToParentTransform().apply(Vec2(500.f, 300.f)),
               Vec2(100.f + 400.f + 100.f * 2.f, 240.f + 60.f * 2.f));
    // The child's anchor sits on the layer's anchor: world = scene(layer(400, 240)).
    expectNear(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(10.f + 1.5f * 500.f, 20.f + 1.25f * 240.f));
    // Node +x turns clockwise to -y, scaled by 3, then 2 (layer), then the scene's y scale.
    Vec2 ax = child->convertToWorldSpaceAR(Vec2(1.f, 0.f)) - child->convertToWorldSpaceAR(Vec2::ZERO);
    expectNear(ax, Vec2(0.f, -3.f * 2.f * 1.25f));
    Vec2 ay = child->convertToWorldSpaceAR(Vec2(0.f, 1.f)) - child->convertToWorldSpaceAR(Vec2::ZERO);
    expectNear(ay, Vec2(2.f * 1.5f, 0.f));
    // And back.
    expectNear(child->convertToNodeSpace(child->convertToWorldSpace(Vec2(7.f, 3.f))), Vec2(7.f, 3.f));

    // The bounding box (parent space) has the rotation and scale applied: 120 x 20 turned upright.
    Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.size.width, 20.f, 1e-3f);
    EXPECT_NEAR(box.size.height, 120.f, 1e-3f);
    EXPECT_NEAR(box.getMidX(), 400.f, 1e-3f);
    EXPECT_NEAR(box.getMidY(), 240.f, 1e-3f);

    // Moving the anchor on the fly keeps the same formula (pinch zoom).
    layer->setAnchorPoint(Vec2(0.25f, 0.f));
    expectNear(layer->getNodeToParentTransform().apply(Vec2(300.f, 10.f)),
               Vec2(100.f + 200.f + 100.f * 2.f, 0.f + 10.f * 2.f));
}

TEST_F(NodeTest, UnseenFramesRunEveryVisitInOrderButDrawNothing) {
    // The same tree, drawn and unseen: the visits (and what they change) are the same frame by
    // frame; only the drawn run draws, and neither leaves a matrix on the stack.
    std::vector<std::vector<int>> visits;
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "unseen" : "drawn");
        std::vector<int> log;
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->getRenderer()->setDrawingSkipped(skipped);
        TagNode* parent = TagNode::create(100, &log);
        scene->addChild(parent);
        parent->addChild(VisitLogNode::create(1, &log), 0);
        parent->addChild(TagNode::create(2, &log), -1);
        VisitLogNode* deep = VisitLogNode::create(3, &log);
        parent->addChild(deep, 5);
        deep->addChild(VisitLogNode::create(4, &log), -2);
        TagNode* hidden = TagNode::create(6, &log);
        hidden->setVisible(false);
        hidden->addChild(VisitLogNode::create(7, &log));
        parent->addChild(hidden, 1);
        for (int frame = 0; frame < 2; ++frame) Director::getInstance()->mainLoop();
        EXPECT_EQ(Director::getInstance()->getRenderer()->getMatrixDepth(), 0u);
        std::vector<int> drawn, visited;
        for (int v : log) (v < 0 ? visited : drawn).push_back(v);
        if (skipped) {
            EXPECT_TRUE(drawn.empty());
        } else {
            // In the second frame 1 and 3 have moved behind their parent.
            EXPECT_EQ(drawn, (std::vector<int>{2, 100, 1, 4, 3, 1, 4, 3, 2, 100}));
        }
        visits.push_back(visited);
        Director::getInstance()->getRenderer()->setDrawingSkipped(false);
    }
    EXPECT_EQ(visits[0], (std::vector<int>{-1, -3, -4, -1, -3, -4}));
    EXPECT_EQ(visits[1], visits[0]);
}
