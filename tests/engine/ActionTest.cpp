// Action values over time, composition, tags, pause and custom subclasses.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

using namespace eng;

namespace {

// Shared setup for the action tests. Each test gets a fresh fixture object, so mNodes starts empty
// and holds just the nodes that test made.
class ActionTest : public engtest::EngineTest {
  protected:
    // The non-default start pose makes absolute and relative actions tell apart: a move by 100
    // ends at x = 110, a move to 100 at x = 100. The retain gives the fixture its own reference,
    // which TearDown gives back.
    Node* makeNode() {
        Node* n = Node::create();
        n->retain();
        n->setPosition(10.f, 20.f);
        n->setRotation(30.f);
        mNodes.push_back(n);
        return n;
    }
    // The nodes must go first: the base TearDown compares the live object count with the one taken
    // in SetUp, and a node still retained here would count as a leak.
    void TearDown() override {
        for (Node* n : mNodes) n->release();
        engtest::EngineTest::TearDown();
    }
    // Steps the action manager alone, so scheduled node updates do not run. An action's first tick
    // only starts it; the dt of that tick is not counted as elapsed time.
    static void tick(float dt) { Director::getInstance()->getActionManager()->update(dt); }

    std::vector<Node*> mNodes;
};

// Runs `action` on `node` and samples `read` at the given times (seconds since the start). The
// first manager step is the start (t = 0); each further step adds 1/8 s.
std::vector<float> sample(Node* node, Action* action, const std::function<float(Node*)>& read,
                          const std::vector<double>& times) {
    // 1/8 is exact in binary, so adding it up gives no rounding drift and samples at 0.25 or 0.5 s
    // fall exactly on a step.
    const float dt = 0.125f;
    node->runAction(action);
    ActionManager* manager = Director::getInstance()->getActionManager();
    manager->update(dt);
    double now = 0.0;
    std::vector<float> out;
    // Time only moves forward, so `times` must be ascending. A time between steps is read at the
    // next one: 0.3 would be sampled at 0.375. Times past the end are allowed and show that the
    // final value stays.
    for (double t : times) {
        while (now + 1e-9 < t) {
            manager->update(dt);
            now += dt;
        }
        out.push_back(read(node));
    }
    return out;
}

float posX(Node* n) {
    return n->getPositionX();
}
float posY(Node* n) {
    return n->getPositionY();
}
float scaleX(Node* n) {
    return n->getScaleX();
}
float scaleY(Node* n) {
    return n->getScaleY();
}
float rotation(Node* n) {
    return n->getRotation();
}
float opacity(Node* n) {
    return n->getOpacity();
}
float red(Node* n) {
    return n->getColor().r;
}
float visible(Node* n) {
    return n->isVisible() ? 1.f : 0.f;
}

// An appearance fade over a whole subtree, as game code writes them.
class SubtreeFade : public ActionInterval {
  public:
    static SubtreeFade* create(float duration, uint8_t from, uint8_t to) {
        SubtreeFade* a = new SubtreeFade();
        a->initWithDuration(duration);
        a->mFrom = from;
        a->mTo = to;
        a->autorelease();
        return a;
    }
    // Builds a new, unstarted action from the stored settings, so no target or progress is carried
    // over.
    SubtreeFade* clone() const override { return create(mDuration, mFrom, mTo); }
    // Playing backwards is the same fade with its ends swapped: 0 to 255 becomes 255 to 0.
    SubtreeFade* reverse() const override { return create(mDuration, mTo, mFrom); }
    void update(float t) override {
        if (!getTarget()) return;
        // The subtraction is done in int, so a falling fade gets a negative range instead of
        // wrapping. The cast truncates: halfway from 0 to 255 is 127.5, stored as 127, and halfway
        // back gives 127 too.
        apply(getTarget(), static_cast<uint8_t>(mFrom + (mTo - mFrom) * t));
    }

  private:
    // Writes the same absolute opacity to the node and then to its descendants, so whatever
    // opacity a child had before is overwritten, not scaled.
    static void apply(Node* n, uint8_t o) {
        n->setOpacity(o);
        for (Node* c : n->getChildren()) apply(c, o);
    }
    uint8_t mFrom = 0, mTo = 255;
};

// Shows or hides its target as a zero-length step.
class ActionVisible : public ActionInterval {
  public:
    static ActionVisible* create(bool show) {
        ActionVisible* a = new ActionVisible();
        a->initWithDuration(0.f);
        a->mShow = show;
        a->autorelease();
        return a;
    }
    ActionVisible* clone() const override { return create(mShow); }
    // The progress value is ignored: one call is enough to reach the final state, and a repeated
    // call changes nothing.
    void update(float) override {
        if (getTarget()) getTarget()->setVisible(mShow);
    }

  private:
    bool mShow = true;
};

}  // namespace

TEST_F(ActionTest, EachActionAtChosenTimes) {
    struct Case {
        std::string name;
        // A factory rather than a ready action, so each action is created just before it runs and
        // not while the table is being built.
        std::function<Action*()> make;
        float (*read)(Node*);
        std::vector<double> times;
        // Matched with `times` by index. Colour and opacity values show truncation: FadeTo 64 is
        // at 255 - 95.5 = 159.5 halfway, so 159 is expected. JumpBy y peaks in the middle of each
        // jump: 20 + 40 = 60 at 0.25 s, and it is back on 20 at 0.5 s.
        std::vector<float> want;
    };
    // Node start: position (10, 20), scale 1, rotation 30, opacity 255, white, visible.
    const std::vector<Case> cases = {
        {"MoveTo",
         [] { return MoveTo::create(1.f, Vec2(110.f, 20.f)); },
         posX,
         {0, 0.25, 0.5, 1, 1.5},
         {10, 35, 60, 110, 110}},
        {"MoveBy",
         [] { return MoveBy::create(0.5f, Vec2(0.f, -50.f)); },
         posY,
         {0, 0.25, 0.5},
         {20, -5, -30}},
        {"ScaleTo x", [] { return ScaleTo::create(1.f, 2.f, 0.5f); }, scaleX, {0.5, 1}, {1.5f, 2.f}},
        {"ScaleTo y", [] { return ScaleTo::create(1.f, 2.f, 0.5f); }, scaleY, {0.5, 1}, {0.75f, 0.5f}},
        {"ScaleTo uniform", [] { return ScaleTo::create(0.25f, 25.f); }, scaleY, {0.125, 0.25}, {13.f, 25.f}},
        // The whole sweep: no shortest-path reduction.
        {"RotateTo", [] { return RotateTo::create(1.f, 1000.f); }, rotation, {0.5, 1}, {515, 1000}},
        {"RotateBy", [] { return RotateBy::create(0.5f, -90.f); }, rotation, {0.25, 0.5}, {-15, -60}},
        {"RotateBy forever",
         [] { return RepeatForever::create(RotateBy::create(1.f, 3.f)); },
         rotation,
         {2.5},
         {37.5f}},
        {"FadeOut", [] { return FadeOut::create(1.f); }, opacity, {0, 0.5, 1}, {255, 127, 0}},
        {"FadeIn", [] { return FadeIn::create(1.f); }, opacity, {0, 0.5, 1}, {0, 127, 255}},
        {"FadeTo", [] { return FadeTo::create(1.f, 64); }, opacity, {0.5, 1}, {159, 64}},
        {"TintTo", [] { return TintTo::create(1.f, 90, 90, 90); }, red, {0.5, 1}, {172, 90}},
        // Two blinks in a second: hidden for the first half of each half second.
        {"Blink",
         [] { return Blink::create(1.f, 2); },
         visible,
         {0.125, 0.375, 0.625, 0.875, 1},
         {0, 1, 0, 1, 1}},
        {"JumpBy x",
         [] { return JumpBy::create(1.f, Vec2(100.f, 0.f), 40.f, 2); },
         posX,
         {0.25, 1},
         {35, 110}},
        {"JumpBy y",
         [] { return JumpBy::create(1.f, Vec2(100.f, 0.f), 40.f, 2); },
         posY,
         {0.25, 0.5, 1},
         {60, 20, 20}},
        {"JumpTo", [] { return JumpTo::create(1.f, Vec2(0.f, 0.f), 10.f, 1); }, posY, {0.5, 1}, {20, 0}},
        {"DelayTime", [] { return DelayTime::create(0.5f); }, posX, {0.5}, {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node for each case, so no value left by the previous action can leak into the next
        // one's start.
        Node* node = makeNode();
        std::vector<float> got = sample(node, c.make(), c.read, c.times);
        // Stops the test on a mismatch, because the loop below indexes `want` by the size of
        // `got`.
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.want[i], 1e-3f) << "at " << c.times[i] << " s";
    }
}

TEST_F(ActionTest, LongBlinkKeepsItsRhythm) {
    // 1e8 s with 2e8 blinks: twice a second, even far into the action.
    Node* node = makeNode();
    // One slice is 1e8 / 2e8 = 0.5 s. Progress as a float fraction of the whole is too coarse
    // here: near 1000 s its steps are worth about 0.0002 of a slice, enough to tip a sample that
    // sits right on a boundary.
    node->runAction(Blink::create(100000000.f, 200000000));
    tick(0.f);
    // 1000.25 s is 2000 whole slices plus 0.25 s, and the float holds it exactly.
    tick(1000.25f);  // exactly half a slice in: still hidden
    // No time passes, so evaluating the same moment again must give the same answer.
    tick(0.f);
    EXPECT_FALSE(node->isVisible());
    // Now 0.375 s into the slice, past its middle, so the node shows.
    tick(0.125f);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, SequenceStepsEndExactlyOnTheirTargets) {
    // Pop 0.5 -> 1 in 0.2 s, then five bounce steps of 0.08 s ending at 1.003125.
    Node* node = makeNode();
    // Replaces the default scale before the action starts, since ScaleTo takes its start value
    // from the node.
    node->setScale(0.5f);
    const float bounces[5] = {1.05f, 0.98f, 1.02f, 0.995f, 1.003125f};
    std::vector<FiniteTimeAction*> steps = {ScaleTo::create(0.2f, 1.f)};
    for (float b : bounces) steps.push_back(ScaleTo::create(0.08f, b));
    node->runAction(Sequence::create(steps));
    int frames = 0;
    // The frame limit keeps a sequence that never finishes from hanging the test; the count check
    // below then fails instead.
    while (node->getNumberOfRunningActions() > 0 && frames < 100) {
        tick(1.f / 60.f);
        ++frames;
        // Frame 1 only starts the sequence, so frame 13 has 12 / 60 = 0.2 s behind it. The
        // comparison is exact: the step has to land on its target, not on an interpolated value
        // close to it, and the next step must not have moved on yet.
        if (frames == 13) {
            EXPECT_EQ(node->getScale(), 1.f) << "first step lands on 1 at 0.2 s";
        }
    }
    EXPECT_EQ(node->getScale(), 1.003125f);
    // 0.2 + 5 * 0.08 = 0.6 s is 36 frames. Time lost or rounded up at the step borders would show
    // here as extra frames.
    EXPECT_EQ(frames, 37);  // the start frame plus 0.6 s of frames
}

// When one tick spans several steps, the sequence has to finish each in order, and neither skip a
// callback nor fire it twice.
TEST_F(ActionTest, LargeStepRunsEveryCoveredStepOnce) {
    Node* node = makeNode();
    int calls = 0;
    node->runAction(Sequence::create(
        MoveBy::create(0.3f, Vec2(10.f, 0.f)), CallFunc::create([&] { ++calls; }),
        MoveBy::create(0.3f, Vec2(0.f, 10.f)), DelayTime::create(0.2f), CallFunc::create([&] { ++calls; })));
    tick(1.f / 60.f);
    tick(50.f);  // a blocking download: one 50 s frame
    // Both moves count in full, 10 on x and 10 on y, although no frame fell inside either of them.
    EXPECT_EQ(node->getPosition(), Vec2(20.f, 30.f));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, ZeroDurationStepsCompleteInTheTickTheyAreReached) {
    Node* node = makeNode();
    std::vector<std::string> log;
    node->runAction(
        Sequence::create(ActionVisible::create(false), CallFunc::create([&] { log.push_back("a"); }),
                         MoveTo::create(0.f, Vec2(5.f, 5.f)), DelayTime::create(0.1f),
                         CallFunc::create([&] { log.push_back("b"); }), ActionVisible::create(true)));
    // The starting tick already runs through the leading zero-length steps: hide, log "a", jump to
    // (5, 5). It then stops at the delay, the first step that needs time.
    tick(1.f / 60.f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(5.f, 5.f));
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    // Six frames make up the 0.1 s delay, and the steps behind it must run in that same sixth
    // frame.
    for (int i = 0; i < 6; ++i) tick(1.f / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    // All-zero compositions finish at once; nothing divides by zero.
    int n = 0;
    node->runAction(Sequence::create(MoveTo::create(0.f, Vec2(1.f, 1.f)), CallFunc::create([&] { ++n; })));
    node->runAction(Repeat::create(CallFunc::create([&] { ++n; }), 5));
    node->runAction(Spawn::create(ScaleTo::create(0.f, 3.f), RotateBy::create(0.f, 90.f)));
    node->runAction(Blink::create(0.f, 0));
    tick(1.f / 60.f);
    // One call from the sequence and five from the Repeat, all within a single tick.
    EXPECT_EQ(n, 6);
    EXPECT_EQ(node->getPosition(), Vec2(1.f, 1.f));
    EXPECT_EQ(node->getScale(), 3.f);
    // The zero-length RotateBy still applies its whole amount: 30 + 90.
    EXPECT_EQ(node->getRotation(), 120.f);
    EXPECT_TRUE(std::isfinite(node->getScaleX()));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    // A zero-length loop runs once per frame instead of spinning.
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++n; }))));
    for (int i = 0; i < 3; ++i) tick(1.f / 60.f);
    // Three ticks add three calls to the earlier six.
    EXPECT_EQ(n, 9);
    // This loop never ends by itself and its callback refers to the local `n`, so it is removed
    // before `n` goes out of scope.
    node->stopAllActions();
}

TEST_F(ActionTest, SpawnRepeatAndRepeatForever) {
    Node* node = makeNode();
    // A spawn lasts as long as its longest child, here 1 s. The shorter ones finish early and keep
    // their end values.
    node->runAction(Spawn::create(MoveBy::create(1.f, Vec2(100.f, 0.f)), FadeOut::create(0.5f),
                                  RotateBy::create(0.f, 90.f)));
    tick(0.f);
    // The zero-length rotation is complete at the start, before any time has passed.
    EXPECT_EQ(node->getRotation(), 120.f);
    for (int i = 0; i < 4; ++i) tick(0.125f);
    // Halfway through the move, 10 + 50, while the fade has just reached its end.
    EXPECT_NEAR(node->getPositionX(), 60.f, 1e-4f);
    EXPECT_EQ(node->getOpacity(), 0);
    for (int i = 0; i < 4; ++i) tick(0.125f);
    EXPECT_EQ(node->getPositionX(), 110.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    // Repeat clones its step; each pass restarts from the target's state.
    int calls = 0;
    Node* four = makeNode();
    Node* two = makeNode();
    // Both repeats get the same step object and run side by side. Without clones they would share
    // one target and one progress.
    FiniteTimeAction* pass =
        Sequence::create(MoveBy::create(0.25f, Vec2(1.f, 0.f)), CallFunc::create([&] { ++calls; }));
    four->runAction(Repeat::create(pass, 4));
    two->runAction(Repeat::create(pass, 2));  // the same step reused
    tick(0.f);
    // 1 s in total: enough for four passes of 0.25 s, while the second node stops after two. That
    // gives 4 + 2 = 6 calls and x values of 10 + 4 and 10 + 2.
    for (int i = 0; i < 8; ++i) tick(0.125f);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(four->getPositionX(), 14.f);
    EXPECT_EQ(two->getPositionX(), 12.f);
    EXPECT_EQ(four->getNumberOfRunningActions() + two->getNumberOfRunningActions(), 0);

    // RepeatForever carries the spare time of each loop into the next.
    Node* bob = makeNode();
    bob->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.25f, Vec2(10.f, 0.f)), MoveBy::create(0.25f, Vec2(-10.f, 0.f)))));
    tick(0.f);
    tick(0.625f);  // one loop and a quarter of the next step
    // The 0.5 s loop leaves 0.125 s over, half of the first 0.25 s move, so x = 10 + 5. Dropping
    // the remainder would leave x at 10.
    EXPECT_NEAR(bob->getPositionX(), 15.f, 1e-3f);
    tick(10.f);  // 20 more loops: back on the same phase
    EXPECT_NEAR(bob->getPositionX(), 15.f, 1e-3f);
    EXPECT_EQ(bob->getNumberOfRunningActions(), 1);
}

TEST_F(ActionTest, CustomIntervalActionsSubclassCloneAndReverse) {
    Node* node = makeNode();
    Node* child = Node::create();
    node->addChild(child);
    SubtreeFade* in = SubtreeFade::create(0.5f, 0, 255);
    // The reversed copy is a separate action, so the sequence holds two fades with their own
    // progress.
    node->runAction(Sequence::create(in, DelayTime::create(0.25f), in->reverse()));
    tick(0.f);
    tick(0.25f);
    EXPECT_EQ(child->getOpacity(), 127);
    tick(0.25f);
    EXPECT_EQ(child->getOpacity(), 255);
    // Crosses a step border: 0.25 s finishes the delay and the other 0.25 s is half of the
    // reversed fade.
    tick(0.5f);
    EXPECT_EQ(node->getOpacity(), 127);
    tick(0.25f);
    EXPECT_EQ(child->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    // Built-in actions are not reversible.
    EXPECT_EQ(MoveBy::create(1.f, Vec2(1.f, 1.f))->reverse(), nullptr);
}

TEST_F(ActionTest, TagsFindStopAndForgetFinishedActions) {
    Node* node = makeNode();
    const int aniType = static_cast<int>(0x80030000u);  // negative as int32
    Action* a = MoveBy::create(1.f, Vec2(1.f, 0.f));
    a->setTag(aniType);
    Action* b = ScaleTo::create(0.25f, 2.f);
    b->setTag(99);
    Action* c = RotateBy::create(1.f, 10.f);
    c->setTag(99);
    Action* untagged = FadeOut::create(1.f);
    Action* minusOne = FadeTo::create(1.f, 10);
    minusOne->setTag(-1);
    // The order matters: `b` is run before `c`, so it is the one found first under their common
    // tag 99.
    for (Action* x : {a, b, c, untagged}) node->runAction(x);
    EXPECT_EQ(node->getActionByTag(aniType), a);
    EXPECT_EQ(node->getActionByTag(99), b);
    EXPECT_EQ(node->getActionByTag(-1), nullptr) << "an untagged action has no tag at all";
    // Run only now, after the lookup above, to show that -1 is an ordinary tag once it is set
    // explicitly.
    node->runAction(minusOne);
    EXPECT_EQ(node->getActionByTag(-1), minusOne);

    node->stopActionByTag(99);  // the first one only
    EXPECT_EQ(node->getActionByTag(99), c);
    node->stopActionByTag(12345);
    // Five were run and one stopped; the unknown tag removed nothing.
    EXPECT_EQ(node->getNumberOfRunningActions(), 4);

    tick(0.f);
    // The four that are left last 1 s each, so they all end in this tick.
    tick(1.f);
    // Finished actions are gone, so "no action with that tag" means finished.
    EXPECT_EQ(node->getActionByTag(aniType), nullptr);
    EXPECT_EQ(node->getActionByTag(99), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, PausedNodesHoldTheirActionsAndUpdates) {
    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    Counter* node = new Counter();
    node->autorelease();
    // The creation reference went to the autorelease pool, so the test takes its own to use the
    // node across frames. The release at the end matches it.
    node->retain();
    node->scheduleUpdate();
    node->runAction(MoveBy::create(1.f, Vec2(100.f, 0.f)));
    // mainLoop is needed instead of tick, because it also runs the scheduled updates. The first
    // frame starts the move and the second brings it to 25; both count as updates.
    Director::getInstance()->mainLoop(0.25f);
    Director::getInstance()->mainLoop(0.25f);
    node->pause();
    // One full second, enough to finish the move if paused time counted.
    for (int i = 0; i < 4; ++i) Director::getInstance()->mainLoop(0.25f);
    EXPECT_EQ(node->getPositionX(), 25.f);
    EXPECT_EQ(node->updates, 2);
    node->resume();
    Director::getInstance()->mainLoop(0.25f);
    // Exactly one more quarter: the paused second is not caught up on resume.
    EXPECT_EQ(node->getPositionX(), 50.f);
    EXPECT_EQ(node->updates, 3);
    node->release();
}
