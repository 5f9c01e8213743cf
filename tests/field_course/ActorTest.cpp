// The golfer and caddie: the swing's hit frame, mirroring, clubs per motion, names, moves.
#include <vector>

#include "CourseFixture.h"
#include "core/GameUtil.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "field/Caddie.h"
#include "field/Golfer.h"
#include "screen/SceneData.h"
#include "sprite/ActCallbackHandler.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

namespace {

// Records what the golfer's sprites report, so a test can read the latest code with back() and
// compare the sender in last. The tests below expect 2 as the newest code at the hit frame and 3
// once the swing has ended.
struct Ticks : ActCallbackHandler {
    void actCallback(eng::Node* node, int code) override {
        events.push_back(code);
        last = node;
    }
    std::vector<int> events;
    eng::Node* last = nullptr;
};

// Loads the sheets the actors draw from and fixes the frame time at 1/60 s, so tick counts in the
// tests convert directly to seconds.
class ActorWorld : public CourseWorld {
  protected:
    void SetUp() override {
        CourseWorld::SetUp();
        for (const char* s : {"comm", "golfer0", "golfer1", "golfer2", "caddie0", "game_effect_shot_golfer"})
            loadSheet(s);
        SceneData::DURATION = 1.f / 60.f;
    }
    // One frame of the golfer's current frame sprites (golfer and club) and its node's actions.
    void tick(Golfer& g, float dt = 1.f / 60.f) {
        // Golfer and club are separate sprites, so both get the same dt to stay on the same frame.
        // Either may be null: running, for one, has no club.
        if (JSprite* s = g.getMotionSprite(g.golferKind, g.motion)) s->update(dt);
        if (JSprite* c = g.getClubSprite(g.clubKind, g.motion)) c->update(dt);
    }
};

}  // namespace

// The round hits the ball when the swing reaches its hit frame: frame 8 after 0.8 s at 0.1 s a
// frame (the putt's frame 4 after 0.8 s at 0.2 s), told to the handler at every tick.
TEST_F(ActorWorld, SwingReachesTheHitFrameOnTime) {
    struct Case {
        int motion;
        int last;
        float delay;
        int hitFrame;
    } cases[] = {{Golfer::MOTION_SWING, 8, 0.1f, Golfer::SWING_HIT_FRAME},
                 {Golfer::MOTION_SHORT, -1, 0.2f, Golfer::PUTT_HIT_FRAME}};
    for (const Case& c : cases) {
        // Declared before the golfer that is given its address, so it is destroyed after it.
        Ticks ticks;
        Golfer g;
        g.clubKind = 2;
        g.createSprites(root, 200.f, 155.f, 1.f, false, &ticks, false);
        ASSERT_NE(g.getMotionSprite(0, c.motion), nullptr);
        ASSERT_NE(g.getClubSprite(2, c.motion), nullptr);
        g.visibleMotion(c.motion, false);
        g.startAniMotion(c.motion, 0, c.last, c.delay);
        int hitTick = -1;
        // The cap of 120 ticks, 2 s, ends the loop if the hit frame never comes; hitTick then
        // stays -1 and the check below fails.
        for (int f = 1; f <= 120 && hitTick < 0; ++f) {
            tick(g);
            if (g.getFrame() >= c.hitFrame) hitTick = f;
        }
        // Both cases take 0.8 s: 8 frames of 0.1 s, or 4 of 0.2 s. At 60 ticks a second that is
        // tick 48, with one tick of slack for rounding in the summed dt.
        EXPECT_NEAR(hitTick, 48, 1) << c.motion;
        EXPECT_EQ(g.getFrame(), c.hitFrame);
        // The club moves with the golfer.
        EXPECT_EQ(g.getClubSprite(2, c.motion)->getCurrentFrameIndex(), c.hitFrame);
        ASSERT_FALSE(ticks.events.empty());
        EXPECT_EQ(ticks.events.back(), 2);
        EXPECT_EQ(ticks.last, g.getMotionSprite(0, c.motion));
        // The backswing ends and rests on its last frame; the follow-through starts at frame 9.
        if (c.motion == Golfer::MOTION_SWING) {
            // Twelve ticks are 0.2 s, two frame periods, so frame 8 has time to run out and the
            // golfer must then hold it.
            for (int f = 0; f < 12; ++f) tick(g);
            EXPECT_EQ(ticks.events.back(), 3);
            EXPECT_EQ(g.getFrame(), 8);
            EXPECT_FALSE(g.isAniMotion(Golfer::MOTION_SWING));
            g.startAniMotion(Golfer::MOTION_SWING, Golfer::FOLLOW_FRAME, 0.1f);
            EXPECT_EQ(g.getFrame(), 9);
        }
        // Both cases attach their golfer to the same root, so this one is taken off before the
        // next is built.
        g.node->removeFromParentAndCleanup(true);
        g.unloadSprites();
    }
}

TEST_F(ActorWorld, GolferFacesClubsAndNames) {
    Golfer g;
    g.golferKind = 10;  // picture 11
    g.createSprites(root, 300.f, 155.f, 1.f, false, nullptr, true);
    ASSERT_NE(g.getMotionSprite(10, Golfer::MOTION_RUN), nullptr);
    // A kind that was not built for this golfer gives null, so callers must check the result.
    EXPECT_EQ(g.getMotionSprite(0, 0), nullptr);
    EXPECT_STREQ(Golfer::getRsrcGolfer(10, Golfer::MOTION_RUN, 3), "golfer11_run03.png");
    // The frame index is not the picture number: swing frame 9 shows picture 05.
    EXPECT_STREQ(Golfer::getRsrcGolfer(0, Golfer::MOTION_SWING, 9), "golfer0_shot05.png");
    EXPECT_STREQ(Golfer::getRsrcGolferPhoto(9), "photo_golfer10.png");

    // The golfer at 300 flips only for a target strictly to the left; a target at its own x leaves
    // it unflipped.
    EXPECT_FALSE(g.chkFlip(300.f));
    EXPECT_TRUE(g.chkFlip(299.f));
    EXPECT_FALSE(g.chkFlip(301.f));

    // Running has no club; back at the swing the chosen club shows, mirrored like the golfer.
    g.visibleMotion(Golfer::MOTION_RUN, true);
    g.setClubIndex(3);
    // Club 3 was chosen during the run, yet no club may show. Pairs without a sprite are null and
    // skipped.
    for (int c = 0; c < Golfer::CNT_CLUB; ++c)
        for (int m = 0; m < Golfer::CNT_MOTION; ++m)
            if (JSprite* s = g.getClubSprite(c, m)) {
                EXPECT_FALSE(s->isVisible()) << c << " " << m;
            }
    g.visibleMotion(Golfer::MOTION_SWING, true);
    ASSERT_NE(g.getClubSprite(3, 0), nullptr);
    EXPECT_TRUE(g.getClubSprite(3, 0)->isVisible());
    EXPECT_TRUE(g.getClubSprite(3, 0)->isFlipX());
    EXPECT_TRUE(g.getMotionSprite(10, 0)->isFlipX());
    g.setClubIndex(0);  // no club pictures: none shown
    EXPECT_FALSE(g.getClubSprite(3, 0)->isVisible());

    int kind = 0, m = 0;
    EXPECT_TRUE(g.getMotion(g.getMotionSprite(10, 2), kind, m));
    EXPECT_EQ(kind, 10);
    EXPECT_EQ(m, 2);
    // A node that is not one of the golfer's sprites fails the lookup and sets both outputs to -1,
    // overwriting the 10 and 2 from before.
    EXPECT_FALSE(g.getMotion(root, kind, m));
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(m, -1);

    g.createGolferName("Abcdefghij", 0xffffffff, 20.f, true);
    ASSERT_NE(g.nameText, nullptr);
    auto* label = static_cast<eng::Label*>(g.nameText);
    // Ten characters are cut to the first seven plus dots, while a short name such as the
    // five-letter one below stays whole.
    EXPECT_EQ(label->getString(), "Abcdefg...");
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.75f);
    // Eight syllables are cut to seven. Each takes three bytes in UTF-8, so a byte count would cut
    // far earlier and could split one.
    g.changeGolferName("가나다라마바사아");  // counted in characters, not bytes
    EXPECT_EQ(label->getString(), "가나다라마바사...");
    g.changeGolferName("Short");
    EXPECT_EQ(label->getString(), "Short");
    EXPECT_FLOAT_EQ(g.getGolferHeight(), 135.f);
    g.setScale(0.6f);
    // The top is the golfer's y plus its scaled height: 155 + 135 * 0.6 = 236.
    EXPECT_FLOAT_EQ(g.getGolferTop(), 155.f + 135.f * 0.6f);
}

TEST_F(ActorWorld, SwitchingKindKeepsTheRunningSwing) {
    Golfer g;
    g.createSprites(root, 0.f, 155.f, 1.f, true, nullptr, false);
    g.startAniMotion(Golfer::MOTION_SWING, 0, 8, 0.1f);
    for (int f = 0; f < 30; ++f) tick(g);
    // Thirty ticks are 0.5 s, right at a frame boundary, so the frame is read here rather than
    // written as a number.
    const int frame = g.getFrame();
    g.setGolferIndex(4, true);
    EXPECT_TRUE(g.getMotionSprite(4, 0)->isVisible());
    EXPECT_FALSE(g.getMotionSprite(0, 0)->isVisible());
    EXPECT_TRUE(g.isAniMotion(Golfer::MOTION_SWING));
    EXPECT_EQ(g.getFrame(), frame);
}

TEST_F(ActorWorld, MovesRunTowardsTheTargetAndEffectsShowTheCurtain) {
    Golfer g;
    g.createSprites(root, 500.f, 155.f, 1.f, false, nullptr, false);
    g.createEffectGolferShots();
    g.moveGolferSpeed(300.f, 200.f);
    EXPECT_TRUE(g.isMotion(Golfer::MOTION_RUN));
    EXPECT_TRUE(g.isFlip());
    EXPECT_TRUE(g.isAniMotion(Golfer::MOTION_RUN));
    EXPECT_NE(g.node->getActionByTag(Golfer::TAG_MOVE), nullptr);
    EXPECT_FALSE(g.isDoneAction());
    // Stopping the run also drops the move action, so the golfer doesn't slide on without its run
    // animation.
    g.stopAniMotion(Golfer::MOTION_RUN);
    EXPECT_EQ(g.node->getActionByTag(Golfer::TAG_MOVE), nullptr);

    ASSERT_NE(g.getEffect(0), nullptr);
    g.startEffectShotAction(0, 0.1f);
    EXPECT_TRUE(g.isVisibleCurtain());
    EXPECT_TRUE(g.getEffect(0)->isVisible());
    // The curtain goes with the effect started last: effect 0 shows it, effect 2 takes it away.
    g.startEffectShotAction(2, 0.1f);
    EXPECT_FALSE(g.isVisibleCurtain());
    g.stopEffectShotActionAll();
    EXPECT_FALSE(g.getEffect(0)->isVisible());
}

TEST_F(ActorWorld, CaddieMotionsPerKind) {
    EXPECT_EQ(Caddie::getFrameCount(2, 1), 2);
    EXPECT_STREQ(Caddie::getRsrcCaddie(0, 1, 1), "caddie0_cheer00.png");
    EXPECT_STREQ(Caddie::getRsrcCaddie(3, 0, 5), "caddie3_stand05.png");
    // A frame without a picture gives null rather than a name.
    EXPECT_EQ(Caddie::getRsrcCaddie(1, 0, 7), nullptr);
    Caddie c;
    c.caddieKind = 2;
    c.createSprites(root, 140.f, 175.f, 1.f, false);
    ASSERT_NE(c.getMotionSprite(2, 0), nullptr);
    EXPECT_EQ(c.getMotionSprite(2, 0)->getFrameCount(), 5);
    // The target 40 lies left of 140, hence the flip; the caddie moves in its cheer motion.
    c.moveCaddie(40.f, 0.5f);
    EXPECT_TRUE(c.isMotion(Caddie::MOTION_CHEER));
    EXPECT_TRUE(c.isFlip());
    EXPECT_TRUE(c.isAniMotion(Caddie::MOTION_CHEER));
    c.appearCaddie();
    EXPECT_TRUE(c.isMotion(Caddie::MOTION_STAND));
    EXPECT_FLOAT_EQ(c.node->getScale(), 0.5f);
    EXPECT_NE(Caddie::getSpriteCaddies(root, 0.f, 0.f, true), nullptr);
}

// Menu idle behaviour: swings, putts and runs within the range; with an empty range it never runs.
TEST_F(ActorWorld, IdleGolferStaysInItsRange) {
    // Steps the scheduler and the actions by one frame by hand, since no main loop runs here.
    auto frame = []() {
        eng::Director::getInstance()->getScheduler()->update(1.f / 60.f);
        eng::Director::getInstance()->getActionManager()->update(1.f / 60.f);
    };
    // A fixed seed makes the random choices, and so the counts below, the same on each run.
    GameUtil::setRandomSeed(2);
    Golfer g;
    g.createSprites(root, 300.f, 100.f, 1.f, false, nullptr, false);
    int runs = 0, swings = 0, arrivals = 0;
    bool wasRunning = false;
    for (int f = 0; f < 60 * 60; ++f) {
        g.actRadom(100.f, 500.f);
        frame();
        const bool running = g.isMotion(Golfer::MOTION_RUN);
        if (running && !wasRunning) ++runs;
        // The first frame after a run is the arrival: the golfer must be back in the swing motion,
        // unflipped, with its idle timer at 1.
        if (!running && wasRunning) {
            ++arrivals;
            EXPECT_TRUE(g.isMotion(Golfer::MOTION_SWING));
            EXPECT_FALSE(g.isFlip());
            EXPECT_FLOAT_EQ(g.idleTimer, 1.f);
        }
        // Counts frames spent swinging, not separate swings.
        if (g.isAniMotion(Golfer::MOTION_SWING)) ++swings;
        wasRunning = running;
        EXPECT_GE(g.getPosX(), 100.f - 1e-3f);
        EXPECT_LE(g.getPosX(), 500.f + 1e-3f);
    }
    EXPECT_GT(runs, 2);
    // The last run may still be under way when the minute ends, so arrivals may be one short of
    // runs.
    EXPECT_GE(arrivals, runs - 1);
    EXPECT_GT(swings, 0);

    Golfer still;
    still.createSprites(root, 50.f, 100.f, 1.f, false, nullptr, false);
    for (int f = 0; f < 60 * 30; ++f) {
        still.actRadom(50.f, 50.f);
        frame();
        EXPECT_FALSE(still.isMotion(Golfer::MOTION_RUN));
    }
    EXPECT_FLOAT_EQ(still.getPosX(), 50.f);
}
