// The round's signs and windows, the gauge panel's extras and the full-screen effects, on the
// real round (headless, generated assets): shots are played through the round's own shot steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/GameBaseData.h"
#include "core/GameUtil.h"
#include "data/GameData.h"
#include "data/GolferData.h"
#include "data/HoleResult.h"
#include "data/OptionDatas.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/Box2DManager.h"
#include "field/Field.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteManager.h"
#include "support/RoundTest.h"

namespace {

class Signs : public RoundTest {
  protected:
    // Course 0 at its first hole, aiming.
    SceneField* enter() { return RoundTest::enter(0, -1); }
    // A shot at `power` with the accuracy marker stopped `accuracy` gauge widths from the zero
    // point: the round's swing entry takes it from there.
    static void shoot(SceneField* r, float power, float accuracy) {
        r->touchGauge(power);
        if (accuracy == 0.f) {
            r->releaseGauge();
            return;
        }
        SceneField::mCurPlayer->accuracy = accuracy;
        r->setBallState(SceneField::STATE_SWING, true);
    }
    static bool shows(eng::Node* n) { return n != nullptr && SpriteManager::isVisibleSprite(n); }
    // Puts the ball `dx` pixels before the cup, on the cup's height.
    static void placeBall(float dx) {
        b2Body* body = SceneField::mCurPlayer->ballBody;
        body->SetTransform(b2Vec2(Box2DManager::toMetre(SceneField::mHoleInfo.cupX - dx),
                                  Box2DManager::toMetre(SceneField::mHoleInfo.cupY + 10.f)),
                           0.f);
    }
};

}  // namespace

// A nice drive: the flashes play on the gauge and the button, the nice-shot effect at the hit;
// the coin-time window runs while the ball flies, takes every touch and closes at the landing;
// the flight distance rides on the ball; at rest the lie sign and the distance panel open, and
// go again by the aim.
TEST_F(Signs, NiceDriveShowsItsFlashesWindowAndLandingSigns) {
    SceneField* r = enter();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mCurPlayer->club, 0);
    shoot(r, 0.6f, 0.f);
    ASSERT_EQ(SceneField::sTypeShotAcc, 4);
    for (JSprite* fx : {SceneField::mSpriteGaugeEffectShot, SceneField::mSpriteShotBtnEffect}) {
        ASSERT_NE(fx, nullptr);
        EXPECT_TRUE(fx->isVisible());
        EXPECT_TRUE(fx->isAnimateRunning());
        EXPECT_EQ(fx->getBlendFunc(), eng::BlendFunc::ADDITIVE);
    }
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_HIT_PAUSE, 300));
    ASSERT_NE(SceneField::mSpriteEffectNiceShot, nullptr);
    EXPECT_TRUE(SceneField::mSpriteEffectNiceShot->isVisible());
    EXPECT_EQ(SceneField::mSpriteEffectNiceShot->getParent(), SceneField::mLayerTop->getParent());

    bool coinTime = false, spinTime = false, onBall = false;
    bool closedBeforeRest = false;
    for (int i = 0; i < 3000 && r->getRoundState() != SceneField::STATE_BALL_STOP; ++i) {
        game->step();
        if (!coinTime && shows(SceneField::mSpriteCoinTime)) {
            // Coin time takes every touch, even one on the pause button.
            coinTime = true;
            float x = 0.f, y = 0.f;
            centre(SceneField::mSpriteBtnPause, x, y);
            game->touchDown(x, y);
            game->step();
            game->touchUp(x, y);
            game->step();
            EXPECT_FALSE(r->isPausePopOpen());
            EXPECT_EQ(SceneField::mTouchMode, SceneField::TOUCH_NONE);
        }
        spinTime = spinTime || shows(SceneField::mSpriteSpinTime);
        if (r->getRoundState() == SceneField::STATE_FLIGHT && !onBall &&
            r->getBallX() > SceneField::mHoleInfo.teeX + 400.f) {
            // The distance rides 30 points above the ball, in metres with two decimals.
            eng::Node* dst = r->getFlyDstOnBall();
            ASSERT_TRUE(shows(dst));
            EXPECT_EQ(dst->getParent(), SceneField::mCurPlayer->ballSprite->getParent());
            EXPECT_NEAR(dst->getPositionY(), SceneField::mCurPlayer->ballSprite->getPositionY() + 30.f, 1.f);
            char expected[32];
            std::snprintf(expected, sizeof expected, "%.2fm", static_cast<double>(SceneField::sBallFlyDst));
            EXPECT_EQ(text(dst), expected);
            onBall = true;
        }
        if (coinTime && !shows(SceneField::mSpriteCoinTime)) closedBeforeRest = true;
    }
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_BALL_STOP);
    // The flashes ran once and went.
    EXPECT_FALSE(SceneField::mSpriteGaugeEffectShot->isVisible());
    EXPECT_FALSE(SceneField::mSpriteShotBtnEffect->isVisible());
    EXPECT_FALSE(SceneField::mSpriteEffectNiceShot->isVisible());
    EXPECT_TRUE(coinTime) << "the drive's coin-time window never opened";
    EXPECT_FALSE(spinTime) << "the driver gets coin time, not spin";
    EXPECT_TRUE(closedBeforeRest);
    EXPECT_TRUE(onBall);
    EXPECT_FALSE(shows(r->getFlyDstOnBall()));

    // This drive comes to rest on the fairway.
    const int frame = r->getGroundTextFrame();
    EXPECT_EQ(SceneField::mCurPlayer->groundState, Player::LIE_FAIRWAY);
    EXPECT_EQ(frame, Player::LIE_FAIRWAY);
    ASSERT_TRUE(shows(SceneField::mSpriteGroundBall));
    EXPECT_EQ(SceneField::mSpriteGroundBall->getCurrentFrameIndex(), frame);
    EXPECT_TRUE(shows(SceneField::mSpriteGroundBallBG));
    EXPECT_FALSE(shows(SceneField::mSpriteGroundBallHIOBG));
    // The distance panel: the number at once, its background after the balls have parted.
    ASSERT_TRUE(shows(SceneField::mSpriteFlyDstPanel));
    EXPECT_NEAR(SceneField::mSpriteTxtFlyDst->getValue(), SceneField::sBallFlyDst, 0.01);
    EXPECT_FALSE(SceneField::mSpriteFlyDstBG->isVisible());
    game->step(24);
    EXPECT_TRUE(SceneField::mSpriteFlyDstBG->isVisible());
    EXPECT_FLOAT_EQ(SceneField::mSpriteGroundBallBG->getScaleX(), 1.f);
    game->step(20);
    EXPECT_FLOAT_EQ(SceneField::mSpriteFlyDstBG->getScaleX(), 1.f);
    EXPECT_NEAR(SceneField::mSpriteFlyDstBalls[0]->getPositionX(), -150.f, 0.5f);
    EXPECT_NEAR(SceneField::mSpriteFlyDstBalls[1]->getPositionX(), 150.f, 0.5f);
    EXPECT_NEAR(SceneField::mSpriteFlyDstBalls[0]->getRotation(), 270.f, 0.5f);

    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM, 1200));
    EXPECT_FALSE(shows(SceneField::mSpriteFlyDstPanel));
    EXPECT_FALSE(shows(SceneField::mSpriteGroundBall));
    EXPECT_FALSE(shows(SceneField::mSpriteGroundBallBG));
}

// An iron's normal shot opens the spin window at once: its effects turn, each released spin tap
// turns the arrow its way, the ring goes after the tenth tap and the window closes at the landing.
TEST_F(Signs, IronShotOpensTheSpinWindowUntilTheLanding) {
    SceneField* r = enter();
    ASSERT_NE(r, nullptr);
    r->setClubIndex(5, false);
    shoot(r, 0.8f, 0.05f);
    ASSERT_EQ(SceneField::sTypeShotAcc, 2);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_FLIGHT, 300));
    ASSERT_TRUE(shows(SceneField::mSpriteSpinTime));
    EXPECT_FALSE(shows(SceneField::mSpriteCoinTime));
    ASSERT_TRUE(shows(SceneField::mSpriteSpinTouch));
    const float turn0 = SceneField::mSpriteSpinEffects[0]->getRotation();
    const float turn1 = SceneField::mSpriteSpinEffects[1]->getRotation();
    game->step(6);
    EXPECT_LT(SceneField::mSpriteSpinEffects[0]->getRotation(), turn0);
    EXPECT_GT(SceneField::mSpriteSpinEffects[1]->getRotation(), turn1);

    const float x = SceneData::CAMERA_W / 2.f, y = SceneData::CAMERA_H / 2.f;
    for (int tap = 1; tap <= SceneField::MAX_SPIN_TAPS; ++tap) {
        SCOPED_TRACE(tap);
        const bool left = tap % 2 == 1;
        game->touchDown(x, y);
        game->step();
        game->touchMove(left ? x - 40.f : x + 40.f, y);
        game->step();
        game->touchUp(left ? x - 40.f : x + 40.f, y);
        game->step(8);
        ASSERT_EQ(r->getRoundState(), SceneField::STATE_FLIGHT);
        EXPECT_NEAR(SceneField::mSpriteSpinArrow->getRotation(), left ? 270.f : 90.f, 0.5f);
        EXPECT_EQ(shows(SceneField::mSpriteSpinTouch), tap < SceneField::MAX_SPIN_TAPS);
    }
    for (int i = 0; i < 3000 && shows(SceneField::mSpriteSpinTime); ++i) game->step();
    EXPECT_FALSE(shows(SceneField::mSpriteSpinTime));
    EXPECT_EQ(SceneField::mSpriteSpinEffects[0]->getNumberOfRunningActions(), 0);
    EXPECT_EQ(SceneField::mSpriteSpinEffects[1]->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(r->isVisibleSpinTime());
}

// The hole-in-one sign grows and turns behind its steady text; on the green after a chip the lie
// sign praises the approach by the ball's distance to the cup in pixels, never after a putt.
TEST_F(Signs, LieSignFramesOnTheGreenAndTheHoleInOne) {
    SceneField* r = enter();
    ASSERT_NE(r, nullptr);
    HoleResult* hole = r->getHoleResult();
    ASSERT_NE(hole, nullptr);
    hole->addShots(1);
    const int fanfare = soundCount(59);
    r->visibleGroundBallStat(Player::LIE_CUP, true);
    EXPECT_EQ(r->getGroundTextFrame(), 100);
    EXPECT_EQ(soundCount(59), fanfare + 1);
    ASSERT_TRUE(shows(SceneField::mSpriteGroundBallHIOBG));
    EXPECT_TRUE(shows(SceneField::mSpriteGroundBallHIO));
    EXPECT_FALSE(shows(SceneField::mSpriteGroundBall));
    EXPECT_FLOAT_EQ(SceneField::mSpriteGroundBallHIOBG->getScaleX(), 0.f);
    game->step(60);
    EXPECT_FLOAT_EQ(SceneField::mSpriteGroundBallHIOBG->getScaleX(), 1.f);
    EXPECT_NEAR(SceneField::mSpriteGroundBallHIOBG->getRotation(), 50.f, 2.f);
    EXPECT_FLOAT_EQ(SceneField::mSpriteGroundBallHIO->getRotation(), 0.f);
    r->visibleGroundBallStat(0, false);
    EXPECT_FALSE(shows(SceneField::mSpriteGroundBallHIOBG));
    EXPECT_FALSE(shows(SceneField::mSpriteGroundBallHIO));
    EXPECT_EQ(SceneField::mSpriteGroundBallHIOBG->getNumberOfRunningActions(), 0);

    struct Case {
        float dx;  // pixels before the cup
        int club;
        int frame;
    } cases[] = {{30.f, 9, 9}, {40.f, 9, 9},  {60.f, 9, 8},
                 {80.f, 9, 8}, {100.f, 9, 4}, {30.f, Player::CLUB_PUTTER, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " club " << c.club);
        SceneField::mCurPlayer->club = c.club;
        placeBall(c.dx);
        r->visibleGroundBallStat(Player::LIE_GREEN, true);
        EXPECT_EQ(r->getGroundTextFrame(), c.frame);
        ASSERT_TRUE(shows(SceneField::mSpriteGroundBall));
        EXPECT_EQ(SceneField::mSpriteGroundBall->getCurrentFrameIndex(), c.frame);
        EXPECT_FLOAT_EQ(SceneField::mSpriteGroundBallBG->getScaleX(), 0.f);  // grows from nothing
        EXPECT_FLOAT_EQ(SceneField::mSpriteGroundBallBG->getScaleY(), 1.f);
        r->visibleGroundBallStat(0, false);
    }
}

// Ready on the green: the putt-chance sign pops with the best score the next putt can still
// make, with the birdie and eagle calls; no sign when par is out of reach or off the green.
TEST_F(Signs, PuttChanceSignOnTheGreen) {
    SceneField* r = enter();
    ASSERT_NE(r, nullptr);
    HoleResult* hole = r->getHoleResult();
    ASSERT_NE(hole, nullptr);
    hole->setPar(4);
    struct Case {
        int shots;
        int lie;
        int frame;  // -1 no sign
        int sound;  // -1 none
    } cases[] = {{0, Player::LIE_GREEN, 3, -1},  {1, Player::LIE_GREEN, 2, 46},
                 {2, Player::LIE_GREEN, 1, 47},  {3, Player::LIE_GREEN, 0, -1},
                 {4, Player::LIE_GREEN, -1, -1}, {1, Player::LIE_FAIRWAY, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shots " << c.shots << " lie " << c.lie);
        hole->addShots(c.shots - hole->getShots());
        ASSERT_EQ(hole->getShots(), c.shots);
        SceneField::mCurPlayer->groundState = c.lie;
        const int before46 = soundCount(46), before47 = soundCount(47);
        r->setReady();
        ASSERT_NE(SceneField::mSpritePuttChance, nullptr);
        EXPECT_EQ(shows(SceneField::mSpritePuttChance), c.frame >= 0);
        if (c.frame >= 0) {
            EXPECT_EQ(SceneField::mSpritePuttChance->getCurrentFrameIndex(), c.frame);
            game->step(15);
            EXPECT_FLOAT_EQ(SceneField::mSpritePuttChance->getScaleX(), 1.f);
        }
        EXPECT_EQ(soundCount(46) - before46, c.sound == 46 ? 1 : 0);
        EXPECT_EQ(soundCount(47) - before47, c.sound == 47 ? 1 : 0);
    }
}

// The sweet zone widens with the accuracy bonus and its edges move out; the bonus texts show
// "+N%" only for a positive bonus.
TEST_F(Signs, GaugeShowsTheItemBonuses) {
    SceneField* r = enter();
    ASSERT_NE(r, nullptr);
    Player* p = SceneField::mCurPlayer;
    GolferData* golfer = SceneBase::sGameData->getGolferData();
    ASSERT_NE(golfer, nullptr);
    // Sets the golfer's skill so that the bonus is exactly `want`.
    auto setBonus = [&](float want) {
        golfer->setAccuracy(golfer->getAccuracy() +
                            static_cast<int>(std::lround((want - r->getItemEffectAccuracy(p, -1)) * 100.f)));
        golfer->setPower(golfer->getPower() +
                         static_cast<int>(std::lround((want - r->getItemEffectPower(p, -1)) * 100.f)));
        ASSERT_NEAR(r->getItemEffectAccuracy(p, -1), want, 1e-4);
        ASSERT_NEAR(r->getItemEffectPower(p, -1), want, 1e-4);
    };
    struct Case {
        float bonus;
        float scale;
        float edge;  // distance of each edge from the centre
        const char* text;
    } cases[] = {{0.f, 1.f, 1.f, nullptr},
                 {0.1f, 1.5f, 1.f, "+10%"},
                 {0.2f, 2.f, 2.f, "+20%"},
                 {0.5f, 3.5f, 4.f, "+50%"},
                 {-0.1f, 0.5f, 1.f, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        setBonus(c.bonus);
        r->changeClub();
        ASSERT_NE(SceneField::mSpriteAccMid, nullptr);
        EXPECT_NEAR(SceneField::mSpriteAccMid->getScaleX(), c.scale, 1e-4);
        EXPECT_FLOAT_EQ(SceneField::mSpriteAccs[0]->getPositionX(), 28.f - c.edge);
        EXPECT_FLOAT_EQ(SceneField::mSpriteAccs[1]->getPositionX(), 28.f + c.edge);
        EXPECT_EQ(SceneField::mSpriteTxtAddAccuracy->isVisible(), c.text != nullptr);
        EXPECT_EQ(SceneField::mSpriteTxtAddDst->isVisible(), c.text != nullptr);
        if (c.text != nullptr) {
            EXPECT_EQ(text(SceneField::mSpriteTxtAddAccuracy), c.text);
            EXPECT_EQ(text(SceneField::mSpriteTxtAddDst), c.text);
        }
    }
}

// The tap hints pop in at half size and pulse between 0.5 and 1.5 every 0.3 s; a hint already
// pulsing is not restarted; switching them off stops and hides both.
TEST_F(Signs, TapHintsPulseAndStop) {
    SceneField* r = enter();
    ASSERT_NE(r, nullptr);
    eng::Node* hints[] = {SceneField::mSpriteTouchNoticeBG0, SceneField::mSpriteTouchNoticeBG1};
    for (eng::Node* h : hints) {
        ASSERT_NE(h, nullptr);
        EXPECT_FALSE(h->isVisible());
    }
    EXPECT_TRUE(dynamic_cast<eng::Sprite*>(hints[1])->isFlipX());
    r->setActTouchNotices(true);
    for (eng::Node* h : hints) {
        EXPECT_TRUE(shows(h));
        EXPECT_FLOAT_EQ(h->getScale(), 0.5f);
        EXPECT_NE(h->getActionByTag(SceneField::TAG_ACT_SIGN), nullptr);
    }
    game->step(19);  // the pulse starts on the first frame
    EXPECT_NEAR(hints[0]->getScale(), 1.5f, 0.02f);
    r->setActTouchNotice(hints[0]);  // already pulsing: goes on from where it is
    EXPECT_NEAR(hints[0]->getScale(), 1.5f, 0.02f);
    game->step(18);
    EXPECT_NEAR(hints[0]->getScale(), 0.5f, 0.02f);
    EXPECT_NEAR(hints[1]->getScale(), 0.5f, 0.02f);
    r->setActTouchNotices(false);
    for (eng::Node* h : hints) {
        EXPECT_FALSE(h->isVisible());
        EXPECT_EQ(h->getActionByTag(SceneField::TAG_ACT_SIGN), nullptr);
    }
}
