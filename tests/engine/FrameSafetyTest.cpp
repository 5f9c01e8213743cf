// Changes to the tree, the scheduler and the action manager from inside their own passes.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/action/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

class FrameSafetyTest : public engtest::EngineTest {};

std::vector<std::string> gLog;

// Records its draws and its destruction by name.
class NamedLayer : public Layer {
  public:
    static NamedLayer* create(const std::string& name) {
        NamedLayer* l = new NamedLayer();
        l->init();
        l->mName = name;
        l->autorelease();
        return l;
    }
    ~NamedLayer() override { gLog.push_back("~" + mName); }
    void draw(Renderer*, const Mat&) override { gLog.push_back(mName); }
    void setName(const std::string& name) { mName = name; }

  protected:
    std::string mName;
};

// The scene switch: inside its own visit the root layer removes itself from the root scene,
// moves the popup layer to the top and adds the next root layer at z 0.
class SwitchingLayer : public NamedLayer {
  public:
    static SwitchingLayer* create(const std::string& name, Node* popup) {
        SwitchingLayer* l = new SwitchingLayer();
        l->init();
        l->mName = name;
        l->mPopup = popup;
        l->autorelease();
        return l;
    }
    void visit() override {
        if (mSwitch) {
            Node* scene = getParent();
            removeFromParentAndCleanup(true);
            scene->reorderChild(mPopup, 100);
            scene->addChild(NamedLayer::create("next"), 0);
            mSwitch = false;
        }
        NamedLayer::visit();
    }
    bool mSwitch = true;
    Node* mPopup = nullptr;
};

}  // namespace

TEST_F(FrameSafetyTest, RootLayerRemovesItselfDuringItsVisitAndAddsTheNextLayer) {
    gLog.clear();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    NamedLayer* popup = NamedLayer::create("popup");
    scene->addChild(popup, 0);
    SwitchingLayer* root = SwitchingLayer::create("old", popup);
    root->addChild(NamedLayer::create("oldChild"));
    root->runAction(RepeatForever::create(RotateBy::create(1.f, 10.f)));
    root->scheduleUpdate();
    scene->addChild(root, 0);
    NamedLayer* below = NamedLayer::create("below");
    scene->addChild(below, 0);
    AutoreleasePool::drain();  // the scene is now the last owner of its layers

    Director::getInstance()->mainLoop();
    // The old layer finishes its visit (it is kept alive), the rest of the stable copy is drawn,
    // the new layer waits for the next frame, and the old one dies with the frame's end.
    EXPECT_EQ(gLog, (std::vector<std::string>{"popup", "old", "oldChild", "below", "~old", "~oldChild"}));
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0);
    EXPECT_EQ(Director::getInstance()->getScheduler()->getScheduledCount(), 0u);

    gLog.clear();
    Director::getInstance()->mainLoop();
    EXPECT_EQ(gLog, (std::vector<std::string>{"below", "next", "popup"}));
    gLog.clear();
}

TEST_F(FrameSafetyTest, SiblingRemovedEarlierInTheVisitIsNotDrawn) {
    gLog.clear();
    struct Remover : NamedLayer {
        Node* victim = nullptr;
        void visit() override {
            if (victim) victim->removeFromParentAndCleanup(true);
            victim = nullptr;
            NamedLayer::visit();
        }
    };
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Remover* remover = new Remover();
    remover->init();
    remover->setName("remover");
    remover->autorelease();
    NamedLayer* victim = NamedLayer::create("victim");
    remover->victim = victim;
    scene->addChild(remover, 0);
    scene->addChild(victim, 1);
    AutoreleasePool::drain();
    Director::getInstance()->mainLoop();
    EXPECT_EQ(gLog, (std::vector<std::string>{"remover", "~victim"}));
    gLog.clear();
}

TEST_F(FrameSafetyTest, SchedulerSurvivesChangesFromInsideItsPass) {
    struct Worker : Node {
        std::vector<std::string>* log = nullptr;
        std::string name;
        int updates = 0;
        std::function<void(Worker*)> onUpdate;
        void update(float) override {
            ++updates;
            log->push_back(name);
            if (onUpdate && updates == 1) onUpdate(this);
        }
    };
    std::vector<std::string> log;
    auto make = [&](const std::string& name) {
        Worker* w = new Worker();
        w->autorelease();
        w->log = &log;
        w->name = name;
        return w;
    };
    Node* parent = Node::create();
    parent->retain();
    Worker* self = make("self");      // unschedules itself
    Worker* killer = make("killer");  // removes the next worker (its last owner)
    Worker* victim = make("victim");
    Worker* spawner = make("spawner");  // schedules a new worker
    Worker* autoRemove = make("auto");  // removes itself from its parent, as particle systems do
    Worker* late = make("late");
    for (Worker* w : {self, killer, victim, spawner, autoRemove}) {
        parent->addChild(w);
        w->scheduleUpdate();
    }
    self->scheduleUpdate();  // twice is harmless
    self->onUpdate = [](Worker* w) { w->unscheduleUpdate(); };
    killer->onUpdate = [victim](Worker*) { victim->removeFromParentAndCleanup(true); };
    spawner->onUpdate = [late](Worker*) { late->scheduleUpdate(); };
    parent->addChild(late);
    autoRemove->onUpdate = [](Worker* w) {
        w->removeFromParentAndCleanup(true);
        w->setVisible(false);  // still alive until its update returns
    };
    AutoreleasePool::drain();  // the parent is now the last owner of every worker

    Director::getInstance()->mainLoop();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "killer", "spawner", "auto"}));
    log.clear();
    Director::getInstance()->mainLoop();
    EXPECT_EQ(log, (std::vector<std::string>{"killer", "spawner", "late"}));
    EXPECT_EQ(Director::getInstance()->getScheduler()->getScheduledCount(), 3u);
    parent->release();
    EXPECT_EQ(Director::getInstance()->getScheduler()->getScheduledCount(), 0u);
}

TEST_F(FrameSafetyTest, ActionsThatRemoveTheirTargetOrStopActionsMidStep) {
    Node* parent = Node::create();
    parent->retain();
    int after = 0;

    // A call-func step frees its target (the parent held the last reference).
    Node* doomed = Node::create();
    parent->addChild(doomed);
    doomed->runAction(
        // The step still touches its target after removing it: it lives until the step ends.
        Sequence::create(CallFuncN::create([](Node* n) {
                             n->removeFromParentAndCleanup(true);
                             n->setVisible(false);
                         }),
                         CallFunc::create([&] { ++after; }), MoveBy::create(1.f, Vec2(1.f, 1.f))));
    doomed->runAction(RepeatForever::create(RotateBy::create(1.f, 1.f)));

    // A step stops every action of its own target, itself included.
    Node* stopper = Node::create();
    parent->addChild(stopper);
    stopper->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->stopAllActions(); }),
                                        CallFunc::create([&] { ++after; })));
    stopper->runAction(MoveBy::create(1.f, Vec2(5.f, 0.f)));

    // A step stops another node's action and starts a new one on it.
    Node* other = Node::create();
    parent->addChild(other);
    Action* otherMove = other->runAction(MoveBy::create(1.f, Vec2(5.f, 0.f)));
    Node* meddler = Node::create();
    parent->addChild(meddler);
    meddler->runAction(CallFunc::create([&] {
        other->stopAction(otherMove);
        other->runAction(ScaleTo::create(0.f, 2.f));
    }));
    AutoreleasePool::drain();  // the parent is now the last owner of every node

    Director::getInstance()->mainLoop();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(parent->getChildrenCount(), 3u);
    EXPECT_EQ(stopper->getNumberOfRunningActions(), 0);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1);
    Director::getInstance()->mainLoop();
    EXPECT_EQ(other->getScale(), 2.f);
    EXPECT_EQ(other->getPositionX(), 0.f);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0);
    parent->release();
}

TEST_F(FrameSafetyTest, DestroyedNodeLeavesNoSchedulerOrActionEntries) {
    struct Updater : Node {
        void update(float) override {}
        ~Updater() override { unscheduleUpdate(); }  // as game sprites do
    };
    Updater* n = new Updater();
    n->scheduleUpdate();
    n->runAction(RepeatForever::create(Sequence::create(Blink::create(1.f, 3), DelayTime::create(1.f))));
    n->runAction(MoveBy::create(10.f, Vec2(1.f, 1.f)));
    Director::getInstance()->mainLoop();
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 2);
    n->release();
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0);
    EXPECT_EQ(Director::getInstance()->getScheduler()->getScheduledCount(), 0u);
    Director::getInstance()->mainLoop();
}
