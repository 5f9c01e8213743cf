// Ball physics on real Box2D and the generated Forest shapes: sub-steps, landings, rolling
// resistance, the green band around the cup, out of bounds and hazard relief, probes.
#include <cmath>

#include "RoundFixture.h"
#include "data/GameData.h"
#include "data/Item.h"
#include "field/Box2DManager.h"
#include "field/Field.h"
#include "field/RayCast.h"

// The BallWorld tests lay ground pieces into a world and place the ball, then either call one
// handler directly or step actionB2DWorld until the ball body is disabled, which is how rest
// shows. Box2D positions are metres at 20 pixels each, while piece offsets and hole data are
// pixels. The ball's centre rests 8 pixels above the ground. The player's lie is set before a case
// because landing, rolling and relief all read or change it. The remaining tests cover the ray
// probes and the static body helpers.
TEST_F(BallWorld, SpeedFactorSplitsEveryFrameIntoSubSteps) {
    struct Case {
        float factor;
        std::vector<float> steps;
    };
    // A factor of 2.4 gives two full steps and the rest of 0.4; a whole factor such as 2.0 must
    // not add an empty step.
    const Case cases[] = {{2.4f, {1.f, 1.f, 0.4f}}, {1.5f, {1.f, 0.5f}}, {1.0f, {1.f}}, {2.0f, {1.f, 1.f}}};
    for (const Case& c : cases) {
        round->mFlight.speed = c.factor;
        round->steps.clear();
        round->recordSteps = true;
        round->actionB2DWorld();
        // The sizes must agree before the loop, which indexes the recorded steps by the expected
        // count.
        ASSERT_EQ(round->steps.size(), c.steps.size()) << "factor " << c.factor;
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_NEAR(round->steps[i], c.steps[i], 1e-5f) << c.factor;
    }
}

// The first contact after a flight: the landing factor of the new lie, and the ball items.
TEST_F(BallWorld, FirstContactSetsLieAndLandingVelocity) {
    b2Body* fairway = lay("fairway00", 0.f);
    b2Body* rough = lay("rough01", 400.f);
    b2Body* bunker = lay("bunker02", 800.f);
    b2Body* hazard = lay("hazard00", 1200.f);
    struct Case {
        b2Body* ground;
        int category;
        int ballItem;  // -1 none
        int lie;
        b2Vec2 expected;
    };
    // All start from a velocity of (10, -5). Bare fairway keeps 0.6 of x and all of y, giving (6,
    // -5); rough with ball item 2 gives (3.5, -3.5), but with item 3 only (2.5, -2.5).
    const Case cases[] = {
        {fairway, 2, -1, Player::LIE_FAIRWAY, {6.f, -5.f}}, {rough, 4, 2, Player::LIE_ROUGH, {3.5f, -3.5f}},
        {bunker, 8, 2, Player::LIE_BUNKER, {0.8f, -0.5f}},  {rough, 4, 3, Player::LIE_ROUGH, {2.5f, -2.5f}},
        {hazard, 32, -1, Player::LIE_HAZARD, {5.f, -5.f}},
    };
    for (const Case& c : cases) {
        // New game data for each case, so a ball equipped in one does not carry over to the next.
        GameData fresh;
        player()->gameData = &fresh;
        if (c.ballItem >= 0) {
            fresh.setItem(Item::KIND_BALL, c.ballItem, 5);
            fresh.equipItem(Item::KIND_BALL, c.ballItem);
            ASSERT_EQ(fresh.getEuipItemID(Item::KIND_BALL), c.ballItem);
        }
        placeBall(100.f, 300.f);
        // The previous case left its own lie behind, and a hazard lie would block any change.
        player()->groundState = Player::LIE_FAIRWAY;
        launch(b2Vec2(10.f, -5.f));
        // The category bit picks the fixture: 2 fairway, 4 rough, 8 bunker, 16 green, 32 hazard.
        b2Fixture* ground = fixtureOf(c.ground, c.category);
        ASSERT_NE(ground, nullptr) << c.category;
        round->BeginContact(ball()->GetFixtureList(), ground, true);
        EXPECT_EQ(player()->groundState, c.lie);
        EXPECT_NEAR(ball()->GetLinearVelocity().x, c.expected.x, 1e-4f) << "category " << c.category;
        EXPECT_NEAR(ball()->GetLinearVelocity().y, c.expected.y, 1e-4f) << "category " << c.category;
        EXPECT_EQ(player()->contactCount, 1);
        EXPECT_EQ(player()->lastGround, ground);
        // The player must let go of the case's game data before it goes out of scope.
        player()->gameData = data;
    }
    // Rolling from green onto green is no landing, and a second touch neither.
    b2Body* green = lay("green00", 1800.f);
    placeBall(1900.f, 300.f);
    // With the lie already green, the contact counts as rolling, so the speed of 10 must survive
    // it.
    player()->groundState = Player::LIE_GREEN;
    launch(b2Vec2(10.f, -5.f));
    round->BeginContact(ball()->GetFixtureList(), fixtureOf(green, 16), true);
    EXPECT_FLOAT_EQ(ball()->GetLinearVelocity().x, 10.f);
}

TEST_F(BallWorld, WaterHalvesSpeedAndIsSeenThroughTheContact) {
    b2Body* hazard = lay("hazard00", 0.f);
    placeBall(250.f, 300.f);
    launch(b2Vec2(8.f, -4.f));
    round->BeginContact(ball()->GetFixtureList(), fixtureOf(hazard, 32), true);
    EXPECT_EQ(player()->groundState, Player::LIE_HAZARD);
    EXPECT_FLOAT_EQ(ball()->GetLinearVelocity().x, 4.f);
    EXPECT_FLOAT_EQ(ball()->GetLinearDamping(), 3.f);
    // Once in the water no other ground changes the lie.
    b2Body* fairway = lay("fairway00", 600.f);
    round->BeginContact(ball()->GetFixtureList(), fixtureOf(fairway, 2), true);
    EXPECT_EQ(player()->groundState, Player::LIE_HAZARD);
}

// Damping grows by the ground's resistance per step from the first measured step; the ball may
// rest only once it exceeds twice the base damping.
TEST_F(BallWorld, RollingDampingGrowsUntilRestOnFlatGround) {
    struct Case {
        const char* piece;
        float x, surface;
        int category;
        // The limit is the damping that must be exceeded before rest: 2 on fairway, 20 in the
        // bunker.
        float resistance, limit;
    };
    const Case cases[] = {{"fairway00", 200.f, 155.f, 2, 0.01f, 2.f},
                          {"bunker02", 200.f, 125.f, 8, 1.f, 20.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        b2Body* ground = lay(c.piece, 0.f);
        // The centre is put 8 pixels above the surface, at 163 on the fairway, so the ball starts
        // out touching the ground.
        placeBall(c.x, c.surface + 8.f);
        player()->groundState = Player::LIE_FAIRWAY;
        launch(b2Vec2(0.f, 0.f));
        round->BeginContact(ball()->GetFixtureList(), fixtureOf(ground, c.category), true);
        ASSERT_EQ(player()->contactCount, 1);
        int steps = 0;
        float lastDamping = 0.f;
        bool grewEvenly = true;
        while (ball()->IsEnabled() && steps < 400) {
            // Speed is taken away before each frame, so only the growth of the damping decides
            // when the ball rests.
            ball()->SetLinearVelocity(b2Vec2(0.f, 0.f));
            round->actionB2DWorld();
            ++steps;
            if (ball()->IsEnabled()) {
                // The first step has no earlier damping to compare with.
                if (steps > 1 &&
                    std::fabs(player()->damping - lastDamping - c.resistance) > c.resistance * 0.01f)
                    grewEvenly = false;
                // Half an increment of slack absorbs rounding. The increment that passes the limit
                // is not seen here, because that step disables the ball.
                EXPECT_LE(player()->damping, c.limit + c.resistance * 0.5f);
                lastDamping = player()->damping;
            }
        }
        EXPECT_TRUE(grewEvenly);
        EXPECT_FALSE(ball()->IsEnabled()) << "never came to rest";
        // One step only measures the ground, then one increment per step until above the limit.
        const int increments = static_cast<int>(std::floor(c.limit / c.resistance + 1e-3)) + 1;
        // On fairway 2 / 0.01 gives 200, plus one to get above the limit, plus the measuring step:
        // 202 steps. In the bunker it is 20 + 1 + 1 = 22. The small addition before the floor
        // keeps a quotient just under 200 from losing a step.
        EXPECT_NEAR(steps, increments + 1, 1);
        // One more increment would have passed the limit, so the ball did not stop early.
        EXPECT_GT(lastDamping + c.resistance, c.limit);
        // The next case lays its own piece at the same offset, so this one has to go first.
        ground->GetWorld()->DestroyBody(ground);
    }
}

TEST_F(BallWorld, GreenNeverRestsWithinTenPixelsOfTheCup) {
    b2Body* green = lay("green00", 0.f);
    (void)green;
    SceneField::mHoleInfo.cupX = 270.f;
    struct Case {
        float x;
        bool overCup;
        bool rests;
    };
    // With the cup at 270, a ball at 279.9 is 9.9 pixels away and must not rest, while exactly 10
    // at 280 is enough. The last case is 30 pixels away but has the cup zone among its seen
    // categories, which alone forbids rest.
    const Case cases[] = {{265.f, false, false},
                          {279.9f, false, false},
                          {280.f, false, true},
                          {300.f, false, true},
                          {300.f, true, false}};
    for (const Case& c : cases) {
        placeBall(c.x, 159.f);
        player()->groundState = Player::LIE_GREEN;
        launch(b2Vec2(0.f, 0.f));
        player()->seenCategories = c.overCup ? 256 : 16;
        float x = c.x, y = 159.f;
        // Even where rest is allowed the first call returns false, so the second one gives the
        // verdict.
        EXPECT_FALSE(round->setDampBall_green(x, y, 1));  // first measurement only
        EXPECT_EQ(round->setDampBall_green(x, y, 1), c.rests) << "x " << c.x;
        EXPECT_NEAR(player()->greenFactor, 0.9825f, 1e-4f);
    }
}

TEST_F(BallWorld, OutOfBoundsBeyondTheHoleEndReturnsToTheShotStart) {
    SceneField::mHoleInfo.holeLength = 1000.f;
    round->setBallState(SceneField::STATE_FLIGHT, false);
    struct Case {
        float x, y;
        bool ob;
    };
    // The margin is 50 pixels at either end and its edge is still in play: 1000 + 50 = 1050 stays
    // in, 1050.1 is out. The last case is well inside the hole's length and goes out by its
    // height.
    const Case cases[] = {{1050.f, 300.f, false},
                          {1050.1f, 300.f, true},
                          {-50.f, 300.f, false},
                          {-50.1f, 300.f, true},
                          {500.f, -8.1f, true}};
    for (const Case& c : cases) {
        placeBall(200.f, 163.f);
        player()->groundState = Player::LIE_FAIRWAY;
        player()->prevGroundState = Player::LIE_FAIRWAY;
        // Taken before the ball is moved to the case's point, because an out-of-bounds ball must
        // come back here.
        const b2Vec2 start = ball()->GetPosition();
        ball()->SetTransform(b2Vec2(c.x / 20.f, c.y / 20.f), 0.f);
        launch(b2Vec2(1.f, 1.f));
        // An out-of-bounds case leaves the round in STATE_BALL_STOP, so each case enters flight
        // again.
        round->setBallState(SceneField::STATE_FLIGHT, false);
        round->actionBall(c.x, c.y, 0.f, true);
        if (c.ob) {
            EXPECT_FALSE(ball()->IsEnabled()) << c.x;
            EXPECT_NEAR(ball()->GetPosition().x, start.x, 1e-5f);
            // The out-of-bounds lie is kept as the previous one, while the current lie already
            // describes the spot the ball returned to.
            EXPECT_EQ(player()->prevGroundState, Player::LIE_OB);
            EXPECT_EQ(player()->groundState, Player::LIE_FAIRWAY);
            EXPECT_EQ(round->getRoundState(), SceneField::STATE_BALL_STOP);
        } else {
            EXPECT_TRUE(ball()->IsEnabled()) << c.x;
            EXPECT_EQ(player()->groundState, Player::LIE_FAIRWAY);
        }
    }
}

TEST_F(BallWorld, HazardReliefDropsAtTheNearestPointLeftOfTheBall) {
    // The pieces start at 0, 399, 798 and 1197, so there is ground under both drop points and
    // under the ball at 1200.
    for (int i = 0; i < 4; ++i) lay("fairway00", 399.f * i);
    SceneField::mHoleInfo.hazardCount = 2;
    SceneField::mHoleInfo.hazardDropX[0] = 300.f;
    SceneField::mHoleInfo.hazardDropX[1] = 900.f;
    struct Case {
        float x, expected;
    };
    // From 1200 both drop points lie to the left and the nearer, 900, wins; from 700 only 300 is
    // left of the ball. At 200 there is none, so the ball keeps its x.
    const Case cases[] = {{1200.f, 900.f}, {700.f, 300.f}, {200.f, 200.f}};
    for (const Case& c : cases) {
        placeBall(c.x, 140.f);
        player()->groundState = Player::LIE_HAZARD;
        round->setBallState(SceneField::STATE_HAZARD, false);
        round->setBallRest(player(), true);
        EXPECT_NEAR(ball()->GetPosition().x * 20.f, c.expected, 0.01f) << c.x;
        if (c.expected != c.x) {
            // The drop is half a metre above the fairway surface: 155 / 20 + 0.5 = 8.25 m.
            EXPECT_NEAR(ball()->GetPosition().y, 155.f / 20.f + 0.5f, 0.01f);
        }
        EXPECT_EQ(player()->groundState, Player::LIE_FAIRWAY);
        EXPECT_EQ(player()->prevGroundState, Player::LIE_HAZARD);
    }
}

// A ball dropped onto the fairway bounces, rolls and comes to rest on it; the round stops it.
TEST_F(BallWorld, BallDroppedOnFairwayComesToRest) {
    lay("fairway00", 0.f);
    lay("fairway01", 399.f);
    placeBall(200.f, 260.f);
    player()->groundState = Player::LIE_FAIRWAY;
    round->setBallState(SceneField::STATE_FLIGHT, false);
    launch(b2Vec2(6.f, 0.f));
    // The run is cut off at 1200 frames, so a smaller count means the ball really came to rest.
    const int frames = runUntilRest(1200);
    EXPECT_LT(frames, 1200);
    EXPECT_FALSE(ball()->IsEnabled());
    EXPECT_EQ(player()->groundState, Player::LIE_FAIRWAY);
    // The fairway surface at 155 plus the 8 pixels to the ball's centre.
    EXPECT_NEAR(ball()->GetPosition().y * 20.f, 163.f, 1.f);
    EXPECT_GT(ball()->GetPosition().x * 20.f, 200.f);
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_BALL_STOP);
}

TEST_F(BallWorld, ProbeKindsChooseWhatTheyHit) {
    b2Body* green = lay("green00_hole1", 0.f);
    (void)green;
    RayCast probe;
    probe.setWorld(SceneField::mWorld);
    // Over the cup: the green guide's kind 1 passes the cup zone and walls down to the floor;
    // kind 0 stops on the cup-zone sensor below the lip.
    EXPECT_TRUE(probe.setRayCast(1, 276.f, 400.f, nullptr));
    // Category 64 is the floor of the cup and 256 the cup-zone sensor. The green's surface is at
    // 151, and the floor must be more than 20 pixels below it.
    EXPECT_TRUE(probe.isMet(64));
    EXPECT_LT(probe.getPoint().y * 20.f, 151.f - 20.f);
    EXPECT_TRUE(probe.setRayCast(0, 276.f, 400.f, nullptr));
    EXPECT_TRUE(probe.isMet(256));
    EXPECT_LT(probe.getPoint().y * 20.f, 151.f);
    // Kinds that skip the cup-zone sensor reach the floor: the shadow hides over the cup.
    for (int kind : {3, 7, 8}) {
        EXPECT_TRUE(probe.setRayCast(kind, 276.f, 400.f, nullptr)) << kind;
        EXPECT_TRUE(probe.isMet(64)) << kind;
        EXPECT_LT(probe.getPoint().y * 20.f, 151.f - 20.f) << kind;
    }
    // Kind 5 takes only water: nothing here.
    EXPECT_FALSE(probe.setRayCast(5, 276.f, 400.f, nullptr));
    // Beside the cup every kind finds the green.
    EXPECT_TRUE(probe.setRayCast(6, 320.f, 400.f, nullptr));
    EXPECT_TRUE(probe.isMet(16));
    EXPECT_NEAR(probe.getPoint().y * 20.f, 151.f, 0.6f);
    // Kind 3 puts a body 0.5 m above the ground.
    EXPECT_TRUE(probe.setRayCast(3, 320.f, 400.f, ball()));
    // The height is the green's surface plus half a metre: 151 / 20 + 0.5 = 8.05 m.
    EXPECT_NEAR(ball()->GetPosition().y, 151.f / 20.f + 0.5f, 0.03f);
    // Past the end of the ground nothing is hit.
    EXPECT_FALSE(probe.setRayCast(0, 2000.f, 400.f, nullptr));
    // A miss must also clear the categories left by the hit before it.
    EXPECT_EQ(probe.getCategories(), 0);
}

TEST(Box2DManager, DestroyListAndTrajectory) {
    b2World world(b2Vec2(0.f, -9.806f));
    // The manager's world pointer is static and is about to point at a local world, so the old one
    // is kept and put back below.
    b2World* saved = Box2DManager::m_world;
    Box2DManager::m_world = &world;
    Box2DManager::initDestroyBodies();
    Box2DManager::addDestroyBody(nullptr);
    EXPECT_EQ(Box2DManager::m_destroyCnt, 0);
    // Positions go in as pixels: (20, 40) becomes (1, 2) in metres.
    b2Body* a = Box2DManager::createBody(b2_dynamicBody, 20.f, 40.f, 0.f, nullptr, 0.f, 0.f);
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->GetPosition().y, 2.f);
    Box2DManager::addDestroyBody(a);
    Box2DManager::addDestroyBody(a);  // once is enough
    for (int i = 0; i < 120; ++i)
        Box2DManager::addDestroyBody(
            Box2DManager::createBody(b2_staticBody, 0.f, 0.f, 0.f, nullptr, 0.f, 0.f));
    // The list is full after 100 of the 121 bodies; the other 21 are not queued and stay in the
    // world.
    EXPECT_EQ(Box2DManager::m_destroyCnt, Box2DManager::MAX_DESTROY);
    Box2DManager::destroyBodies();
    EXPECT_EQ(Box2DManager::m_destroyCnt, 0);
    EXPECT_EQ(world.GetBodyCount(), 21);  // 121 made, 100 destroyed
    // Without a world the list is kept.
    Box2DManager::addDestroyBody(world.GetBodyList());
    Box2DManager::m_world = nullptr;
    Box2DManager::destroyBodies();
    EXPECT_EQ(Box2DManager::m_destroyCnt, 1);
    // The queued body belongs to the local world, so the list is emptied before the old world
    // pointer returns; otherwise a later destroy would hand it to the wrong world.
    Box2DManager::initDestroyBodies();
    Box2DManager::m_world = saved;

    const b2Vec2 g(0.f, -9.806f), start(1.f, 2.f), v(30.f, 12.f);
    const b2Vec2 p0 = Box2DManager::getTrajectoryPoint(g, start, v, 0.f);
    EXPECT_FLOAT_EQ(p0.x, 1.f);
    EXPECT_FLOAT_EQ(p0.y, 2.f);
    const b2Vec2 p60 = Box2DManager::getTrajectoryPoint(g, start, v, 60.f);
    EXPECT_NEAR(p60.x, 31.f, 1e-4f);
    // Sixty steps of 1/60 s. Box2D updates velocity before position, so the fall sums to n * (n +
    // 1) / 2 steps: 60 * 61 = 3660, a drop of about 4.985 and a height near 9.015. The plain
    // parabola would give 9.097.
    EXPECT_NEAR(p60.y, 2.f + 12.f - 9.806f * 3660.f / 2.f / 3600.f, 1e-4f);
}

// A ball falling into the water enters the hazard state, sinks to the basin (or floats with the
// beach ball) and, at rest, goes back to the piece's drop point on the fairway.
TEST_F(BallWorld, WaterLandingSinksOrFloatsThenRelief) {
    lay("fairway00", 0.f);
    lay("hazard00", 399.f);
    lay("fairway01", 399.f + 510.f);
    SceneField::mHoleInfo.hazardCount = 1;
    SceneField::mHoleInfo.hazardDropX[0] = 399.f + 55.f;
    for (int item : {0, 4}) {
        SCOPED_TRACE(item);
        GameData fresh;
        fresh.setItem(Item::KIND_BALL, item, 5);
        fresh.equipItem(Item::KIND_BALL, item);
        player()->gameData = &fresh;
        // At x 669 the ball is above the water, which runs from 399 to 909, and right of the drop
        // point at 454.
        placeBall(399.f + 270.f, 260.f);
        player()->groundState = Player::LIE_FAIRWAY;
        player()->prevGroundState = Player::LIE_FAIRWAY;
        round->setBallState(SceneField::STATE_FLIGHT, false);
        // The flag belongs to the round and outlasts a pass, so the second ball must not inherit
        // it from the first.
        round->mFlight.hazardEntered = false;  // as every hit does
        launch(b2Vec2(0.f, -2.f));
        float lowest = 1e9f;
        int frames = 0;
        while (ball()->IsEnabled() && frames < 1800) {
            round->actionB2DWorld();
            ++frames;
            // Read only while the ball is enabled, because on coming to rest it has already been
            // moved to the drop point.
            if (ball()->IsEnabled()) lowest = std::min(lowest, ball()->GetPosition().y * 20.f);
        }
        ASSERT_FALSE(ball()->IsEnabled()) << "never came to rest";
        if (item == 4) {
            // The basin floor is at 100, so a sunken ball's centre lies at 108; the floating one
            // must stay above that.
            EXPECT_GT(lowest, 100.f + 8.f);  // floated before reaching the basin floor
        } else {
            EXPECT_NEAR(lowest, 100.f + 8.f, 2.f);  // sank to the basin floor
        }
        EXPECT_EQ(round->getRoundState(), SceneField::STATE_BALL_STOP);
        EXPECT_NEAR(ball()->GetPosition().x * 20.f, 399.f + 55.f, 0.01f);
        EXPECT_EQ(player()->groundState, Player::LIE_FAIRWAY);
        EXPECT_EQ(player()->prevGroundState, Player::LIE_HAZARD);
        // Gravity on the ball must be normal again after the relief, whichever way it behaved in
        // the water.
        EXPECT_FLOAT_EQ(ball()->GetGravityScale(), 1.f);
        player()->gameData = data;
    }
}
