// The round on the real engine, headless: a short par-3 hole laid from the generated Forest
// shapes, played through its states by the shot control, touches, pause and resume.
#include <algorithm>
#include <vector>

#include "RoundFixture.h"
#include "data/GameBaseData.h"
#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/MissionData.h"
#include "data/OptionDatas.h"
#include "engine/scene/Node.h"
#include "field/Box2DManager.h"
#include "field/Field.h"
#include "field/Golfer.h"
#include "screen/SceneData.h"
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
    // The state machine alone: no bet on the tee, no wheel before the hole result (those have
    // their own tests in tests/field_roulette).
    bool chkEvent() override { return false; }
    bool chkOpenRoulette(int) override { return false; }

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
        // The missed swing freezes the frame thread for up to a second: the clock moves instead.
        GameUtil::setSleep([this](int ms) { sleptMS += ms; });
        game->step(3);
    }
    void TearDown() override {
        GameUtil::setSleep({});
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
    long long sleptMS = 0;
};

bool contains(const std::vector<int>& v, int s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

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
    for (int i = 0; i < 240 && SceneField::sHoleFinishChk != 0x1000000; ++i) game->step();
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
    game->step();
    EXPECT_GT(sleptMS, 900);  // the inverted screen holds about a second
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
        EXPECT_EQ(r->getRoundState(), c.leaves ? SceneField::STATE_BALL_PLACING : SceneField::STATE_PREVIEW)
            << c.dx;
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

// No mission of the table has type 2; the round is given one directly and the hole restarted.
TEST_F(RoundScenario, MissionOfTypeTwoStartsOnTheGreenAtPar) {
    ShortHoleRound* r = enter(0, -1);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    SceneField::mFieldGubun = 1;
    SceneField::mMissionType = 2;
    SceneField::mMissionState = 1;
    r->setBallState(SceneField::STATE_RETRY_HOLE, true);
    game->step();
    EXPECT_EQ(SceneField::mCurPlayer->groundState, Player::LIE_GREEN);
    EXPECT_EQ(r->getHoleShotCount(), 3);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    EXPECT_EQ(SceneField::mCurPlayer->club, Player::CLUB_PUTTER);
    EXPECT_EQ(r->getCtrlMode(), 0);
    // The next hole in a mission takes no ticket.
    const int tickets = SceneBase::sGameData->getTickets();
    EXPECT_TRUE(r->useTicket(SceneField::STATE_NEXT_HOLE));
    EXPECT_EQ(SceneBase::sGameData->getTickets(), tickets);
}

namespace {
int countEffect(const eng::RecordingAudioEngine& audio, const std::string& path) {
    int n = 0;
    for (const auto& c : audio.getCalls())
        if (c.name == "playEffect" && c.path == path) ++n;
    return n;
}
}  // namespace

// Every course has an ambience while aiming, the ice course too; it repeats after a random wait.
TEST_F(RoundScenario, AmbienceOfEveryCourseWhileAiming) {
    for (int course : {0, 4}) {
        ShortHoleRound* r = enter(course, -1);
        ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
        const std::string file = OptionDatas::getSoundFile(course == 4 ? 19 : 15, GameBaseData::sLANGUAGE);
        ASSERT_FALSE(file.empty());
        game->audio().clearCalls();
        game->step(320);
        EXPECT_EQ(countEffect(game->audio(), file), 1) << "course " << course;
        game->step(1000);
        EXPECT_EQ(countEffect(game->audio(), file), 1);
        game->step(500);
        EXPECT_EQ(countEffect(game->audio(), file), 2);
    }
}

// The real course: a Forest hole is built by the course, the ball waits on the tee, a drive
// flies, lands on the hole and the round comes back to aim for the next shot.
TEST_F(RoundScenario, RealCourseDriveFromTheTee) {
    SceneManager::setSceneCreator(nullptr);
    // Element 4 (the desktop host's start option) opens the course at its fourth hole.
    int data[7] = {SceneManager::SCENE_FIELD, 0, -1, 0, 3, 0, 0};
    game->manager()->changeScene(data, 7);
    auto* r = dynamic_cast<SceneField*>(game->scene());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(SceneField::mFieldResult->getIndexHole(), 3);
    EXPECT_EQ(SceneField::mHoleInfo.holeIndex, 3);
    EXPECT_EQ(SceneField::mHoleInfo.par, 4);
    for (int i = 0; i < 300 && r->getRoundState() != SceneField::STATE_AIM; ++i) game->step();
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    EXPECT_GT(SceneField::mHoleInfo.holeLength, 2000.f);
    EXPECT_GT(SceneField::mHoleInfo.cupX, 0.f);
    EXPECT_NEAR(r->getBallY(), 163.f, 0.5f);
    EXPECT_EQ(SceneField::mCurPlayer->groundState, Player::LIE_TEE);
    ASSERT_NE(SceneField::mCurPlayer->golfer, nullptr);
    r->setClubIndex(0, false);
    r->setCtrlShot(0);
    SceneField::mCurPlayer->power = 0.8f;
    r->setCtrlShot(0);
    SceneField::mCurPlayer->accuracy = 0.f;
    r->setCtrlShot(0);
    std::vector<int> seen{r->getRoundState()};
    for (int i = 0; i < 3000 && !(seen.size() > 3 && r->getRoundState() == SceneField::STATE_AIM); ++i) {
        game->step();
        if (r->getRoundState() != seen.back()) seen.push_back(r->getRoundState());
    }
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    EXPECT_TRUE(contains(seen, SceneField::STATE_FLIGHT));
    EXPECT_TRUE(contains(seen, SceneField::STATE_BALL_STOP) || contains(seen, SceneField::STATE_HAZARD));
    EXPECT_EQ(r->getHoleShotCount(), SceneField::mCurPlayer->prevGroundState == Player::LIE_HAZARD ? 2 : 1);
    EXPECT_GT(r->getBallX(), 200.f + 60.f * 20.f);  // a drive of more than 60 m
    EXPECT_NE(SceneField::mCurPlayer->groundState, Player::LIE_TEE);
    // The golfer shows the emoticon of the lie where the ball stopped.
    ASSERT_NE(SceneField::mCurPlayer->emoticon, nullptr);
    EXPECT_TRUE(SceneField::mCurPlayer->emoticon->isVisible());
    EXPECT_NE(SceneField::mCurPlayer->curEmoticon, 255);
    // The next hole is laid by the course in place of this one; a restart lays the first.
    r->setBallState(SceneField::STATE_NEXT_HOLE, true);
    game->step();
    EXPECT_EQ(SceneField::mHoleInfo.holeIndex, 4);
    for (int i = 0; i < 300 && r->getRoundState() != SceneField::STATE_AIM; ++i) game->step();
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    EXPECT_NEAR(r->getBallY(), 163.f, 0.5f);
    if (r->isOpenEventPopup()) r->closeEventPopup();  // the bet offered on the tee is declined
    ASSERT_TRUE(r->useTicket(SceneField::STATE_RESTART_FIELD));
    game->step();
    EXPECT_EQ(SceneField::mHoleInfo.holeIndex, 0);
    EXPECT_EQ(SceneField::mFieldResult->getIndexHole(), 0);
    for (int i = 0; i < 300 && r->getRoundState() != SceneField::STATE_AIM; ++i) game->step();
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    EXPECT_NEAR(r->getBallX(), 200.f, 0.5f);
}

// A mulligan after a shot that stopped on the hole takes the shot back: the ball returns to
// where it was hit, with its lie, and the shot count falls back.
TEST_F(RoundScenario, MulliganTakesTheShotBack) {
    ShortHoleRound* r = enter(0, -1);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    const float x0 = r->getBallX();
    shoot(r, 5, 0.5f, 0.f);
    playOut(r);
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_BALL_STOP);
    ASSERT_EQ(r->getHoleShotCount(), 1);
    ASSERT_EQ(r->getHoleResult()->getCntShotDatas(), 1);
    EXPECT_GT(r->getBallX(), x0 + 200.f);
    r->setBallState(SceneField::STATE_MULLIGAN, true);
    EXPECT_EQ(r->getHoleResult()->getCntShotDatas(), 0);
    game->step();
    EXPECT_FLOAT_EQ(r->getBallX(), x0);
    // The golfer walks back to the ball with the camera, then the ball is placed again.
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_MULLIGAN);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_BALL_PLACING, 120));
    ASSERT_NE(SceneField::mCurPlayer->golfer, nullptr);
    EXPECT_FLOAT_EQ(SceneField::mCurPlayer->golfer->getPosX(), x0);
    EXPECT_EQ(r->getHoleShotCount(), 0);
    EXPECT_EQ(r->getHoleResult()->getCntMllgn(), 1);
    EXPECT_EQ(SceneField::mCurPlayer->groundState, Player::LIE_TEE);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
}

// Restarting the course from its second hole goes back to the first for a ticket; the main-menu
// button leaves for the world map with the course id.
TEST_F(RoundScenario, RestartCourseAndLeave) {
    ShortHoleRound* r = enter(0, -1);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    r->setBallState(SceneField::STATE_NEXT_HOLE, true);
    game->step();
    ASSERT_EQ(SceneField::mFieldResult->getIndexHole(), 1);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    SceneBase::sGameData->setTickets(0);
    EXPECT_FALSE(r->useTicket(SceneField::STATE_RESTART_FIELD));
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    SceneBase::sGameData->setTickets(2);
    EXPECT_TRUE(r->useTicket(SceneField::STATE_RESTART_FIELD));
    EXPECT_EQ(SceneBase::sGameData->getTickets(), 1);
    game->step();
    EXPECT_EQ(SceneField::mFieldResult->getIndexHole(), 0);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_TEE_INTRO);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    r->goMain(false);
    game->step();
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
}

// In the preview the whole hole is shown; spreading two fingers zooms in, up to scale 1.
TEST_F(RoundScenario, PinchZoomInThePreview) {
    ShortHoleRound* r = enter(0, -1);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM));
    game->step(61);
    r->setBallState(SceneField::STATE_PREVIEW, true);
    game->step(13);  // the zoom out to the whole hole takes 0.2 s
    const float whole = SceneData::CAMERA_W / SceneField::mHoleInfo.holeLength;
    EXPECT_NEAR(r->getScaleFieldLayer(), whole, 1e-4f);
    game->touchDown(380.f, 240.f, 0);
    game->touchDown(420.f, 240.f, 1);
    game->step();
    game->touchMove(330.f, 240.f, 0);
    game->touchMove(470.f, 240.f, 1);
    game->step();
    const float zoomed = r->getScaleFieldLayer();
    EXPECT_GT(zoomed, whole);
    EXPECT_LT(zoomed, 1.f);
    game->touchMove(0.f, 240.f, 0);
    game->touchMove(800.f, 240.f, 1);
    game->step();
    EXPECT_FLOAT_EQ(r->getScaleFieldLayer(), 1.f);
    game->touchUp(0.f, 240.f, 0);
    game->touchUp(800.f, 240.f, 1);
    game->step();
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_PREVIEW);
}
