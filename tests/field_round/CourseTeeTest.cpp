// Every hole of every course, built by the course from the generated shapes: a ball dropped
// onto the tee comes to rest on the ground at the tee.
#include <cmath>

#include "RoundFixture.h"
#include "data/GameData.h"
#include "engine/physics/ShapeCache.h"
#include "field/Box2DManager.h"
#include "field/Field.h"

// A single round, world and player serve all 91 holes (19 on course 0, 18 on each other). Each
// pass builds the ground, creates a ball, steps the physics until the ball body is disabled, which
// is the sign of rest, and clears both before the next. Box2D takes metres at 20 pixels each,
// while the expected places are in pixels.
TEST(CourseTee, BallDroppedAtTheTeeRestsThereOnEveryHole) {
    ASSERT_TRUE(roundAssetsPresent());
    // Both stores outlive a test, so they are emptied to have the shapes loaded anew here.
    Box2DManager::resetShapesMemo();
    eng::ShapeCache::getInstance()->removeAllShapes();
    TestRound round;
    GameData data;
    round.initSceneData();
    round.createWorldBox();
    round.createPlayer();
    SceneField::mCurPlayer->gameData = &data;
    round.mFlight.speed = 1.f;
    for (int course = 0; course < 5; ++course) {
        round.setFieldID(course);
        ASSERT_NE(SceneField::mField, nullptr);
        const int rows = course == 0 ? 19 : 18;
        for (int hole = 0; hole < rows; ++hole) {
            SCOPED_TRACE(testing::Message() << "course " << course << " hole " << hole);
            // A fresh record, so the length and cup checks below cannot pass on the previous
            // hole's values.
            SceneField::mHoleInfo = HOLE_INFO_();
            Box2DManager::m_world = SceneField::mWorld;
            SceneField::mField->createFieldGround(nullptr, hole, SceneField::mHoleInfo, 0.f, 0);
            ASSERT_GT(SceneField::mHoleInfo.holeLength, 400.f);
            ASSERT_GT(SceneField::mHoleInfo.cupX, 0.f);
            round.createBalls();
            b2Body* ball = SceneField::mCurPlayer->ballBody;
            ASSERT_NE(ball, nullptr);
            // In metres this is (10, 10.15): 40 pixels above the resting height of 163 expected
            // below.
            ball->SetTransform(b2Vec2(200.f / 20.f, (163.f + 40.f) / 20.f), 0.f);
            round.resetRolling(SceneField::mCurPlayer);
            SceneField::mCurPlayer->groundState = Player::LIE_FAIRWAY;
            SceneField::mCurPlayer->shotStart = ball->GetPosition();
            round.setBallState(SceneField::STATE_FLIGHT, false);
            ball->SetEnabled(true);
            ball->SetAwake(true);
            int frames = 0;
            // The cap turns a ball that never rests into a failure instead of an endless loop.
            while (ball->IsEnabled() && frames < 1200) {
                round.actionB2DWorld();
                ++frames;
            }
            EXPECT_FALSE(ball->IsEnabled()) << "never came to rest";
            EXPECT_NEAR(ball->GetPosition().x * 20.f, 200.f, 8.f);
            EXPECT_NEAR(ball->GetPosition().y * 20.f, 163.f, 1.5f);
            EXPECT_NE(SceneField::mCurPlayer->groundState, Player::LIE_OB);
            EXPECT_NE(SceneField::mCurPlayer->groundState, Player::LIE_HAZARD);
            round.clearBalls();
            SceneField::mField->clearFields(SceneField::mWorld);
        }
    }
}
