// The field camera on a headless round: limits at both ends of the hole and at the zoom bounds,
// the pinch keeping its point under the fingers, the background parallax, the timed preview and
// zoom back, the camera through a shot, the flight follow and the walk back with the golfer.
#include <cmath>

#include "CameraFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/Box2DManager.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "support/HeadlessGame.h"

namespace {
constexpr float kPiece = 399.f;
}

TEST_F(CameraRound, LayerLimitsPutEachEndOfTheHoleAtItsScreenEdge) {
    ASSERT_NE(boot(4), nullptr);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    SceneField::mHoleInfo.holeLength = 8000.f;
    struct Case {
        float ax, s, left, right;
    };
    for (const Case c : {Case{0.f, 1.f, 0.f, -7200.f}, Case{0.f, 0.1f, 0.f, 0.f},
                         Case{400.f, 0.5f, -200.f, -3400.f}, Case{0.f, 0.2f, 0.f, -800.f}}) {
        round->setAnchorPointFieldLayer(c.ax, 0.f);
        float x = 50.f;
        EXPECT_TRUE(round->chkFieldScrollLimitX(x, c.s));
        EXPECT_FLOAT_EQ(x, c.left) << c.ax << " " << c.s;
        x = -100000.f;
        EXPECT_TRUE(round->chkFieldScrollLimitX(x, c.s));
        EXPECT_FLOAT_EQ(x, c.right) << c.ax << " " << c.s;
        if (c.left != c.right) {
            x = (c.left + c.right) / 2.f;
            EXPECT_FALSE(round->chkFieldScrollLimitX(x, c.s));
        }
        // On the engine's layer the limits show the hole's ends exactly at the screen's edges.
        layer()->setScale(c.s);
        float sx = 0.f, sy = 0.f;
        round->setPositionFieldLayer(1000.f, 0.f, true);
        onScreen(0.f, 0.f, sx, sy);
        EXPECT_NEAR(sx, 0.f, 1e-3f);
        round->setPositionFieldLayer(-100000.f, 0.f, true);
        onScreen(8000.f, 0.f, sx, sy);
        EXPECT_NEAR(sx, SceneData::CAMERA_W, 1e-2f);
    }
    float y = 30.f;
    EXPECT_TRUE(round->chkFieldScrollLimitY(y));
    EXPECT_EQ(y, 0.f);
    y = -30.f;
    EXPECT_FALSE(round->chkFieldScrollLimitY(y));
    EXPECT_EQ(y, -30.f);
}

TEST_F(CameraRound, PinchZoomsBetweenTheWholeHoleAndOneAroundTheFingers) {
    ASSERT_NE(boot(9), nullptr);  // 3990 pixels
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    const float length = SceneField::mHoleInfo.holeLength;
    // The pinch works while the whole hole is previewed.
    game->step(61);
    round->setBallState(SceneField::STATE_PREVIEW, true);
    game->step(13);
    round->setPinchZoom(300.f, 240.f, 500.f, 240.f);  // centre (400, 240)
    game->step();
    ASSERT_TRUE(round->isOnPinchZoom());
    round->pinchZoom(300.f, 240.f, 500.f, 240.f);  // the first move fixes the centre
    game->step();
    round->setScaleFieldLayer(1.f, false);
    round->setPositionFieldLayer(-1000.f, 0.f, true);
    float sx = 0.f, sy = 0.f;
    const float under = 1400.f;
    onScreen(under, 0.f, sx, sy);
    ASSERT_NEAR(sx, 400.f, 1e-3f);
    round->touchPinchZoom(100.f);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 0.8f);
    onScreen(under, 0.f, sx, sy);
    EXPECT_NEAR(sx, 400.f, 1e-2f);
    round->touchPinchZoom(-40.f);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 0.88f);
    onScreen(under, 0.f, sx, sy);
    EXPECT_NEAR(sx, 400.f, 1e-2f);
    round->touchPinchZoom(0.f);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 0.88f);
    // Closing fingers stop at the whole hole, opening ones at 1; the limits still hold there.
    round->touchPinchZoom(10000.f);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), SceneData::CAMERA_W / length);
    onScreen(0.f, 0.f, sx, sy);
    EXPECT_NEAR(sx, 0.f, 1e-2f);
    round->touchPinchZoom(-10000.f);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 1.f);
    // Outside aim and preview the pinch does nothing.
    round->setBallState(SceneField::STATE_BALL_PLACING, false);
    round->touchPinchZoom(100.f);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 1.f);
}

// Two real fingers on the preview of the hole: the pinch measures from where the second one
// lands, so closing them from 400 to 350 points apart scales the field by 0.9 around their
// centre (400), not around where the second finger first moved.
TEST_F(CameraRound, TwoFingersClosingZoomAroundWhereTheyLanded) {
    ASSERT_NE(boot(9), nullptr);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    game->step(61);  // past the first second, whose touches are dropped
    round->setBallState(SceneField::STATE_PREVIEW, true);
    game->step(13);
    round->setScaleFieldLayer(1.f, false);
    round->setPositionFieldLayer(-1000.f, 0.f, true);
    float sx = 0.f, sy = 0.f;
    const float under = 1400.f;  // field x under the screen's centre
    onScreen(under, 0.f, sx, sy);
    ASSERT_NEAR(sx, 400.f, 1e-3f);
    game->touchDown(200.f, 240.f, 0);
    game->touchDown(600.f, 240.f, 1);
    game->step();
    game->touchMove(550.f, 240.f, 1);
    game->step();
    EXPECT_NEAR(round->getScaleFieldLayer(), 0.9f, 1e-4f);
    onScreen(under, 0.f, sx, sy);
    EXPECT_NEAR(sx, 400.f, 0.5f);
    game->touchUp(550.f, 240.f, 1);
    game->touchUp(200.f, 240.f, 0);
    game->step();
}

// Back on the aim at the scale it already has, a zoom still pending is stopped, so the view
// stays where the walk to the golfer puts it for that scale.
TEST_F(CameraRound, TheAimAtItsScaleStopsAZoomStillPending) {
    ASSERT_NE(boot(9), nullptr);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    game->step(61);
    const float aim = round->getScaleFieldLayer();
    round->actScaleFieldLayer(1.f, aim < 0.9f ? 1.f : 0.5f, false);  // a zoom under way
    round->setScaleFieldLayer(aim, false);
    round->setScrollFieldLayerGolferPos(0.5f, true);
    game->step(90);
    EXPECT_NEAR(round->getScaleFieldLayer(), aim, 1e-4f);
}

// The shot button pressed in the frame the aim begins: the aim's zoom to 0.7 has not moved the
// scale yet, and the gauge's scale 1 must stop it, or the view placed for scale 1 shrinks away
// from both ends of the hole (the ground's end left of the screen's right edge).
TEST_F(CameraRound, TheGaugeAtScaleOneStopsTheAimsZoomNotYetBegun) {
    ASSERT_NE(boot(6), nullptr);  // 2793 pixels
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    game->step(40);
    // A ball near the green, so that the view at the ball meets the hole's right end.
    player()->ballBody->SetTransform(b2Vec2(Box2DManager::toMetre(2500.f), Box2DManager::toMetre(163.f)),
                                     0.f);
    round->setScaleFieldLayer(1.f, false);
    round->setBallState(SceneField::STATE_AIM, true);
    ASSERT_FLOAT_EQ(round->getScaleFieldLayer(), 1.f);
    ASSERT_NE(layer()->getActionByTag(SceneField::TAG_CAMERA_SCALE), nullptr);
    round->setClubIndex(0, false);
    round->setCtrlShot(0);
    ASSERT_EQ(round->getRoundState(), SceneField::STATE_GAUGE_POWER);
    game->step(30);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 1.f);
    float sx = 0.f, sy = 0.f;
    onScreen(SceneField::mHoleInfo.holeLength, 0.f, sx, sy);
    EXPECT_GE(sx, SceneData::CAMERA_W - 0.5f);
    onScreen(0.f, 0.f, sx, sy);
    EXPECT_LE(sy, 0.5f);  // the ground's bottom not above the screen's
}

TEST_F(CameraRound, BackgroundFollowsWithParallaxAndDragIsLimited) {
    ASSERT_NE(boot(9), nullptr);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    game->step(61);
    ASSERT_NE(SceneField::mLayerBG, nullptr);
    round->setPositionFieldLayer(-1000.f, -60.f, true);
    EXPECT_FLOAT_EQ(SceneField::mLayerBG->getPositionX(), -250.f);
    EXPECT_FLOAT_EQ(SceneField::mLayerBG->getPositionY(), -30.f);
    round->setPositionFieldLayer(-1200.f, 80.f, true);
    EXPECT_FLOAT_EQ(layer()->getPositionY(), 0.f);
    EXPECT_FLOAT_EQ(SceneField::mLayerBG->getPositionX(), -300.f);
    EXPECT_FLOAT_EQ(SceneField::mLayerBG->getPositionY(), 0.f);
    // A timed scroll moves both layers with tag 99 and lands on the same formula.
    round->actScrollFieldLayer(0.5f, -400.f, -100.f, -1.f);
    EXPECT_NE(layer()->getActionByTag(99), nullptr);
    EXPECT_NE(SceneField::mLayerBG->getActionByTag(99), nullptr);
    game->step(31);
    EXPECT_NEAR(layer()->getPositionX(), -400.f, 1e-3f);
    EXPECT_NEAR(SceneField::mLayerBG->getPositionX(), -100.f, 1e-3f);
    EXPECT_NEAR(SceneField::mLayerBG->getPositionY(), -50.f, 1e-3f);
    // Dragging right from the hole's left end cannot pass it.
    round->setPositionFieldLayer(0.f, 0.f, true);
    game->touchDown(300.f, 240.f);
    game->step();
    game->touchMove(330.f, 240.f);
    game->step();
    EXPECT_EQ(SceneField::mTouchMode, SceneField::TOUCH_DRAG_FIELD);
    EXPECT_FLOAT_EQ(layer()->getPositionX(), 0.f);
    game->touchMove(270.f, 240.f);
    game->step();
    EXPECT_FLOAT_EQ(layer()->getPositionX(), -120.f);
    game->touchUp(270.f, 240.f);
    game->step();
}

TEST_F(CameraRound, PreviewZoomsOutInAFifthAndTheTeeIntroZoomsBackInHalfASecond) {
    ASSERT_NE(boot(14), nullptr);  // cup at 5862
    const float whole = SceneData::CAMERA_W / SceneField::mHoleInfo.holeLength;
    ASSERT_EQ(round->getRoundState(), SceneField::STATE_TEE_INTRO);
    // The tee intro starts at the whole hole and is back at 1 after 0.5 s; then the ball drops.
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), whole);
    EXPECT_NE(layer()->getActionByTag(100), nullptr);
    game->step(15);
    EXPECT_GT(round->getScaleFieldLayer(), whole);
    EXPECT_LT(round->getScaleFieldLayer(), 1.f);
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_TEE_INTRO);
    game->step(17);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 1.f);
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_BALL_PLACING);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    game->step(61);
    // The preview: the hole's start at the lower left, the whole hole in 0.2 s, markers up to the cup.
    round->setBallState(SceneField::STATE_PREVIEW, true);
    EXPECT_FLOAT_EQ(layer()->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(layer()->getPositionY(), 0.f);
    game->step(13);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), whole);
    float sx = 0.f, sy = 0.f;
    onScreen(SceneField::mHoleInfo.holeLength, 200.f, sx, sy);
    EXPECT_NEAR(sx, SceneData::CAMERA_W, 1e-2f);
    EXPECT_NEAR(sy, 200.f, 1e-3f);  // the anchor (0, 200) holds its height
    for (int i = 0; i < SceneField::CNT_PREVIEW_DST; ++i) {
        eng::Sprite* marker = SceneField::mSpritePreViewDSTBg[i];
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->isVisible(), 2000.f * (i + 1) <= SceneField::mHoleInfo.cupX) << i;
        EXPECT_FLOAT_EQ(marker->getScale(), 1.f / whole);
    }
    // A tap leaves it: scale 1 and back at the golfer in 0.2 s.
    game->tap(400.f, 240.f);
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_BALL_PLACING);
    game->step(13);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 1.f);
    EXPECT_FLOAT_EQ(layer()->getPositionX(), 0.f);
    onScreen(round->getBallX(), 0.f, sx, sy);
    EXPECT_NEAR(sx, 200.f, 1e-2f);
}

TEST_F(CameraRound, ScaleThroughTheShotCycle) {
    ASSERT_NE(boot(20), nullptr);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    game->step(13);
    // Aim off the green: 0.7, the golfer 200 x 0.7 from the left edge.
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 0.7f);
    round->setClubIndex(0, false);
    round->setCtrlShot(0);
    ASSERT_EQ(round->getRoundState(), SceneField::STATE_GAUGE_POWER);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 1.f);
    float sx = 0.f, sy = 0.f;
    onScreen(round->getBallX(), round->getBallY(), sx, sy);
    EXPECT_NEAR(sx, 200.f, 1e-2f);
    player()->power = 0.9f;
    round->setCtrlShot(0);
    player()->accuracy = 0.08f;
    round->setCtrlShot(0);
    ASSERT_EQ(round->getRoundState(), SceneField::STATE_SWING);
    ASSERT_NE(SceneField::sTypeShotAcc, 4);
    game->step(13);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 2.f);
    // The ball stays where it was on screen: the zoom turns around it.
    onScreen(round->getBallX(), round->getBallY(), sx, sy);
    EXPECT_NEAR(sx, 200.f, 0.5f);
    ASSERT_TRUE(stepUntil(SceneField::STATE_FLIGHT, 120));
    game->step(31);
    ASSERT_FALSE(round->mFlight.boundGround);  // a drive is still in the air after half a second
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 0.5f);
}

TEST_F(CameraRound, FlightFollowKeepsTheBallOnScreenAndTheGolferWalksBack) {
    ASSERT_NE(boot(40), nullptr);  // 16 000 pixels
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    shoot(0, 1.f, 0.05f);
    ASSERT_TRUE(stepUntil(SceneField::STATE_FLIGHT, 120));
    float lastX = layer()->getPositionX();
    int frames = 0;
    for (; frames < 1200 && round->getRoundState() == SceneField::STATE_FLIGHT; ++frames) {
        game->step();
        float sx = 0.f, sy = 0.f;
        onScreen(round->getBallX(), round->getBallY(), sx, sy);
        EXPECT_GE(sx, 0.f) << frames;
        EXPECT_LE(sx, SceneData::CAMERA_W) << frames;
        EXPECT_GE(sy, 0.f) << frames;
        EXPECT_LE(sy, SceneData::CAMERA_H) << frames;
        // The view never runs back against the flight until it centres the ball.
        if (!SceneField::mIsBallLayerMidX && !round->mFlight.boundGround) {
            EXPECT_LE(layer()->getPositionX(), lastX + 1e-3f) << frames;
        }
        lastX = layer()->getPositionX();
    }
    ASSERT_EQ(round->getRoundState(), SceneField::STATE_BALL_STOP);
    EXPECT_GT(round->getBallX(), 200.f + 100.f * 20.f);
    // The golfer runs back over several frames, and play goes on once he stands at the ball.
    Golfer* golfer = player()->golfer;
    ASSERT_NE(golfer, nullptr);
    ASSERT_NE(golfer->getSpriteNode(), nullptr);
    const float start = golfer->getPosX();
    bool walked = false;
    for (int i = 0; i < 1200 && round->getRoundState() == SceneField::STATE_BALL_STOP; ++i) {
        game->step();
        const float gx = golfer->getPosX();
        if (gx > start + 1.f && gx < round->getBallX() - 1.f) {
            walked = true;
            EXPECT_TRUE(golfer->isMotion(Golfer::MOTION_RUN));
            EXPECT_LE(gx - start, 1000.f * SceneData::DURATION * (i + 1) + 1.f);
        }
    }
    EXPECT_TRUE(walked);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM, 60));
    EXPECT_FLOAT_EQ(golfer->getPosX(), round->getBallX());
    game->step(13);
    float sx = 0.f, sy = 0.f;
    onScreen(golfer->getPosX(), golfer->getPosY(), sx, sy);
    EXPECT_NEAR(sx, 200.f * round->getScaleFieldLayer(), 0.5f);
}

// The follow's two regimes on a long hole, step by step: the ball held 200 points from the edge
// behind it while the view can go forward, then centred once it passed the middle.
TEST_F(CameraRound, FollowHoldsTheBallBehindThenCentresIt) {
    ASSERT_NE(boot(9), nullptr);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    game->step(13);
    SceneField::mHoleInfo.holeLength = 4000.f;
    round->setAnchorPointFieldLayer(0.f, 0.f);
    round->setScaleFieldLayer(1.f, false);
    round->setPositionFieldLayer(0.f, -300.f, true);
    SceneField::mIsBallLayerMidX = SceneField::mIsBallLayerMidY = false;
    SceneField::mIsReverseFlyBall = false;
    float sx = 0.f, sy = 0.f;
    for (float bx = 300.f; bx <= 3400.f; bx += 100.f) {
        round->setScrollFieldLayerBallPos(bx, 400.f);
        onScreen(bx, 400.f, sx, sy);
        EXPECT_FALSE(SceneField::mIsBallLayerMidX) << bx;
        EXPECT_NEAR(sx, 200.f, 1e-2f) << bx;
    }
    // Lower than 200 above the bottom: lifted to exactly 200.
    EXPECT_NEAR(sy, 200.f, 1e-2f);
    // A ball going back does not pull the view back.
    round->setScrollFieldLayerBallPos(3300.f, 400.f);
    EXPECT_FLOAT_EQ(layer()->getPositionX(), -3200.f);
    // The right end stops the view; the ball runs on to the middle and is then centred.
    for (float bx = 3400.f; bx <= 3700.f; bx += 50.f) round->setScrollFieldLayerBallPos(bx, 400.f);
    EXPECT_FLOAT_EQ(layer()->getPositionX(), -3200.f);
    EXPECT_TRUE(SceneField::mIsBallLayerMidX);
    // Rising past the middle centres it vertically too.
    round->setScrollFieldLayerBallPos(3700.f, 900.f);
    EXPECT_TRUE(SceneField::mIsBallLayerMidY);
    onScreen(3700.f, 900.f, sx, sy);
    EXPECT_NEAR(sy, SceneData::CAMERA_H / 2.f, 1e-2f);
    // Flying left mirrors it: the ball 200 from the right edge.
    SceneField::mIsBallLayerMidX = SceneField::mIsBallLayerMidY = false;
    SceneField::mIsReverseFlyBall = true;
    round->setPositionFieldLayer(-1500.f, 0.f, true);  // the ball at 500, right of the middle
    round->setScrollFieldLayerBallPos(2000.f, 400.f);
    onScreen(2000.f, 400.f, sx, sy);
    EXPECT_NEAR(sx, SceneData::CAMERA_W - 200.f, 1e-2f);
    EXPECT_FALSE(SceneField::mIsBallLayerMidX);
    round->setScrollFieldLayerBallPos(1900.f, 400.f);
    onScreen(1900.f, 400.f, sx, sy);
    EXPECT_NEAR(sx, SceneData::CAMERA_W - 200.f, 1e-2f);
}

// On a screen of twice the design size the out-of-bounds ball flies to the middle of the screen,
// not to the point a quarter of the way in.
TEST_F(CameraRound, ScreenCentreOnTheFieldOnAScaledScreen) {
    ASSERT_NE(boot(9, 1600, 960), nullptr);
    ASSERT_FLOAT_EQ(SceneData::CAMERA_SCALE_X, 2.f);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    game->step(13);
    round->setAnchorPointFieldLayer(0.f, 0.f);
    round->setScaleFieldLayer(0.5f, false);
    round->setPositionFieldLayer(-500.f, -20.f, true);
    float cx = 0.f, cy = 0.f;
    round->getScreenCentreOnField(cx, cy);
    EXPECT_NEAR(cx, (400.f + 500.f) / 0.5f, 1e-2f);
    EXPECT_NEAR(cy, (240.f + 20.f) / 0.5f, 1e-2f);
    // A missed swing: the ball sprite grows into the screen's centre.
    round->setScaleFieldLayer(1.f, false);
    shoot(5, 0.8f, 27.f / SceneField::GAUGE_LENGTH);
    ASSERT_TRUE(stepUntil(SceneField::STATE_FLY_OB, 120));
    ASSERT_NE(round->mSpriteOBBall, nullptr);
    for (int i = 0; i < 120 && !round->mSpriteOBBall->isVisible(); ++i) game->step();
    ASSERT_TRUE(round->mSpriteOBBall->isVisible());
    round->getScreenCentreOnField(cx, cy);
    float sx = 0.f, sy = 0.f;
    onScreen(cx, cy, sx, sy);
    EXPECT_NEAR(sx, SceneData::CAMERA_W / 2.f, 1e-2f);
    EXPECT_NEAR(sy, SceneData::CAMERA_H / 2.f, 1e-2f);
    // Positions on the field layer: the far layer's shake afterwards does not move them.
    game->step(35);
    EXPECT_NEAR(round->mSpriteOBBall->getPositionX(), cx, 1e-2f);
    EXPECT_NEAR(round->mSpriteOBBall->getPositionY(), cy, 1e-2f);
}

// The view range brings the aim guide's end to the middle of the screen, and while held frames it
// at half scale.
TEST_F(CameraRound, ViewRangeCentresTheGuideEnd) {
    ASSERT_NE(boot(20), nullptr);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    game->step(13);
    BallDirectGuide* guide = SceneField::mBallDirectGuide;
    ASSERT_NE(guide, nullptr);
    ASSERT_GT(guide->getPointCount(), 0);
    const b2Vec2 end = guide->getPoint(guide->getPointCount() - 1);
    ASSERT_GT(end.x, 1000.f);
    round->setCameraViewRange(false);
    EXPECT_NE(layer()->getActionByTag(99), nullptr);
    game->step(13);
    float sx = 0.f, sy = 0.f;
    onScreen(end.x, end.y, sx, sy);
    EXPECT_NEAR(sx, SceneData::CAMERA_W / 2.f, 0.5f);
    round->setCameraViewRange(true);
    EXPECT_FLOAT_EQ(round->getScaleFieldLayer(), 0.5f);
    onScreen(end.x, end.y, sx, sy);
    EXPECT_NEAR(sx, SceneData::CAMERA_W / 2.f, 0.5f);
}

// A ball the round moves itself (its body inactive, as when something holds it) is followed by
// its sprite from the flight on, unless the zoom is exactly 1; the walk back with the golfer
// still brings the camera to him at any zoom.
TEST_F(CameraRound, FollowsTheBallSpriteWhileTheRoundMovesTheBall) {
    ASSERT_NE(boot(40), nullptr);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    shoot(0, 1.f, 0.05f);
    ASSERT_TRUE(stepUntil(SceneField::STATE_FLIGHT, 120));
    game->step(20);
    ASSERT_EQ(round->getRoundState(), SceneField::STATE_FLIGHT);
    b2Body* body = player()->ballBody;
    JSprite* ball = player()->ballSprite;
    ASSERT_NE(ball, nullptr);
    body->SetEnabled(false);
    layer()->stopAllActions();
    round->setScaleFieldLayer(0.5f, false);
    SceneField::mIsBallLayerMidX = SceneField::mIsBallLayerMidY = true;
    const float bx = round->getBallX() + 1200.f, by = 800.f;
    ball->setPosition(bx, by);
    game->step();
    float sx = 0.f, sy = 0.f;
    onScreen(bx, by, sx, sy);
    EXPECT_NEAR(sx, SceneData::CAMERA_W / 2.f, 0.5f);
    EXPECT_NEAR(sy, SceneData::CAMERA_H / 2.f, 0.5f);
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_FLIGHT);
    // At zoom 1 the camera stays.
    round->setScaleFieldLayer(1.f, false);
    const float x = layer()->getPositionX(), y = layer()->getPositionY();
    ball->setPosition(bx + 600.f, by);
    game->step();
    EXPECT_FLOAT_EQ(layer()->getPositionX(), x);
    EXPECT_FLOAT_EQ(layer()->getPositionY(), y);

    // Released: the body flies on, lands and stops; the walk back at zoom 0.5 reaches the aim.
    body->SetEnabled(true);
    ASSERT_TRUE(stepUntil(SceneField::STATE_BALL_STOP, 1800));
    layer()->stopAllActions();
    round->setScaleFieldLayer(0.5f, true);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM, 900));
}
