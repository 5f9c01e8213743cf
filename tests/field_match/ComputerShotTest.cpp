// The computer golfers' shot decision, with scripted draws.
#include <gtest/gtest.h>

#include <deque>

#include "field/modes/ShotPlanner.h"

namespace {

// Percent draws from a script (then 99); integer draws at the top of their range, or the bottom.
class ScriptedRandom : public ComputerRandom {
  public:
    ScriptedRandom(std::deque<int> percents, bool top) : mPercents(std::move(percents)), mTop(top) {}
    int percent() override {
        if (mPercents.empty()) return 99;
        const int p = mPercents.front();
        mPercents.pop_front();
        return p;
    }
    int range(int from, int to) override {
        ranges.push_back({from, to});
        return to > from && mTop ? to - 1 : from;
    }
    std::vector<std::pair<int, int>> ranges;

  private:
    std::deque<int> mPercents;
    bool mTop;
};

ComputerShotSituation fullShot(int level, float distance, float reach = 4000.f) {
    ComputerShotSituation s;
    s.club = 3;
    s.reach = reach;
    s.distance = distance;
    s.level = level;
    s.gaugeSpeed = 0.8f;  // factor 1: the errors are the raw draws
    return s;
}

}  // namespace

TEST(ComputerShot, PuttPowerByShareOfReach) {
    struct Case {
        float share;  // distance / reach
        float power;
    } cases[] = {{0.02f, 0.15f}, {0.3f, 0.4f}, {0.98f, 0.97f}, {0.6f, 0.65f}};
    for (const Case& c : cases) {
        ComputerShotSituation s;
        s.club = ShotPlanner::CLUB_PUTTER;
        s.reach = 1000.f;
        s.distance = 1000.f * c.share;
        s.level = 99;
        ScriptedRandom random({1}, true);
        const ComputerShotPlan plan = ShotPlanner::planComputer(s, random);
        EXPECT_EQ(plan.kind, ComputerShotPlan::PUTT) << c.share;
        EXPECT_NEAR(plan.power, c.power, 1e-4f) << c.share;
        EXPECT_EQ(plan.accuracy, 0.f) << c.share;
    }
}

TEST(ComputerShot, PuttReadsTheSlopeFiveTimes) {
    ComputerShotSituation s;
    s.club = ShotPlanner::CLUB_PUTTER;
    s.reach = 1000.f;
    s.distance = 300.f;
    s.cupHeight = 20.f;  // uphill: plays as 400 px
    ScriptedRandom random({}, false);
    EXPECT_NEAR(ShotPlanner::planComputer(s, random).rate, 0.4f, 1e-5f);
    s.distance = 1600.f;  // beyond reach: no slope, clamped to a full putt
    EXPECT_NEAR(ShotPlanner::planComputer(s, random).rate, 1.f, 1e-5f);
}

TEST(ComputerShot, PerfectShotBelowLevelThreshold) {
    // Level 60: perfect for a percent of 24 or less.
    for (int q : {1, 24}) {
        ScriptedRandom random({q}, true);
        const ComputerShotPlan plan = ShotPlanner::planComputer(fullShot(60, 2000.f), random);
        EXPECT_EQ(plan.kind, ComputerShotPlan::PERFECT) << q;
        EXPECT_EQ(plan.powerError, 0.f);
        EXPECT_EQ(plan.accuracy, 0.f);
        EXPECT_NEAR(plan.power, 0.45f, 1e-5f);  // 0.5 less the usual roll allowance of 10 %
    }
    ScriptedRandom random({25, 99}, true);
    EXPECT_EQ(ShotPlanner::planComputer(fullShot(60, 2000.f), random).kind, ComputerShotPlan::NORMAL);
}

TEST(ComputerShot, WildAndNormalErrorsByLevel) {
    // Level 60: wild when the second percent is (99 - 60) / 10 = 3 or less.
    ScriptedRandom wild({99, 3}, true);
    ComputerShotPlan plan = ShotPlanner::planComputer(fullShot(60, 2000.f), wild);
    EXPECT_EQ(plan.kind, ComputerShotPlan::WILD);
    EXPECT_EQ(plan.powerError, 9.f);
    EXPECT_EQ(plan.accuracyError, 10.f);
    EXPECT_NEAR(plan.accuracy, -0.1f, 1e-6f);

    // Level 99 never plays a wild shot: power error 0, accuracy error at most 2.0.
    ScriptedRandom top({99, 1}, true);
    plan = ShotPlanner::planComputer(fullShot(99, 2000.f), top);
    EXPECT_EQ(plan.kind, ComputerShotPlan::NORMAL);
    EXPECT_EQ(plan.powerError, 0.f);
    EXPECT_NEAR(plan.accuracyError, 2.0f, 1e-5f);
    ASSERT_EQ(top.ranges.size(), 2u);
    EXPECT_EQ(top.ranges[0], std::make_pair(0, 1));
    EXPECT_EQ(top.ranges[1], std::make_pair(0, 21));

    // The errors grow with the gauge speed: 1 + (g - 0.8) / 3.
    ComputerShotSituation fast = fullShot(99, 2000.f);
    fast.gaugeSpeed = 2.3f;
    ScriptedRandom again({99, 1}, true);
    EXPECT_NEAR(ShotPlanner::planComputer(fast, again).accuracyError, 3.0f, 1e-4f);
}

TEST(ComputerShot, OvershootFoldsBackAndBallsRollDifferently) {
    // A full shot wanted (r = 1 after the allowance) plus a power error folds back below 1.
    ComputerShotSituation s = fullShot(10, 8000.f);
    ScriptedRandom random({99, 99}, true);  // normal: p = (90 - 1) / 10 = 8
    const ComputerShotPlan plan = ShotPlanner::planComputer(s, random);
    EXPECT_EQ(plan.rate, 1.f);
    EXPECT_NEAR(plan.power, 2.f - 1.08f, 1e-5f);

    struct Case {
        int ball;
        int course;
        float rate;
    } cases[] = {
        {0, 0, 0.45f}, {2, 0, 0.35f}, {3, 0, 0.5f - 0.5f * 0.2f * 0.1f}, {3, 3, 0.5f - 0.5f * 0.2f * 0.3f}};
    for (const Case& c : cases) {
        ComputerShotSituation t = fullShot(60, 2000.f);
        t.ballItem = c.ball;
        t.course = c.course;
        ScriptedRandom perfect({1}, true);
        EXPECT_NEAR(ShotPlanner::planComputer(t, perfect).rate, c.rate, 1e-5f) << c.ball << " " << c.course;
    }
}
