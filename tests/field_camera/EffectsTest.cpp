// Actor placement and shot effects on a headless round: facing the cup, standing on the ground,
// the nice-shot timer, the flight trail and the bounce burst.
#include <cstring>

#include "CameraFixture.h"
#include "data/GameData.h"
#include "engine/action/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "field/Box2DManager.h"
#include "screen/SceneData.h"
#include "support/HeadlessGame.h"

namespace {

void putBall(float x, float y, int lie) {
    b2Body* body = SceneField::mCurPlayer->ballBody;
    SceneField::setStaticBall(body);
    body->SetTransform(b2Vec2(x / 20.f, y / 20.f), 0.f);
    SceneField::mCurPlayer->groundState = lie;
}

eng::ParticleSystem* particle(int tag) {
    return dynamic_cast<eng::ParticleSystem*>(SceneField::mLayerField->getChildByTag(tag));
}

int countTag(int tag) {
    int n = 0;
    for (eng::Node* child : SceneField::mLayerField->getChildren())
        if (child->getTag() == tag) ++n;
    return n;
}

}  // namespace

TEST_F(CameraRound, ActorsFaceTheCupAndStandOnTheGround) {
    ASSERT_NE(boot(4), nullptr);  // cup at 1872
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    Golfer* golfer = player()->golfer;
    Caddie* caddie = player()->caddie;
    ASSERT_TRUE(golfer != nullptr && golfer->getSpriteNode() != nullptr);
    ASSERT_TRUE(caddie != nullptr && caddie->getSpriteNode() != nullptr);
    const float cup = SceneField::mHoleInfo.cupX;
    struct Case {
        float ballX;
        int lie;
        bool flip;
        float golferX, caddieX;
    };
    for (const Case c : {Case{1000.f, Player::LIE_FAIRWAY, false, 1000.f, 940.f},
                         Case{1900.f, Player::LIE_GREEN, true, 1900.f, 1960.f},
                         Case{cup, Player::LIE_CUP, false, cup + 100.f, cup + 60.f}}) {
        putBall(c.ballX, 170.f, c.lie);
        EXPECT_EQ(round->isFlipGolfer(), c.flip) << c.ballX;
        EXPECT_EQ(round->isFlipGolfer(player()), c.flip);
        round->appearGolferOnBall();
        round->appearCaddieOnBall(caddie);
        EXPECT_FLOAT_EQ(golfer->getPosX(), c.golferX);
        EXPECT_EQ(golfer->isFlip(), round->isFlipGolfer(golfer));
        EXPECT_FLOAT_EQ(caddie->getPosX(), c.caddieX);
        EXPECT_EQ(caddie->isFlip(), c.flip);
        // On the probed ground: the golfer at its height, the caddie 20 above it.
        const float ground = round->getGolferPosY(c.golferX, -1.f);
        EXPECT_GT(ground, 100.f);
        EXPECT_FLOAT_EQ(golfer->getPosY(), ground);
        EXPECT_NEAR(caddie->getPosY(), round->getGolferPosY(c.caddieX, -1.f) + 20.f, 1e-3f);
    }
    // Where the probe finds no ground the actors keep their height.
    EXPECT_FLOAT_EQ(round->getGolferPosY(-3000.f, 77.f), 77.f);
    const float cy = caddie->getPosY();
    round->setPosCaddie(caddie, -3000.f);
    EXPECT_FLOAT_EQ(caddie->getPosX(), -3000.f);
    EXPECT_FLOAT_EQ(caddie->getPosY(), cy);
    const float gy = golfer->getPosY();
    round->appearGolfer(golfer, -3000.f);
    EXPECT_FLOAT_EQ(golfer->getPosY(), gy);
    // Walking: the run motion, facing where it goes, on the ground.
    round->appearGolfer(golfer, 1200.f);
    round->moveGolfer(golfer, 1100.f);
    EXPECT_TRUE(golfer->isMotion(Golfer::MOTION_RUN));
    EXPECT_TRUE(golfer->isAniMotion(Golfer::MOTION_RUN));
    EXPECT_TRUE(golfer->isFlip());
    EXPECT_FLOAT_EQ(golfer->getPosY(), round->getGolferPosY(1100.f, -1.f));
    // Names: the title stands for anyone but the user.
    EXPECT_STREQ(round->getPlayerName(1, 10), "Parvane");
    EXPECT_STREQ(round->getPlayerName(3, 10), "Parvane");
    EXPECT_NE(round->getPlayerName(0, 10), nullptr);
}

// The ball step arms a waiting nice shot when the camera starts centring; late starts run the
// follow-up at once instead of never.
TEST_F(CameraRound, NiceShotTimerFromTheStepThatStartsCentring) {
    ASSERT_NE(boot(20), nullptr);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    round->setClubIndex(5, false);
    struct Case {
        double t;
        bool latchBefore, ground;
        float timer;
        bool followUp;
    };
    for (const Case c : {Case{0.2, false, false, 0.3f, false}, Case{0.5, false, false, 0.f, true},
                         Case{0.8, false, false, 0.f, true}, Case{0.2, true, false, -100.f, false},
                         Case{0.9, false, true, 0.f, false}}) {
        round->setVisibleSpinTime(false);
        round->mFlight.flyZoomed = false;
        round->mFlight.boundGround = c.ground;
        SceneField::sTimerNiceShot = SceneField::NICE_SHOT_WAIT;
        round->setStateTime(c.t);
        SceneField::mIsBallLayerMidX = true;
        round->actFlyBallEffects(c.latchBefore, false);
        EXPECT_NEAR(SceneField::sTimerNiceShot, c.timer, 1e-5f) << c.t;
        EXPECT_EQ(round->mFlight.flyZoomed, c.followUp) << c.t;
        EXPECT_EQ(round->isVisibleSpinTime(), c.followUp) << c.t;
    }
    // A positive timer runs down with the frames of the flight, then the follow-up comes.
    round->setVisibleSpinTime(false);
    round->mFlight.flyZoomed = round->mFlight.boundGround = false;
    SceneField::sTimerNiceShot = 0.3f;
    SceneData::DURATION = 1.f / 60.f;
    double t = 0.0;
    for (int i = 0; i < 17; ++i) round->actBallFly(t);
    EXPECT_GT(SceneField::sTimerNiceShot, 0.f);
    EXPECT_FALSE(round->isVisibleSpinTime());
    for (int i = 0; i < 2; ++i) round->actBallFly(t);
    EXPECT_FLOAT_EQ(SceneField::sTimerNiceShot, 0.f);
    EXPECT_TRUE(round->isVisibleSpinTime());
    EXPECT_TRUE(round->mFlight.flyZoomed);
}

TEST_F(CameraRound, NiceShotFlightCarriesTheTrailAndBouncesBurst) {
    ASSERT_NE(boot(20), nullptr);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    shoot(5, 0.7f, 0.f);
    ASSERT_EQ(SceneField::sTypeShotAcc, 4);
    ASSERT_TRUE(stepUntil(SceneField::STATE_FLIGHT, 120));
    EXPECT_FALSE(round->isVisibleSpinTime());  // the nice shot's window waits for the camera
    bool armed = false, trail = false, burst = false, trailStopped = false;
    for (int i = 0; i < 1200 && round->getRoundState() == SceneField::STATE_FLIGHT; ++i) {
        game->step();
        armed = armed || SceneField::sTimerNiceShot > 0.f;
        eng::ParticleSystem* tail = particle(SceneField::TAG_PARTICLE_FLY);
        if (!round->mFlight.boundGround && tail != nullptr && tail->isActive()) {
            trail = true;
            // Red with any caddie but caddie 1.
            EXPECT_FLOAT_EQ(tail->getStartColor().r, 1.f);
            EXPECT_FLOAT_EQ(tail->getStartColor().b, 0.f);
        }
        if (round->mFlight.boundGround) {
            burst = burst || particle(SceneField::TAG_PARTICLE_BOUND) != nullptr;
            trailStopped = tail == nullptr || !tail->isActive();
        }
    }
    EXPECT_TRUE(armed);
    EXPECT_TRUE(trail);
    EXPECT_TRUE(burst);
    EXPECT_TRUE(trailStopped);
}

TEST_F(CameraRound, TrailColourFollowsTheCaddieAndBurstsRestart) {
    ASSERT_NE(boot(4), nullptr);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    // Only a nice shot leaves a trail.
    SceneField::sTypeShotAcc = 2;
    round->effectFlyBallTail(300.f, 300.f);
    EXPECT_EQ(particle(SceneField::TAG_PARTICLE_FLY), nullptr);
    SceneField::sTypeShotAcc = 4;
    GameData* data = player()->gameData != nullptr ? player()->gameData : SceneBase::sGameData;
    ASSERT_NE(data, nullptr);
    data->setUseCaddieID(1);
    ASSERT_EQ(data->getUseCaddieID(), 1);
    round->effectFlyBallTail(300.f, 300.f);
    eng::ParticleSystem* tail = particle(SceneField::TAG_PARTICLE_FLY);
    ASSERT_NE(tail, nullptr);
    EXPECT_FLOAT_EQ(tail->getStartColor().b, 1.f);
    EXPECT_FLOAT_EQ(tail->getStartColor().r, 0.f);
    EXPECT_FLOAT_EQ(tail->getEndColor().a, 0.f);
    EXPECT_EQ(tail->getTotalParticles(), 100);
    EXPECT_FLOAT_EQ(tail->getDuration(), eng::ParticleSystem::DURATION_INFINITY);
    // An active trail is restarted where asked, never doubled.
    round->effectFlyBallTail(500.f, 320.f);
    EXPECT_EQ(countTag(SceneField::TAG_PARTICLE_FLY), 1);
    EXPECT_FLOAT_EQ(tail->getPositionX(), 500.f);
    // A second bounce while the first burst lives restarts the same burst.
    round->effectFlyBallBound(100.f, 200.f);
    eng::ParticleSystem* burst = particle(SceneField::TAG_PARTICLE_BOUND);
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->getStartColor().g, 1.f);
    EXPECT_EQ(burst->getTotalParticles(), 30);
    game->step(2);
    round->effectFlyBallBound(140.f, 210.f);
    EXPECT_EQ(countTag(SceneField::TAG_PARTICLE_BOUND), 1);
    EXPECT_EQ(particle(SceneField::TAG_PARTICLE_BOUND), burst);
    EXPECT_FLOAT_EQ(burst->getPositionX(), 140.f);
    EXPECT_FLOAT_EQ(burst->getElapsed(), 0.f);
}

// The trail, the bounce burst and the nice shot's zooms are made before the flight and run again
// at every nice shot, rather than made in a frame of each flight.
TEST_F(CameraRound, NiceShotEffectsAreMadeOnceAndRunAgain) {
    ASSERT_NE(boot(20), nullptr);
    ASSERT_TRUE(stepUntil(SceneField::STATE_AIM));
    // Nothing of a flight shows at the aim.
    EXPECT_EQ(particle(SceneField::TAG_PARTICLE_FLY), nullptr);
    EXPECT_EQ(particle(SceneField::TAG_PARTICLE_BOUND), nullptr);
    SceneField::sTypeShotAcc = 4;
    eng::ParticleSystem* tail = nullptr;
    eng::ParticleSystem* burst = nullptr;
    eng::Action* zoomOut = nullptr;
    eng::Action* zoomBack = nullptr;
    for (int shot = 0; shot < 2; ++shot) {
        round->mFlight.boundGround = round->mFlight.flyZoomed = false;
        round->startNiceShotFollowUp();
        eng::ParticleSystem* t = particle(SceneField::TAG_PARTICLE_FLY);
        eng::Action* out = SceneField::mLayerField->getActionByTag(SceneField::TAG_CAMERA_SCALE);
        ASSERT_NE(t, nullptr) << shot;
        ASSERT_NE(out, nullptr) << shot;
        EXPECT_TRUE(t->isActive());
        EXPECT_EQ(countTag(SceneField::TAG_PARTICLE_FLY), 1);
        game->step(10);
        round->setBoundGround();
        round->effectFlyBallBound(400.f, 200.f);
        eng::Action* back = SceneField::mLayerField->getActionByTag(SceneField::TAG_CAMERA_SCALE);
        eng::ParticleSystem* b = particle(SceneField::TAG_PARTICLE_BOUND);
        ASSERT_NE(back, nullptr) << shot;
        ASSERT_NE(b, nullptr) << shot;
        EXPECT_NE(back, out);
        if (shot == 0) {
            tail = t, burst = b, zoomOut = out, zoomBack = back;
        } else {
            EXPECT_EQ(t, tail);
            EXPECT_EQ(b, burst);
            EXPECT_EQ(out, zoomOut);
            EXPECT_EQ(back, zoomBack);
        }
        // The zoom back ends and the trail and the burst die out and leave the layer.
        game->step(180);
        EXPECT_EQ(SceneField::mLayerField->getActionByTag(SceneField::TAG_CAMERA_SCALE), nullptr);
        EXPECT_FLOAT_EQ(SceneField::mLayerField->getScale(), 1.f);
        EXPECT_EQ(particle(SceneField::TAG_PARTICLE_FLY), nullptr) << shot;
        EXPECT_EQ(particle(SceneField::TAG_PARTICLE_BOUND), nullptr) << shot;
    }
}
