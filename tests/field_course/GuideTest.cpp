// The aim guide: the launch table, landing points, the short physical path, the putter line, the
// landing marker, drawing, and the flight trail.
#include <cmath>

#include "CourseFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/BallDirectGuide.h"
#include "field/BallFlyTail.h"
#include "field/Box2DManager.h"
#include "screen/SceneData.h"
#include "sprite/SpriteManager.h"

namespace {

// A separate copy of the launch speeds, indexed by club, so that a changed value in the guide's
// table shows up as a failure; entries 0 to 10 are compared.
const double kSpeed[12] = {62.744,  53.6262, 46.0083, 42.1235, 39.1511, 36.6595,
                           34.5796, 32.8866, 31.4493, 28.5879, 25.6315, 23.4162};

// A static box of ground kind `category` covering [x0, x1] x [0, top] pixels.
b2Body* groundBox(b2World* world, float x0, float x1, float top, uint16_t category) {
    // Dividing by 40 halves the span and turns pixels into metres at once. For x 260 to 300 and
    // top 600, the centre is (14, 15) m and the half size 1 by 15 m, so the box covers 13 to 15 m
    // across and 0 to 30 m up.
    b2BodyDef def;
    def.position.Set((x0 + x1) / 40.f, top / 40.f);
    b2Body* b = world->CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox((x1 - x0) / 40.f, top / 40.f);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.filter.categoryBits = category;
    b->CreateFixture(&fd);
    return b;
}

// Keeps a copy of the vertices from the latest drawTriangles call so that tests can count quads
// and read colours. A second call replaces the first, so a test reads them after a single draw.
class CapturingRenderer : public eng::NullRenderer {
  public:
    void drawTriangles(const eng::TrianglesCommand& cmd) override {
        vertices.assign(cmd.vertices, cmd.vertices + cmd.vertexCount);
        NullRenderer::drawTriangles(cmd);
    }
    std::vector<eng::V2F_C4B> vertices;
};

}  // namespace

TEST(LaunchTable, ForceFollowsClubCurveAndClampsTheIndex) {
    // For clubs 0, 4 and 9 the expected speed is the base speed times the square root of the curve
    // value; for club 11 it is 1.5 times the base times the curve value itself, at angle 0. The
    // curve index is the rate times 75, cut to a whole number and held within 0 to 200: rate 1
    // reads 75, and rate 3 would be 225 but reads 200. A negative rate gives speed 0.
    struct Case {
        int club;
        float rate;
        bool flip;
        double speed;
        float angle;  // degrees
    } cases[] = {
        {0, 1.f, false, 62.744 * std::sqrt(0.75), 15.f},
        {0, 0.f, false, 0.0, 15.f},
        {0, -0.5f, false, 0.0, 15.f},
        {9, 2.f, true, 28.5879 * std::sqrt(1.5), 53.f},
        {11, 1.f, false, 23.4162 * 1.5 * 0.768, 0.f},
        {11, 0.1f, false, 23.4162 * 1.5 * 0.119 * 0.7, 0.f},  // k 7, between the rows 0 and 10
        {11, 2.67f, false, 23.4162 * 1.5 * 1.861, 0.f},
        {4, 3.f, false, 39.1511 * std::sqrt(2.0), 32.f},  // k 225 reads the last value
        {4, 2.67f, false, 39.1511 * std::sqrt(2.0), 32.f},
    };
    // No world is needed here, since getForce works from club, rate and direction.
    BallDirectGuide* guide = BallDirectGuide::create(nullptr);
    for (const Case& c : cases) {
        b2Vec2 v;
        const float s = guide->getForce(v, c.club, c.rate, c.flip);
        EXPECT_NEAR(s, c.speed, 1e-3) << c.club << " " << c.rate;
        const float a = c.angle * 3.14159265f / 180.f;
        // Flipping mirrors only the horizontal part; the shot still rises.
        EXPECT_NEAR(v.x, std::cos(a) * c.speed * (c.flip ? -1 : 1), 1e-3);
        EXPECT_NEAR(v.y, std::sin(a) * c.speed, 1e-3);
    }
    // The driver at full rate: 54.4 m/s at 15 degrees.
    b2Vec2 v;
    EXPECT_NEAR(guide->getForce(v, 0, 1.f, false), 54.4, 0.1);
    EXPECT_EQ(BallDirectGuide::getCurveIndex(1.f), 75);
    EXPECT_EQ(BallDirectGuide::getCurveIndex(3.f), 200);
    // Clubs on either side of the table give speed 0 and a zero vector instead of reading outside
    // it.
    EXPECT_FLOAT_EQ(guide->getForce(v, 12, 1.f, false), 0.f);
    EXPECT_FLOAT_EQ(guide->getForce(v, -1, 1.f, false), 0.f);
    EXPECT_FLOAT_EQ(v.x, 0.f);
    for (int c = 0; c < 11; ++c) EXPECT_DOUBLE_EQ(BallDirectGuide::LAUNCH_SPEED[c], kSpeed[c]);
    eng::AutoreleasePool::drain();
}

// Adds a guide under its own layer to the bare world. No course is loaded, so each test lays its
// ground from plain boxes.
class GuideWorld : public CourseWorld {
  protected:
    void SetUp() override {
        CourseWorld::SetUp();
        loadSheet("game_ui");
        layer = eng::Node::create();
        root->addChild(layer, 0);
        guide = BallDirectGuide::create(world);
        layer->addChild(guide, 0);
        // The landing marker becomes a child of the guide's parent, so the guide has to be on the
        // layer before this call.
        guide->createLandSprites();
    }
    // Ground y at x by the analytic walk as the guide defines it: the first point whose probe
    // segment (previous point to 0.45 m below this one) reaches the ground top.
    static b2Vec2 expectedLanding(const b2Vec2& startPx, const b2Vec2& v, float groundTop, int firstProbe) {
        const b2Vec2 g(0.f, -9.806f);
        const b2Vec2 s(startPx.x / 20.f, startPx.y / 20.f);
        for (int i = 0; i < 10000; ++i) {
            const b2Vec2 p = Box2DManager::getTrajectoryPoint(g, s, v, static_cast<float>(i));
            // Ground at 155 px is 7.75 m, so the probe reaches it once the point is at or below
            // 8.2 m, or 164 px. That is the very height the shots start from, so a firstProbe of 0
            // would land them on the spot.
            if (i >= firstProbe && p.y - 0.45f <= groundTop / 20.f) return b2Vec2(p.x * 20.f, p.y * 20.f);
        }
        return b2Vec2(0.f, 0.f);
    }
    eng::Node* layer = nullptr;
    BallDirectGuide* guide = nullptr;
};

TEST_F(GuideWorld, LandingPointMatchesTheTrajectoryBothWays) {
    // The ground reaches far to both sides of x 2000, so shots flipped to the left also come down
    // on it.
    groundBox(world, -4000.f, 8000.f, 155.f, 2);
    for (int club : {0, 5, 9}) {
        for (bool flip : {false, true}) {
            eng::Vec2 landing;
            const float d = guide->getLandingPoint(landing, eng::Vec2(2000.f, 164.f), club, 1.f, flip);
            b2Vec2 v;
            guide->getForce(v, club, 1.f, flip);
            const b2Vec2 e = expectedLanding(b2Vec2(2000.f, 164.f), v, 155.f, 1);
            EXPECT_NEAR(landing.x, e.x, 0.5f) << club << flip;
            EXPECT_NEAR(landing.y, e.y, 0.5f);
            // The returned distance is horizontal and positive in both directions.
            EXPECT_NEAR(d, std::fabs(e.x - 2000.f), 0.5f);
            EXPECT_EQ(landing.x < 2000.f, flip);
        }
    }
    // Nothing to meet: the walk ends below y 0.
    world->DestroyBody(world->GetBodyList());
    eng::Vec2 landing;
    guide->getLandingPoint(landing, eng::Vec2(0.f, 164.f), 9, 1.f, false);
    EXPECT_LT(landing.y, 0.f);
}

TEST_F(GuideWorld, ABankWithinTenStepsGivesTheShortPhysicalPath) {
    groundBox(world, -4000.f, 8000.f, 155.f, 2);
    guide->setGuide_club(200.f, 164.f, 0, 1.f, false);
    EXPECT_FALSE(guide->isPhysicalPath());
    EXPECT_EQ(guide->getPointCount(), BallDirectGuide::MAX_DRAWN);
    EXPECT_GT(guide->getLanding().x, 2000.f);
    EXPECT_EQ(guide->getShownClub(), 0);
    EXPECT_FLOAT_EQ(guide->getShownAngle(), 15.f);
    EXPECT_FALSE(guide->getGuideBall()->IsEnabled());

    // Dashes: with phase 16, segment 1 (rising) is a red dash, segment 2 plain white; drawing
    // leaves the phase alone (unseen frames skip it), a frame's visit runs it on at 30 a second.
    guide->setDashPhase(16.f);
    SceneData::DURATION = 1.f / 60.f;
    CapturingRenderer r;
    guide->draw(&r, eng::Mat());
    // Each segment takes six vertices, so vertex 0 belongs to segment 1 and vertex 6 to segment 2.
    ASSERT_EQ(r.vertices.size(), 48u * 6u);
    const eng::Color4B red = r.vertices[0].color, white = r.vertices[6].color;
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(red.b, 0);
    EXPECT_EQ(white.g, 255);
    EXPECT_EQ(white.b, 255);
    EXPECT_FLOAT_EQ(guide->getDashPhase(), 16.f);
    guide->visit();
    // One visit of 1/60 s at 30 a second adds 0.5 to the phase.
    EXPECT_FLOAT_EQ(guide->getDashPhase(), 16.5f);

    groundBox(world, 260.f, 300.f, 600.f, 4);  // a wall 60 px ahead
    guide->initShootInfo();
    // The shot is the same as the first one, so the change to a physical path comes from the wall
    // alone.
    guide->setGuide_club(200.f, 164.f, 0, 1.f, false);
    EXPECT_TRUE(guide->isPhysicalPath());
    EXPECT_GE(guide->getPointCount(), 2);
    EXPECT_LE(guide->getPointCount(), BallDirectGuide::PHYSICAL_STEPS);
    // The path has to stop at the wall, whose near face is at x 260.
    EXPECT_LT(guide->getLanding().x, 261.f);
    EXPECT_GT(guide->getLanding().x, 230.f);
    // The guide's own ball is disabled again after the trial, so later world steps do not move it.
    EXPECT_FALSE(guide->getGuideBall()->IsEnabled());
}

// Every other body is left as active as it was; a rolling ball makes the guide skip the test so
// that re-created contacts do not slow it.
TEST_F(GuideWorld, OtherBodiesKeepTheirStateAndARollingBallKeepsItsSpeed) {
    groundBox(world, -4000.f, 8000.f, 155.f, 2);
    groundBox(world, 260.f, 300.f, 600.f, 4);
    B2D_USER_DATA_ objectData{B2D_USER_DATA_::KIND_OBJECT, nullptr, nullptr};
    b2Body* object = dropBall(3000.f, 400.f);
    object->GetUserData().pointer = reinterpret_cast<uintptr_t>(&objectData);
    b2Body* sleeping = dropBall(3500.f, 400.f);
    // One body starts enabled and one disabled, so a guide that simply enabled everything
    // afterwards would fail.
    sleeping->SetEnabled(false);

    guide->setGuide_club(200.f, 164.f, 0, 1.f, false);
    EXPECT_TRUE(guide->isPhysicalPath());
    EXPECT_TRUE(object->IsEnabled());
    EXPECT_FALSE(sleeping->IsEnabled());

    B2D_USER_DATA_ ballData{B2D_USER_DATA_::KIND_BALL, nullptr, nullptr};
    // A centre at 163 px with an 8 px radius just touches the ground at 155, so the five steps
    // below give the ball a real rolling contact.
    b2Body* rolling = dropBall(5000.f, 163.f);
    rolling->GetUserData().pointer = reinterpret_cast<uintptr_t>(&ballData);
    rolling->SetLinearVelocity(b2Vec2(3.f, 0.f));
    for (int i = 0; i < 5; ++i) world->Step(1.f / 60.f, 8, 3);
    const b2Vec2 before = rolling->GetLinearVelocity();
    guide->initShootInfo();
    guide->setGuide_club(200.f, 164.f, 0, 1.f, false);
    // The wall that gave a physical path above is still there; the moving ball is what rules it
    // out now.
    EXPECT_FALSE(guide->isPhysicalPath());
    EXPECT_TRUE(rolling->IsEnabled());
    EXPECT_FLOAT_EQ(rolling->GetLinearVelocity().x, before.x);
}

TEST_F(GuideWorld, PutterLineFollowsTheGreenAndBreaksOverTheCup) {
    groundBox(world, 0.f, 300.f, 155.f, 16);
    groundBox(world, 300.f, 324.f, 130.f, 64);  // cup floor in the gap
    groundBox(world, 324.f, 1000.f, 155.f, 16);
    guide->setGuide_green(100.f, 1.f, false);
    ASSERT_EQ(guide->getPointCount(), BallDirectGuide::PUTTER_SAMPLES);
    int broken = 0;
    for (int i = 0; i < guide->getPointCount(); ++i) {
        const b2Vec2& p = guide->getPoint(i);
        // A negative x marks a sample with no green under it, where the line breaks.
        if (p.x < 0.f) {
            ++broken;
            continue;
        }
        // At rate 1 the samples are 2.25 px apart.
        EXPECT_NEAR(p.x, 100.f + 2.25f * i, 1e-3) << i;
        EXPECT_NEAR(p.y, 155.f, 1e-3) << i;
    }
    // Samples 89 to 99 fall at x 300.25 to 322.75, inside the 24 px gap, which makes 11; 10 is
    // allowed for an edge.
    EXPECT_GE(broken, 10);
    EXPECT_LE(broken, 11);
    EXPECT_EQ(guide->getShownClub(), BallDirectGuide::CLUB_PUTTER);

    // Drawn: the broken part makes no quads; the rest fades over the last third.
    CapturingRenderer r;
    guide->draw(&r, eng::Mat());
    // N points draw N - 2 segments. A segment needs both its ends, so an unbroken run of 11
    // missing points costs 12 of them.
    const int segments = guide->getPointCount() - 2 - (broken + 1);
    EXPECT_EQ(static_cast<int>(r.vertices.size()), segments * 6);
    ASSERT_FALSE(r.vertices.empty());
    EXPECT_LT(r.vertices.back().color.a, r.vertices.front().color.a);
    EXPECT_EQ(r.vertices.front().color.a, 127);

    // Leaving the green ends the line after the sixth sample.
    guide->setGuide_green(990.f, 1.f, false);
    EXPECT_LT(guide->getPointCount(), 10);
    EXPECT_GE(guide->getPointCount(), 7);
}

TEST_F(GuideWorld, MarkerGoesOnTheCupWhenTheShotWouldPassIt) {
    groundBox(world, -4000.f, 8000.f, 155.f, 2);
    eng::Sprite* marker = guide->getLandSprite();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getParent(), layer);

    // The cup lies between the ball and the landing point, so the marker takes the cup's place.
    // The cup is set before the guide is worked out, as in the cases below.
    guide->setHolecupPos(600.f, 150.f);
    guide->setGuide_club(200.f, 164.f, 5, 1.f, false);
    EXPECT_FLOAT_EQ(marker->getPositionX(), 600.f);
    EXPECT_FLOAT_EQ(marker->getPositionY(), 150.f);
    EXPECT_TRUE(marker->isVisible());
    // Below the ball: the height reads in blue.
    ASSERT_NE(guide->getLandHeightText(), nullptr);
    // The mask drops the top byte, so only red, green and blue are compared.
    EXPECT_EQ(SpriteManager::getSpriteColor(guide->getLandHeightText()) & 0xFFFFFFu, 0x0000FFu);

    // Now the ball comes down short of the cup, so the marker goes back to the landing point.
    guide->setHolecupPos(9000.f, 150.f);
    guide->initShootInfo();
    guide->setGuide_club(200.f, 164.f, 5, 1.f, false);
    EXPECT_FLOAT_EQ(marker->getPositionX(), guide->getLanding().x);

    // Facing left towards a cup left of the ball.
    guide->setHolecupPos(500.f, 150.f);
    guide->initShootInfo();
    guide->setGuide_club(2000.f, 164.f, 5, 1.f, true);
    EXPECT_FLOAT_EQ(marker->getPositionX(), 500.f);

    guide->setScaleField(0.5f);
    // The marker is scaled by the inverse of the field scale, 1 / 0.5 = 2, which keeps its size on
    // screen.
    EXPECT_FLOAT_EQ(marker->getScale(), 2.f);
    guide->stop();
    EXPECT_FALSE(guide->isVisible());
    // The marker hangs on the layer and not on the guide, so hiding the guide alone would leave it
    // showing.
    EXPECT_FALSE(marker->isVisible());
}

TEST(FlyTail, KeepsTheLastFiftyAndShrinksAfterLanding) {
    // There is no fixture here to set the frame time, so the test sets it itself.
    SceneData::DURATION = 1.f / 60.f;
    BallFlyTail* tail = BallFlyTail::create();
    tail->initPositions(0.f, 0.f);
    for (int i = 1; i <= 60; ++i) tail->addPosition(static_cast<float>(i), 1.f);
    EXPECT_EQ(tail->getCount(), 50);
    // Index 0 is the newest point. After the start and 60 more, the oldest 11 have dropped out and
    // x 60 down to 11 remain.
    EXPECT_FLOAT_EQ(tail->getPosition(0).x, 60.f);
    EXPECT_FLOAT_EQ(tail->getPosition(49).x, 11.f);
    CapturingRenderer r;
    tail->draw(&r, eng::Mat());
    // Fifty points join into 49 segments of six vertices each.
    EXPECT_EQ(r.vertices.size(), 49u * 6u);
    for (int f = 0; f < 48; ++f) tail->decreasePositions();
    EXPECT_EQ(tail->getCount(), 2);
    EXPECT_TRUE(tail->isVisible());
    // Each call above took one point, 50 - 48 = 2. This one goes straight to zero, as a single
    // point has nothing to join to, and hides the tail.
    tail->decreasePositions();
    EXPECT_EQ(tail->getCount(), 0);
    EXPECT_FALSE(tail->isVisible());
    eng::AutoreleasePool::drain();
}
