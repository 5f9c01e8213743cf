// The resting ball's lie icon and the gauge's power and accuracy percentages at the swing, on the
// real round (headless).
#include <gtest/gtest.h>

#include "field/Player.h"
#include "field/SceneField.h"
#include "sprite/JSprite.h"
#include "support/RoundTest.h"

namespace {

class ShotRate : public RoundTest {};

}  // namespace

TEST_F(ShotRate, BallStateIconShowsTheLieAndHidesOutOfBounds) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    JSprite* icon = r->getBallStatIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible());
    Player* p = SceneField::mCurPlayer;
    struct Case {
        int state, ground, previous;
        bool shown;
        int frame;
    };
    const Case cases[] = {
        {-1, Player::LIE_BUNKER, Player::LIE_FAIRWAY, true, 3},  // the current lie
        {-2, Player::LIE_BUNKER, Player::LIE_ROUGH, true, 2},    // the previous lie
        {Player::LIE_CUP, 0, 0, true, 6},
        {Player::LIE_TEE, 0, 0, true, 0},
        {Player::LIE_OB, 0, 0, false, -1},  // out of bounds hides it
        {9, 0, 0, true, 1},                 // beyond the lies: the fairway's second frame
        {-1, Player::LIE_OB, 0, false, -1},
    };
    for (const Case& c : cases) {
        p->groundState = c.ground;
        p->prevGroundState = c.previous;
        icon->setVisible(true);
        r->setBallGroundState(c.state);
        EXPECT_EQ(icon->isVisible(), c.shown) << c.state << " on " << c.ground;
        if (c.shown) {
            EXPECT_EQ(icon->getCurrentFrameIndex(), c.frame) << c.state << " on " << c.ground;
        }
    }
}

TEST_F(ShotRate, GaugeRateWritesBothPercentagesTruncated) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    r->setShotGaugeRate(0.856f, 0.999f);
    EXPECT_EQ(text(SceneField::mSpriteTxtPerPower), "85%");
    EXPECT_EQ(text(SceneField::mSpriteTxtPerAccuracy), "99%");
    r->setShotGaugeRate(1.1f, 0.f);
    EXPECT_EQ(text(SceneField::mSpriteTxtPerPower), "110%");
    EXPECT_EQ(text(SceneField::mSpriteTxtPerAccuracy), "0%");
    // Through the swing the HUD keeps the shot's rate instead of the gauge's own fill.
    r->setBallState(SceneField::STATE_SWING, false);
    r->setShotGaugeRate(0.856f, 0.999f);
    game->step(2);
    EXPECT_EQ(text(SceneField::mSpriteTxtPerPower), "85%");
    EXPECT_TRUE(shown(SceneField::mSpriteTxtPerPower));
}

// A drive shows the lie where it came to rest.
TEST_F(ShotRate, ADriveLeavesTheIconOnItsLie) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    r->setClubIndex(0, false);
    r->setCtrlShot(0);
    SceneField::mCurPlayer->power = 0.9f;
    r->setCtrlShot(0);
    SceneField::mCurPlayer->accuracy = 0.f;
    r->setCtrlShot(0);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_BALL_STOP, 3000));
    JSprite* icon = r->getBallStatIcon();
    ASSERT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getCurrentFrameIndex(), SceneField::mCurPlayer->groundState);
    // The swing wrote the accuracy the gauge stopped at.
    EXPECT_NE(text(SceneField::mSpriteTxtPerAccuracy), " ");
}
