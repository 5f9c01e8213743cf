// The round on the real engine, headless: a short par-3 hole laid from the generated Forest
// shapes, played through its states by the shot control, touches, pause and resume.
#include <algorithm>
#include <vector>

#include "RoundFixture.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/MissionData.h"
#include "engine/scene/Node.h"
#include "field/Box2DManager.h"
#include "field/Field.h"
#include "scene/SceneFactory.h"
#include "scene/SceneManager.h"
#include "support/HeadlessGame.h"

namespace {

// Four fairway pieces and the first Forest cup green: 1995 pixels, cup at 1872.
class ShortHoleRound : public SceneField {
public:
    void createFieldGround(bool) override {
        for (b2Body* b : mBodies)
            if (mWorld != nullptr) mWorld->DestroyBody(b);
        mBodies.clear();
        if (mWorld == nullptr) return;
        Box2DManager::m_world = mWorld;
        Box2DManager::createShapes("b2dshape/shapes_field0.plist");
        const char* pieces[] = {"fairway00", "fairway01", "fairway02", "fairway01", "green00_hole1"};
        float cursor = 0.f;
        for (const char* name : pieces) {
            b2Body* b = Box2DManager::createBody(b2_staticBody, cursor, 0.f, 0.f, nullptr, name, 0.f, 0.f);
            mBodies.push_back(b);
            cursor += name[0] == 'g' ? 399.f : 399.f;
        }
        mHoleInfo.holeIndex = 4;
        mHoleInfo.par = 3;
        mHoleInfo.holeLength = cursor;
        mHoleInfo.cupX = 4 * 399.f + 276.f;
        mHoleInfo.cupY = 151.f;
        mHoleInfo.greenStartX = 4 * 399.f;
        mHoleInfo.hazardCount = 0;
        mHoleInfo.teeX = 200.f;
        mHoleInfo.teeY = 163.f;
    }
    void unloadResources() override {
        mBodies.clear();  // the world goes with the scene
        SceneField::unloadResources();
    }
    using SceneField::mTimeSubState;

private:
    std::vector<b2Body*> mBodies;
};

SceneBase* makeScene(int id) {
    if (id == SceneManager::SCENE_FIELD) return new ShortHoleRound();
    return SceneFactory::create(id);
}

class RoundScenario : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(roundAssetsPresent());
        SceneManager::setSceneCreator(&makeScene);
        HeadlessGame::Options options;
        options.assets = roundAssetDir();
        game = new HeadlessGame(options);
        game->step(3);
    }
    void TearDown() override {
        delete game;
        game = nullptr;
        SceneManager::setSceneCreator(nullptr);
    }

    ShortHoleRound* enter(int course, int mission) {
        int data[7] = {SceneManager::SCENE_FIELD, course, mission, 0, 0, 0, 0};
        game->manager()->changeScene(data, 7);
        return dynamic_cast<ShortHoleRound*>(game->scene());
    }
    // Frames until the round is in `state` (false after `limit` frames).
    bool stepUntil(ShortHoleRound* r, int state, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (r->getRoundState() == state) return true;
            game->step();
        }
        return r->getRoundState() == state;
    }
    // A full shot through the shot button: power, then the accuracy marker stopped at `accuracy`.
    void shoot(ShortHoleRound* r, int club, float power, float accuracy) {
        r->setClubIndex(club, false);
        r->setCtrlShot(0);
        SceneField::mCurPlayer->power = power;
        r->setCtrlShot(0);
        SceneField::mCurPlayer->accuracy = accuracy;
        r->setCtrlShot(0);
    }
    // Frames until the ball has stopped or the hole ended; the states seen on the way.
    std::vector<int> playOut(ShortHoleRound* r, int limit = 2400) {
        std::vector<int> seen{r->getRoundState()};
        for (int i = 0; i < limit; ++i) {
            game->step();
            const int s = r->getRoundState();
            if (s != seen.back()) seen.push_back(s);
            if (s == SceneField::STATE_BALL_STOP || s == SceneField::STATE_HOLE_FINISH) break;
        }
        return seen;
    }

    HeadlessGame* game = nullptr;
};

bool contains(const std::vector<int>& v, int s) { return std::find(v.begin(), v.end(), s) != v.end(); }

}  // namespace

TEST_F(RoundScenario, HoleInOneOnAParThreeRunsThroughEveryState) {
    ShortHoleRound* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_TEE_INTRO);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    // Find the power that holes the shot: the rest point moves monotonically with it.
    float lo = 0.3f, hi = 1.f;
    std::vector<int> seen;
    bool holed = false;
    for (int attempt = 0; attempt < 24 && !holed; ++attempt) {
        const float power = (lo + hi) / 2.f;
        shoot(r, 7, power, 0.f);
        ASSERT_EQ(r->getRoundState(), SceneField::STATE_SWING);
        seen = playOut(r);
        holed = r->getRoundState() == SceneField::STATE_HOLE_FINISH;
        if (holed) break;
        ASSERT_EQ(r->getRoundState(), SceneField::STATE_BALL_STOP);
        if (r->getBallX() < SceneField::mHoleInfo.cupX)
            lo = power;
        else
            hi = power;
        r->setBallState(SceneField::STATE_RETRY_HOLE, true);
        ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
        EXPECT_EQ(r->getHoleShotCount(), 0);
    }
    ASSERT_TRUE(holed) << "no power holed the shot";
    EXPECT_TRUE(contains(seen, SceneField::STATE_SWING));
    EXPECT_TRUE(contains(seen, SceneField::STATE_HIT_PAUSE));
    EXPECT_TRUE(contains(seen, SceneField::STATE_FLIGHT));
    EXPECT_EQ(SceneField::mCurPlayer->groundState, Player::LIE_CUP);
    EXPECT_EQ(r->getHoleShotCount(), 1);
    EXPECT_EQ(r->getGroundTextFrame(), 100);  // the hole-in-one text
    HoleResult* hole = r->getHoleResult();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->getScore(), -2);
    // Three seconds of the finished hole, then the hole result.
    for (int i = 0; i < 170; ++i) game->step();
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_HOLE_FINISH);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_HOLE_RESULT, 60));
    // The follow-up checks finish, then the next-hole button (a ticket) starts hole 2.
    for (int i = 0; i < 60 && SceneField::sHoleFinishChk != 0x1000000; ++i) game->step();
    EXPECT_EQ(SceneField::sHoleFinishChk, 0x1000000);
    const int tickets = SceneBase::sGameData->getTickets();
    ASSERT_GT(tickets, 0);
    ASSERT_TRUE(r->useTicket(SceneField::STATE_NEXT_HOLE));
    EXPECT_EQ(SceneBase::sGameData->getTickets(), tickets - 1);
    game->step();
    EXPECT_EQ(SceneField::mFieldResult->getIndexHole(), 1);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_TEE_INTRO);
    EXPECT_EQ(SceneField::mCurPlayer->groundState, Player::LIE_TEE);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
}

TEST_F(RoundScenario, MissedSwingFliesOutOfBoundsAndCountsAShot) {
    ShortHoleRound* r = enter(0, -1);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    const float x0 = r->getBallX();
    shoot(r, 5, 0.8f, 27.f / SceneField::GAUGE_LENGTH);
    EXPECT_EQ(SceneField::sTypeShotAcc, 1);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_FLY_OB, 120));
    EXPECT_EQ(r->getHoleShotCount(), 1);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM, 900));
    EXPECT_FLOAT_EQ(r->getBallX(), x0);
    EXPECT_EQ(r->getHoleResult()->getCntOB(), 1);
    EXPECT_EQ(r->getHoleShotCount(), 2);  // the swing and its penalty
    EXPECT_EQ(SceneField::mCurPlayer->prevGroundState, Player::LIE_OB);
}

TEST_F(RoundScenario, PauseDuringThePowerGaugeReturnsToAim) {
    ShortHoleRound* r = enter(0, -1);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    r->setCtrlShot(0);
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_GAUGE_POWER);
    game->step(10);
    EXPECT_GT(SceneField::mCurPlayer->power, 0.f);
    game->pause();
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    EXPECT_EQ(r->getHoleShotCount(), 0);
    game->resume();
    EXPECT_TRUE(r->isPausePopOpen());
    EXPECT_TRUE(r->isPausePopResumeForm());
    const double t = r->getStateTime();
    game->step(30);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    EXPECT_DOUBLE_EQ(r->getStateTime(), t);  // suspended
    game->pressBack();
    game->step();
    EXPECT_FALSE(r->isPausePopOpen());
    // Back with nothing open opens the full pause popup.
    game->pressBack();
    game->step();
    EXPECT_TRUE(r->isPausePopOpen());
    EXPECT_FALSE(r->isPausePopResumeForm());
}

TEST_F(RoundScenario, ShortDragIsATapAndLeavesThePreview) {
    ShortHoleRound* r = enter(0, -1);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    game->step(61);  // touches count after the scene's first second
    struct Case {
        float dx;
        bool leaves;
    };
    for (const Case c : {Case{19.f, true}, Case{20.f, false}}) {
        r->setBallState(SceneField::STATE_PREVIEW, true);
        game->touchDown(400.f, 240.f);
        game->step();
        game->touchMove(400.f + c.dx, 240.f);
        game->step();
        game->touchUp(400.f + c.dx, 240.f);
        game->step();
        if (c.leaves)
            EXPECT_EQ(r->getRoundState(), SceneField::STATE_BALL_PLACING) << c.dx;
        else
            EXPECT_EQ(r->getRoundState(), SceneField::STATE_PREVIEW) << c.dx;
    }
}

TEST_F(RoundScenario, HorizontalDragScrollsTwiceTheFingerAndSnapsBack) {
    ShortHoleRound* r = enter(0, -1);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    game->step(61);
    eng::Node* layer = SceneField::mLayerField;
    ASSERT_NE(layer, nullptr);
    const float x0 = layer->getPositionX();
    game->touchDown(500.f, 240.f);
    game->step();
    game->touchMove(470.f, 240.f);
    game->step();
    EXPECT_FLOAT_EQ(layer->getPositionX(), x0 - 60.f);
    EXPECT_EQ(SceneField::mTouchMode, SceneField::TOUCH_DRAG_FIELD);
    game->touchUp(470.f, 240.f);
    game->step(40);
    EXPECT_NEAR(layer->getPositionX(), x0, 0.01f);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    // A vertical drag picks clubs from the list instead.
    const int club = SceneField::mCurPlayer->club;
    game->touchDown(500.f, 240.f);
    game->step();
    game->touchMove(500.f, 200.f);
    game->step();
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_CLUB_DRAG);
    game->touchUp(500.f, 200.f);
    game->step();
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    EXPECT_NE(SceneField::mCurPlayer->club, club);
}

TEST_F(RoundScenario, MissionOfTypeTwoStartsOnTheGreenAtPar) {
    int course = -1, mission = -1;
    for (int c = 0; c < 5 && course < 0; ++c)
        for (int m = 0; m < 19; ++m)
            if (MissionData::getMissionType(c, m) == 2) {
                course = c;
                mission = m;
                break;
            }
    ASSERT_GE(course, 0) << "no mission of type 2 in the table";
    ShortHoleRound* r = enter(course, mission);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(SceneField::mFieldGubun, 1);
    EXPECT_EQ(SceneField::mMissionState, 1);
    EXPECT_EQ(SceneField::mCurPlayer->groundState, Player::LIE_GREEN);
    EXPECT_EQ(r->getHoleShotCount(), r->getHoleResult()->getPar());
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    EXPECT_EQ(SceneField::mCurPlayer->club, Player::CLUB_PUTTER);
    EXPECT_EQ(r->getCtrlMode(), 0);
}
