// Clubs, gauges and the shot's rates, on the round object with its real world.
#include <cmath>

#include "RoundFixture.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/MissionData.h"
#include "data/ShotData.h"
#include "field/Box2DManager.h"
#include "field/Field.h"

namespace {
// Checks the round's shot arithmetic and state changes by writing clubs, lies, caddies and gauge
// values straight into the player and SceneField's static fields, then calling the round's own
// methods. Those statics are shared, so a test sets the ones it depends on before it reads a
// result. Several calls return a rate and also change the shot type, the round state or the ball,
// so the checks look at both. The helper here turns gauge points into the fraction of the gauge
// length in which accuracy is held.
float points(float p) {
    return p / SceneField::GAUGE_LENGTH;
}
}  // namespace

TEST_F(BallWorld, GaugePowerSpeedByClubLieAndCaddie) {
    struct Case {
        int club, lie, caddie;
        float speed;
    };
    // The lie scales the club's base speed and caddie 2 cancels that. Club 0 runs at 1.2 from the
    // tee and 1.2 * 1.4 = 1.68 in a bunker, back to 1.2 with caddie 2; club 3 in the rough runs at
    // 0.8 * 1.15 = 0.92.
    const Case cases[] = {
        {0, Player::LIE_TEE, 0, 1.2f},     {0, Player::LIE_FAIRWAY, 0, 1.2f},
        {0, Player::LIE_BUNKER, 0, 1.68f}, {0, Player::LIE_BUNKER, 2, 1.2f},
        {3, Player::LIE_ROUGH, 0, 0.92f},  {3, Player::LIE_ROUGH, 2, 0.8f},
        {1, Player::LIE_BUNKER, 1, 1.58f}, {11, Player::LIE_GREEN, 0, 0.8f},
    };
    for (const Case& c : cases) {
        data->setUseCaddieID(c.caddie);
        player()->club = c.club;
        player()->groundState = c.lie;
        EXPECT_NEAR(round->getGaugePowerSpeed(), c.speed, 1e-5f) << c.club << " " << c.lie << " " << c.caddie;
    }
}

TEST_F(BallWorld, AccuracyRateAndShotType) {
    // The expected rates hold only without an accuracy bonus, so the test stops here if there is
    // one.
    ASSERT_FLOAT_EQ(round->getItemEffectAccuracy(player(), -1), 0.f);
    struct Case {
        int club;
        float offset;  // points from the zero point
        float rate;
        int type;
    };
    // Up to 1.5 points off, the rate is a full 1. From there it falls by 0.5 over the next 24.5
    // points, on either side: 20 points off gives 1 - 18.5 * 0.5 / 24.5, about 0.62, and 26 gives
    // 0.5. Beyond that it drops straight to 0. Type 4 reaches past the full-rate zone, since 3.5
    // points still earns it.
    const Case cases[] = {{5, 0.f, 1.f, 4},  {5, 1.5f, 1.f, 4},  {5, -20.f, 1.f - 18.5f * 0.5f / 24.5f, 2},
                          {5, 27.f, 0.f, 1}, {0, 26.f, 0.5f, 2}, {5, 3.5f, 1.f - 2.f * 0.5f / 24.5f, 4}};
    for (const Case& c : cases) {
        player()->club = c.club;
        player()->power = 0.8f;
        player()->accuracy = points(c.offset);
        EXPECT_NEAR(round->getRateAccuracy(player()), c.rate, 1e-4f) << c.offset;
        // This call sets the static shot type, so it has to run before the type is read.
        round->setRateValueShot(true);
        EXPECT_EQ(SceneField::sTypeShotAcc, c.type) << c.offset;
        EXPECT_EQ(round->setHitPower(true), c.rate > 0.f);
    }
}

TEST_F(BallWorld, PutterNeverMisses) {
    player()->club = Player::CLUB_PUTTER;
    player()->power = 0.5f;
    // The putter's rate is checked as a range, not one value, hence the repeated calls. Both
    // offsets lie beyond the 26 points where another club's rate becomes 0.
    for (int i = 0; i < 50; ++i) {
        player()->accuracy = points(i % 2 ? 30.f : -40.f);
        const float rate = round->getRateAccuracy(player());
        EXPECT_GE(rate, 0.01f);
        EXPECT_LT(rate, 0.03f);
    }
    player()->accuracy = points(30.f);
    round->setRateValueShot(true);
    EXPECT_EQ(SceneField::sTypeShotAcc, 0);
    EXPECT_TRUE(round->setHitPower(true));  // a weak putt, never a missed swing
}

TEST_F(BallWorld, PowerRateWithCaddieOneBonus) {
    ASSERT_FLOAT_EQ(round->getItemEffectPower(player(), -1), 0.f);
    struct Case {
        int caddie, club;
        float accuracyRate, expected;
    };
    // The 1.1 factor needs caddie 1, a club other than the putter and a high enough accuracy rate:
    // 0.96 earns it, 0.94 does not. Each later row drops one of these conditions.
    const Case cases[] = {{1, 5, 0.96f, 0.96f * 0.8f * 1.1f},
                          {1, 5, 0.94f, 0.94f * 0.8f},
                          {0, 5, 0.96f, 0.96f * 0.8f},
                          {1, Player::CLUB_PUTTER, 0.96f, 0.96f * 0.8f}};
    for (const Case& c : cases) {
        data->setUseCaddieID(c.caddie);
        player()->club = c.club;
        player()->power = 0.8f;
        placeBall(200.f, 163.f);
        EXPECT_NEAR(round->getRatePower(player(), c.accuracyRate), c.expected, 1e-5f);
        // Asking for the power rate also launches the ball and resets lastGroundY to -999, which
        // is why the ball is placed again for each row.
        EXPECT_FLOAT_EQ(player()->lastGroundY, -999.f);
        EXPECT_GT(ball()->GetLinearVelocity().Length(), 0.f);
    }
    EXPECT_NEAR(0.96f * 0.8f * 1.1f, 0.8448f, 1e-5f);
}

TEST_F(BallWorld, SelectClubByDistanceToTheCup) {
    placeBall(200.f, 163.f);
    struct Case {
        float metres;
        int lie, club;
    };
    // Club 0 is picked only from the tee: at 200 m the fairway gives club 1 instead. The 130 m and
    // 126 m rows sit on either side of the switch from club 1 to club 2.
    const Case cases[] = {{130.f, Player::LIE_FAIRWAY, 1}, {130.f, Player::LIE_TEE, 1},
                          {126.f, Player::LIE_FAIRWAY, 2}, {200.f, Player::LIE_TEE, 0},
                          {200.f, Player::LIE_FAIRWAY, 1}, {10.f, Player::LIE_ROUGH, 10},
                          {110.f, Player::LIE_FAIRWAY, 4}};
    for (const Case& c : cases) {
        // The world has 20 pixels to a metre, so 130 m puts the cup at 200 + 2600 = 2800.
        SceneField::mHoleInfo.cupX = 200.f + c.metres * 20.f;
        player()->groundState = c.lie;
        EXPECT_EQ(round->selectClub(), c.club) << c.metres << " m";
    }
}

TEST_F(BallWorld, ClubListDragRange) {
    placeBall(200.f, 163.f);
    SceneField::mHoleInfo.cupX = 3000.f;
    player()->groundState = Player::LIE_TEE;
    round->setClubIndex(5, true);
    // The drags are far longer than the list, so they test where it stops, not how far one drag
    // moves it.
    round->scrollClub(1000.f);
    EXPECT_EQ(player()->club, 0);
    EXPECT_FLOAT_EQ(SceneField::mClubScrollY, 70.f);
    round->scrollClub(-5000.f);
    EXPECT_EQ(player()->club, 10);
    // Off the tee club 0 is out of reach, so the same upward drag now stops at club 1.
    player()->groundState = Player::LIE_FAIRWAY;
    round->scrollClub(5000.f);
    EXPECT_EQ(player()->club, 1);
    EXPECT_EQ(round->getCtrlMode(), 1);
    round->setClubIndex(Player::CLUB_PUTTER, false);
    EXPECT_EQ(round->getCtrlMode(), 0);
}

// Two-stage control: press, press, press; the power bar falls back from full, and a power gauge
// that runs down to nothing returns to aim without a shot.
TEST_F(BallWorld, GaugesRunAndCancel) {
    placeBall(200.f, 163.f);
    player()->groundState = Player::LIE_TEE;
    round->setClubIndex(0, false);
    round->setBallState(SceneField::STATE_AIM, false);
    round->setCtrlShot(0);
    ASSERT_EQ(round->getRoundState(), SceneField::STATE_GAUGE_POWER);
    EXPECT_FLOAT_EQ(SceneField::mAddGauge, 1.2f);
    // A 0.1 s gauge step done by hand: 0.99 + 1.2 * 0.1 = 1.11, which setGaugePower must cut to 1
    // while turning the speed round. The second step gives 0.01 - 0.12 = -0.11, below empty, which
    // cancels the shot.
    player()->power = 0.99f;
    player()->power += SceneField::mAddGauge * 0.1f;
    round->setGaugePower(false);
    EXPECT_FLOAT_EQ(player()->power, 1.f);
    EXPECT_FLOAT_EQ(SceneField::mAddGauge, -1.2f);
    player()->power = 0.01f;
    player()->power += SceneField::mAddGauge * 0.1f;
    round->setGaugePower(false);
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_AIM);
    EXPECT_FLOAT_EQ(player()->power, 0.f);
    // Accuracy runs back from the power point, faster the harder the shot, and is held 42
    // points past zero, where the swing starts.
    round->setCtrlShot(0);
    player()->power = 0.5f;
    round->setCtrlShot(0);
    ASSERT_EQ(round->getRoundState(), SceneField::STATE_GAUGE_ACCURACY);
    EXPECT_FLOAT_EQ(SceneField::mAddGauge, -1.2f * 0.5f);
    player()->accuracy = -0.3f;
    round->setGaugeAccuracy();
    EXPECT_FLOAT_EQ(player()->accuracy, SceneField::ACC_LIMIT);
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_SWING);
    EXPECT_EQ(SceneField::sTypeShotAcc, 1);  // 42 points away: a missed swing
}

TEST_F(BallWorld, SpinTapsAreLimitedPerFlight) {
    placeBall(200.f, 163.f);
    player()->club = 5;
    round->setBallState(SceneField::STATE_FLIGHT, false);
    round->setVisibleSpinTime(true);
    SceneField::mCntSpin = 0;
    ball()->SetEnabled(true);
    // One tap more than the limit of ten, so the last pass shows that a further tap changes
    // nothing.
    for (int i = 0; i < 11; ++i) {
        TOUCH_DATA down{};
        down.action = 0;
        down.x = 400.f;
        down.y = 240.f;
        round->touchDown(down);
        TOUCH_DATA move = down;
        move.x = 300.f;
        round->touchMove(move);
        // Read after the drag and before the release, because the spin of 20 is added when the
        // finger lifts.
        const float before = ball()->GetAngularVelocity();
        round->touchUp(move);
        EXPECT_FLOAT_EQ(ball()->GetAngularVelocity(), i < 10 ? before + 20.f : before) << "tap " << i + 1;
    }
    EXPECT_EQ(SceneField::mCntSpin, 10);
}

// Mission ground conditions over where the hole's shots ended.
TEST_F(BallWorld, MissionGroundConditions) {
    HoleResult hole;
    hole.setPar(4);
    // The lies on record are fairway, bunker, green and cup, so a bunker mask finds a shot while
    // rough and hazard masks find none.
    for (int lie : {Player::LIE_FAIRWAY, Player::LIE_BUNKER, Player::LIE_GREEN, Player::LIE_CUP}) {
        auto* shot = new ShotData();
        shot->lieAfter = static_cast<int8_t>(lie);
        hole.addShotData(shot);
    }
    hole.setShots(4);
    SceneField::mMISSION_DATA = nullptr;
    SceneField::mEndHole = 2;
    struct Case {
        bool onGround;
        int mask, roundHole, state;
    };
    // A mask holds one bit per lie. State 1 means the condition holds, 2 that it failed, and 3
    // that it holds on the end hole, here 2.
    const Case cases[] = {
        {true, 1 << Player::LIE_BUNKER, 0, 1},  {true, 1 << Player::LIE_BUNKER, 2, 3},
        {true, 1 << Player::LIE_ROUGH, 0, 2},   {false, 1 << Player::LIE_BUNKER, 0, 2},
        {false, 1 << Player::LIE_HAZARD, 1, 1}, {false, 1 << Player::LIE_HAZARD, 2, 3},
    };
    for (const Case& c : cases) {
        const int state = c.onGround ? round->chkOnGround(&hole, c.mask, c.roundHole)
                                     : round->chkNoOnGround(&hole, c.mask, c.roundHole, true);
        EXPECT_EQ(state, c.state) << c.onGround << " mask " << c.mask << " hole " << c.roundHole;
    }
    // Over the mission's score limit: failed with reason 8, unless the score is not checked.
    MISSION_DATA_ record{};
    record.scoreCond = 0;
    SceneField::mMISSION_DATA = &record;
    // Five shots on a par 4 is one over, above the limit of 0. The bunker condition is still met,
    // so only the score can cause this failure.
    hole.setShots(5);
    EXPECT_EQ(round->chkOnGround(&hole, 1 << Player::LIE_BUNKER, 0), 2);
    EXPECT_EQ(SceneField::mMissionFailRsnIndex, 8);
    EXPECT_EQ(round->chkNoOnGround(&hole, 1 << Player::LIE_HAZARD, 0, false), 1);
    // The record is local to this test, so the static pointer must be cleared before it goes out
    // of scope.
    SceneField::mMISSION_DATA = nullptr;
}
