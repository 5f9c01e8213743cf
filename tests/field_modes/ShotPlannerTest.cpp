// The shot decision on its own: club choice, power from the real aim guide over flat ground,
// lay-ups before water, the seeded accuracy error and putts.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "core/GameUtil.h"
#include "field/BallDirectGuide.h"
#include "field/modes/ShotPlanner.h"

namespace {

constexpr float kPx = 20.f;  // pixels per metre
constexpr float kGroundTop = 155.f;
constexpr float kBallY = kGroundTop + 8.f;

// The real aim guide over a flat fairway from x -4000 to 40000 pixels; the ball at x 0.
class FlatGuide : public ShotGuide {
  public:
    FlatGuide() : world(b2Vec2(0.f, -9.806f)) {
        b2BodyDef def;
        def.position.Set(18000.f / kPx, kGroundTop / 2.f / kPx);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(22000.f / kPx, kGroundTop / 2.f / kPx);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.filter.categoryBits = 2;
        body->CreateFixture(&fd);
        guide = new BallDirectGuide(&world);
    }
    ~FlatGuide() override { guide->release(); }
    float landingDistance(int club, float rate, bool flip) const override {
        eng::Vec2 landing;
        return guide->getLandingPoint(landing, eng::Vec2(0.f, kBallY + 1.f), club, rate, flip);
    }
    bool isPenalty(float distance, bool) const override {
        for (const auto& w : water)
            if (distance >= w.first && distance <= w.second) return true;
        return false;
    }

    b2World world;
    BallDirectGuide* guide = nullptr;
    std::vector<std::pair<float, float>> water;  // pixels from the ball
};

// A fixed sequence of uniforms.
class Sequence : public ShotRandom {
  public:
    explicit Sequence(std::vector<float> v) : values(std::move(v)) {}
    float uniform() override {
        const float u = values.empty() ? 0.5f : values[next % values.size()];
        ++next;
        return u;
    }
    std::vector<float> values;
    size_t next = 0;
};

ShotSituation fairway(float metres, int club = -1) {
    ShotSituation s;
    s.lie = 1;
    s.distance = metres * kPx;
    s.club = club;
    return s;
}

}  // namespace

TEST(ShotPlannerClub, ShortestClubThatReachesByLieAndBonus) {
    struct Case {
        int lie;
        float metres;
        double bonus;
        int club;
    } cases[] = {
        {1, 130.f, 0.0, 1},                                           // club 2 reaches 126 m only
        {1, 126.f, 0.0, 2},                                           // 120 m x 1.05
        {1, 47.f, 0.0, 10},                                           // the sand wedge's 47.25 m
        {1, 48.f, 0.0, 9},  {1, 100.f, 0.0, 5},  {1, 130.f, 0.2, 4},  // 105 x 1.2 x 1.05 = 132.3 m
        {0, 250.f, 0.0, 0},                       // nothing reaches: the driver from the tee
        {2, 250.f, 0.0, 1},                       // ... and the lowest club elsewhere
        {3, 5.f, 0.0, 10},  {4, 200.f, 0.0, 11},  // the putter on the green, however far
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShotPlanner::chooseClub(c.lie, c.metres, c.bonus), c.club) << c.lie << " " << c.metres;
}

TEST(ShotPlannerPower, LandsTheBallShortOfTheCupByTheRollOnFlatGround) {
    FlatGuide guide;
    ShotSkill skill;
    skill.accuracyPoints = 0.f;
    const ShotPlanner planner(skill);
    Sequence random({0.5f});
    for (float metres : {8.f, 30.f, 60.f, 95.f, 120.f, 140.f}) {
        ShotSituation s = fairway(metres);
        const ShotPlan plan = planner.plan(s, guide, random);
        const float wanted = metres * kPx * (1.f - skill.rollShare);
        EXPECT_NEAR(plan.targetLanding, wanted, 0.5f) << metres;
        EXPECT_GT(plan.power, 0.f);
        EXPECT_LT(plan.power, 1.f) << metres;
        // Within one guide step (a frame of the analytic walk) of the wish.
        EXPECT_NEAR(guide.landingDistance(plan.club, plan.power, false), wanted, 0.03f * wanted + 20.f)
            << metres;
        EXPECT_EQ(plan.accuracy, 0.f);
        // Facing the other way lands as far.
        s.flip = true;
        EXPECT_NEAR(planner.plan(s, guide, random).power, plan.power, 0.01f) << metres;
    }
    // Beyond the club's reach: full power. A power bonus or caddie 1 needs less power.
    EXPECT_FLOAT_EQ(planner.plan(fairway(300.f, 1), guide, random).power, 1.f);
    ShotSituation s = fairway(90.f, 5);
    const float plain = planner.plan(s, guide, random).power;
    s.powerBonus = 0.2;
    EXPECT_LT(planner.plan(s, guide, random).power, plain * 0.9f);
    s.powerBonus = 0.0;
    s.caddie = 1;
    EXPECT_NEAR(planner.plan(s, guide, random).power, plain / 1.1f, 0.01f);
}

TEST(ShotPlannerPower, LaysUpShortOfWaterItWouldRollInto) {
    FlatGuide guide;
    ShotSkill skill;
    skill.accuracyPoints = 0.f;
    const ShotPlanner planner(skill);
    Sequence random({0.5f});
    const ShotPlan straight = planner.plan(fairway(120.f, 4), guide, random);
    const float landing = guide.landingDistance(straight.club, straight.power, false);
    // Water where the straight shot lands: the plan stops short of it, ball and roll.
    guide.water = {{landing - 200.f, landing + 300.f}};
    const ShotPlan layUp = planner.plan(fairway(120.f, 4), guide, random);
    EXPECT_LT(layUp.power, straight.power);
    const float shorter = guide.landingDistance(layUp.club, layUp.power, false);
    EXPECT_LT(shorter / (1.f - skill.rollShare), landing - 200.f);
    // Water between the ball and the landing is flown over.
    guide.water = {{landing * 0.3f, landing * 0.6f}};
    EXPECT_FLOAT_EQ(planner.plan(fairway(120.f, 4), guide, random).power, straight.power);
    // After a penalty from the same spot the golfer plays shorter, down to a floor.
    guide.water.clear();
    ShotSituation again = fairway(120.f, 4);
    again.penalties = 1;
    const ShotPlan careful = planner.plan(again, guide, random);
    EXPECT_NEAR(careful.targetLanding, straight.targetLanding * 0.8f, 0.5f);
    EXPECT_LT(careful.power, straight.power);
    again.penalties = 50;
    EXPECT_NEAR(planner.plan(again, guide, random).targetLanding, straight.targetLanding * 0.3f, 0.5f);
    // Water everywhere: nothing is clear, the straight plan stands.
    guide.water = {{0.f, 1e6f}};
    EXPECT_FLOAT_EQ(planner.plan(fairway(120.f, 4), guide, random).power, straight.power);
}

namespace {
// A bank right in front of the ball: every club but the most lofted lands at once.
class BankGuide : public ShotGuide {
  public:
    float landingDistance(int club, float rate, bool) const override {
        return club >= 10 ? rate * 800.f : 10.f;
    }
};
}  // namespace

TEST(ShotPlannerClub, ABankInFrontTakesTheLoftedClub) {
    const BankGuide guide;
    Sequence random({0.5f});
    EXPECT_EQ(ShotPlanner::checkClub(guide, 3, 0.0, false), 10);
    EXPECT_EQ(ShotPlanner().plan(fairway(110.f, 3), guide, random).club, 10);
    FlatGuide flat;
    EXPECT_EQ(ShotPlanner::checkClub(flat, 3, 0.0, false), 3);
}

TEST(ShotPlannerAccuracy, SeededErrorStaysWithinTheSkillAndNeverMisses) {
    FlatGuide guide;
    ShotSkill skill;
    skill.accuracyPoints = 10.f;
    const ShotPlanner planner(skill);
    // The extremes of the two uniforms are the extremes of the error.
    Sequence low({0.f}), high({0.99999f}), mid({0.5f});
    EXPECT_NEAR(planner.plan(fairway(100.f), guide, low).accuracy * 220.f, -10.f, 0.01f);
    EXPECT_NEAR(planner.plan(fairway(100.f), guide, high).accuracy * 220.f, 10.f, 0.01f);
    EXPECT_NEAR(planner.plan(fairway(100.f), guide, mid).accuracy, 0.f, 1e-6f);
    // From the round's generator: bounded, repeatable with the seed, varying between seeds.
    auto draws = [&](long long seed) {
        GameUtil::setRandomSeed(seed);
        GameUtilShotRandom random;
        std::vector<float> out;
        for (int i = 0; i < 200; ++i) out.push_back(planner.plan(fairway(100.f), guide, random).accuracy);
        return out;
    };
    const std::vector<float> a = draws(42), b = draws(42), c = draws(43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    float largest = 0.f, sum = 0.f;
    for (float x : a) {
        largest = std::max(largest, std::fabs(x) * 220.f);
        sum += std::fabs(x) * 220.f;
    }
    EXPECT_LE(largest, 10.f);
    EXPECT_GT(largest, 5.f);
    EXPECT_LT(sum / a.size(), 5.f);  // mostly near the zero point
    // A skill wider than the gauge allows still never reaches a missed swing (26 points).
    skill.accuracyPoints = 60.f;
    EXPECT_LT(std::fabs(ShotPlanner(skill).plan(fairway(100.f), guide, high).accuracy) * 220.f, 26.f);
}

TEST(ShotPlannerPutt, PutterOnTheGreenByDistanceAndSlope) {
    FlatGuide guide;
    const ShotPlanner planner;
    Sequence random({0.f});
    ShotSituation s;
    s.lie = 4;
    s.club = 3;  // whatever the round shows, the green takes the putter
    auto power = [&](float metres, float rise) {
        s.distance = metres * kPx;
        s.cupHeight = rise;
        const ShotPlan plan = planner.plan(s, guide, random);
        EXPECT_EQ(plan.club, ShotPlanner::CLUB_PUTTER);
        EXPECT_EQ(plan.accuracy, 0.f);
        return plan.power;
    };
    const float near = power(2.f, 0.f), far = power(10.f, 0.f);
    EXPECT_GT(far, near);
    EXPECT_NEAR(far - near, 8.f / 22.5f, 1e-4f);  // the putter reaches 22.5 m
    EXPECT_GT(power(5.f, 10.f), power(5.f, 0.f));
    EXPECT_LT(power(5.f, -10.f), power(5.f, 0.f));
    EXPECT_FLOAT_EQ(power(200.f, 0.f), 1.f);
    EXPECT_GT(power(0.f, -50.f), 0.f);
}
