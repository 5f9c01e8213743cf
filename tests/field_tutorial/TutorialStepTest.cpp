// The tutorial's steps through real touches on the real round: the tests' judgement and failure
// lines, the repeat of a failed test, the waits, the explanations that hold the ball, the club
// line, the wheel, and saving. The tutorial's own autoplay brings it to the step each case needs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/IOUtilBinary.h"
#include "data/GameData.h"
#include "data/Item.h"
#include "data/Mission.h"
#include "data/TextTables.h"
#include "engine/scene/Node.h"
#include "field/Player.h"
#include "field/modes/SceneFieldTutorial.h"
#include "field/modes/TutorialPlayer.h"
#include "scene/SceneManager.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"
#include "sprite/SpriteTouchManager.h"
#include "support/AutoplayTest.h"

namespace {

class TutorialStep : public AutoplayTest {
  protected:
    SceneFieldTutorial* enter() {
        int data[7] = {SceneManager::SCENE_TUTORIAL, 0, -1, -1, -1, 1, -1};
        game->manager()->changeScene(data, 7);
        return dynamic_cast<SceneFieldTutorial*>(game->scene());
    }
    // The autoplay plays on until `until` holds with its finger lifted.
    bool advance(const std::function<bool(SceneFieldTutorial*)>& until, long long limit = 60LL * 60 * 5) {
        for (long long i = 0; i < limit; ++i) {
            auto* t = dynamic_cast<SceneFieldTutorial*>(game->scene());
            if (t != nullptr && !player.isFingerDown() && until(t)) return true;
            game->step();
            player.update(game->scene());
        }
        return false;
    }
    bool at(int step, int run) {
        return advance(
            [=](SceneFieldTutorial* t) { return t->getStep() == step && t->getRunState() == run; });
    }
    // A tap on the field where no HUD element is.
    void tapField(SceneFieldTutorial* t) {
        int index = -1, group = 0;
        const float ys[2] = {200.f, 300.f};
        for (float y : ys)
            for (float x : {400.f, 250.f, 550.f})
                if (t->getSpriteTouchManager().getTouchSprite(x, y, index, group) == nullptr) {
                    game->tap(x, y);
                    return;
                }
        FAIL() << "no free spot on the field";
    }
    // The ball of a test comes to rest `metres` from where it was played.
    void stopBallAt(SceneFieldTutorial* t, float metres) {
        SceneField::sBallFlyDst = metres;
        t->setBallState(SceneField::STATE_BALL_STOP, false);
        t->setStateTime(3.0);
        game->step();
    }
    void waitAim(SceneFieldTutorial* t) {
        for (int i = 0; i < 300 && t->getRoundState() != SceneField::STATE_AIM; ++i) game->step();
    }

    TutorialPlayer player;
};

}  // namespace

// The judgement of the distance tests and the putt, their failure lines with the targets, and
// the success line that follows.
TEST_F(TutorialStep, TestsAreJudgedAndTheirFailureLinesNameTheTargets) {
    struct Case {
        int step;
        int run;       // the test's run state
        float metres;  // the flight (the putt: 0 short of the cup, else in it)
        bool pass;
        const char* line;  // the English failure line
    };
    constexpr int D = SceneFieldTutorial::RUN_DISTANCE, P = SceneFieldTutorial::RUN_PUTT;
    const Case cases[] = {
        {14, D, 139.f, false, "Failed to reach 140 meters. \n Try again."},
        {14, D, 140.f, true, ""},
        {28, D, 135.f, false, "Failed to reach 80m ~ 130 meters. \n Try again."},
        {28, D, 79.5f, false, "Failed to reach 80m ~ 130 meters. \n Try again."},
        {28, D, 80.f, true, ""},
        {28, D, 130.f, true, ""},
        {44, D, 39.f, false, "Failed to reach 40 meters. \n Try again."},
        {52, P, 0.f, false, "Failed to get the ball in the hole.\n Try again."},
        {52, P, 5.f, true, ""},
    };
    TextTables::setLanguage(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " at " + std::to_string(c.metres));
        SceneFieldTutorial* t = enter();
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(at(c.step, c.run));
        waitAim(t);
        const int passed = t->getCntTestPassed();
        if (c.run == P)
            SceneField::mCurPlayer->groundState = c.metres > 0.f ? Player::LIE_CUP : Player::LIE_GREEN;
        stopBallAt(t, c.metres);
        if (c.pass) {
            EXPECT_EQ(t->getCntTestPassed(), passed + 1);
            EXPECT_EQ(t->getStep(), c.step + 1);
            EXPECT_EQ(t->getRunState(), SceneFieldTutorial::EVENT_SUCCESS);
            EXPECT_EQ(std::string(t->getSpeechText()), SceneFieldTutorial::getLine(1, c.step + 1));
        } else {
            EXPECT_EQ(t->getStep(), c.step);
            EXPECT_EQ(t->getRunState(), SceneFieldTutorial::RUN_FAILED | (c.run - 1));
            EXPECT_EQ(std::string(t->getSpeechText()), c.line);
            EXPECT_TRUE(t->isSpeechShown());
        }
    }
}

// Every language names the targets in its failure line; the putt has a line of its own.
TEST_F(TutorialStep, FailureLinesInEveryLanguage) {
    for (int language = 0; language < 4; ++language) {
        JString one, range, putt;
        SceneFieldTutorial::getFailureLine(one, language, false, 140, 140);
        SceneFieldTutorial::getFailureLine(range, language, false, 80, 130);
        SceneFieldTutorial::getFailureLine(putt, language, true, 0, 0);
        EXPECT_NE(std::string(one.getChars()).find("140"), std::string::npos) << language;
        EXPECT_EQ(std::string(one.getChars()).find("##"), std::string::npos) << language;
        EXPECT_NE(std::string(range.getChars()).find("80m ~ 130"), std::string::npos) << language;
        EXPECT_NE(std::string(putt.getChars()), std::string(one.getChars()));
        for (int step = 0; step < SceneFieldTutorial::CNT_LINE; ++step)
            EXPECT_GT(std::string(SceneFieldTutorial::getLine(language, step)).size(), 2u)
                << language << " " << step;
    }
}

// After a failed test the next tap puts the ball back where the shot was played, with its lie,
// and the test runs again.
TEST_F(TutorialStep, AFailedTestIsRepeatedFromTheSamePlace) {
    SceneFieldTutorial* t = enter();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(at(28, SceneFieldTutorial::RUN_DISTANCE));
    waitAim(t);
    Player* p = SceneField::mCurPlayer;
    const float fromX = t->getBallX();
    const int fromLie = p->groundState;
    // The iron shot played for real, through the shot button, then judged too short.
    player.update(game->scene());
    ASSERT_TRUE(
        advance([](SceneFieldTutorial* r) { return r->getRoundState() == SceneField::STATE_FLIGHT; }));
    stopBallAt(t, 20.f);
    ASSERT_EQ(t->getRunState(), SceneFieldTutorial::RUN_FAILED | 2);
    EXPECT_EQ(p->shotLie, fromLie);
    EXPECT_NEAR(p->shotStart.x * 20.f, fromX, 1.f);
    tapField(t);
    EXPECT_EQ(t->getRunState(), SceneFieldTutorial::RUN_DISTANCE);
    EXPECT_FALSE(t->isSpeechShown());
    waitAim(t);
    ASSERT_EQ(t->getRoundState(), SceneField::STATE_AIM);
    EXPECT_NEAR(t->getBallX(), fromX, 2.f);
    EXPECT_EQ(p->groundState, fromLie);
    EXPECT_EQ(p->shotLie, -1);
    EXPECT_EQ(t->getStep(), 28);
}

// At step 20 a tap waits until the ball has been placed and the round aims.
TEST_F(TutorialStep, StepTwentyWaitsForTheAim) {
    SceneFieldTutorial* t = enter();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(advance([](SceneFieldTutorial* r) { return r->getStep() == 20; }));
    ASSERT_NE(t->getRoundState(), SceneField::STATE_AIM);  // the ball is being placed
    tapField(t);
    EXPECT_EQ(t->getStep(), 20);
    waitAim(t);
    ASSERT_EQ(t->getRoundState(), SceneField::STATE_AIM);
    tapField(t);
    EXPECT_EQ(t->getStep(), 21);
}

// While coin time is explained the ball hangs in the air and taps take no coins; after the
// explanation the drive flies on and coin-time taps count.
TEST_F(TutorialStep, CoinTimeWaitsForTheExplanation) {
    SceneFieldTutorial* t = enter();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(at(15, SceneFieldTutorial::EVENT_COIN_TIME));
    ASSERT_EQ(t->getRoundState(), SceneField::STATE_FLIGHT);
    const float x = t->getBallX(), y = t->getBallY();
    const int coins = SceneField::mCntCoinGot;
    for (int step = 15; step <= 17; ++step) {
        EXPECT_EQ(t->getStep(), step);
        EXPECT_FALSE(t->chckCoinTimeOnTouch());
        game->step(20);
        EXPECT_EQ(t->getBallX(), x);
        EXPECT_EQ(t->getBallY(), y);
        tapField(t);
    }
    EXPECT_EQ(SceneField::mCntCoinGot, coins);
    EXPECT_EQ(t->getRunState(), SceneFieldTutorial::RUN_DISTANCE);
    EXPECT_TRUE(t->chckCoinTimeOnTouch());
    game->step(5);
    EXPECT_NE(t->getBallX(), x);  // the flight goes on
}

// Dragging the club line at step 42 without changing the club shows line 42 again; a drag that
// changes it goes on.
TEST_F(TutorialStep, LineFortyTwoAgainWhenTheClubStays) {
    TextTables::setLanguage(1);
    SceneFieldTutorial* t = enter();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(at(42, SceneFieldTutorial::RUN_ANGLE));
    ASSERT_FALSE(t->isSpeechShown());
    game->touchDown(400.f, 200.f);
    game->step();
    game->touchUp(400.f, 200.f);
    game->step();
    EXPECT_EQ(SceneField::mCurPlayer->club, 3);
    EXPECT_TRUE(t->isSpeechShown());
    EXPECT_EQ(std::string(t->getSpeechText()), SceneFieldTutorial::getLine(1, 42));
    EXPECT_EQ(t->getStep(), 42);
    // A tap hides the line again for another try; the drag that changes the club goes on.
    tapField(t);
    EXPECT_EQ(t->getRunState(), SceneFieldTutorial::RUN_ANGLE);
    game->touchDown(400.f, 150.f);
    game->step();
    for (int i = 1; i <= 5; ++i) {
        game->touchMove(400.f, 150.f + 25.f * i);
        game->step();
    }
    game->touchUp(400.f, 275.f);
    game->step();
    EXPECT_NE(SceneField::mCurPlayer->club, 3);
    EXPECT_EQ(t->getStep(), 43);
}

// The wheel spins and shows its prize but mails nothing and opens no hole result; the next tap
// goes on to line 62.
TEST_F(TutorialStep, TheWheelShowsItsPrizeWithoutAMail) {
    SceneFieldTutorial* t = enter();
    ASSERT_NE(t, nullptr);
    GameData* real = t->getRealGameData();
    ASSERT_TRUE(advance([](SceneFieldTutorial* r) { return r->getStep() == 61 && r->isOpenRoulette(); }));
    const int realMails = real->getSizeMailBox();
    const int ownMails = t->getGameData()->getSizeMailBox();
    ASSERT_TRUE(advance([](SceneFieldTutorial* r) { return !r->isOpenRoulette(); }));
    EXPECT_FALSE(t->isHoleResultOpen());
    EXPECT_EQ(real->getSizeMailBox(), realMails);
    EXPECT_EQ(t->getGameData()->getSizeMailBox(), ownMails);
    EXPECT_EQ(t->getStep(), 61);
    tapField(t);
    EXPECT_EQ(t->getStep(), 62);
}

// Saving during the tutorial writes the player's profile, never the tutorial's.
TEST_F(TutorialStep, SavingWritesThePlayersProfile) {
    SceneBase::sGameData->loadGameFile("game.sav");  // none yet: a new profile, ready to be saved
    IOUtilBinary::mIsIO = false;
    SceneFieldTutorial* t = enter();
    ASSERT_NE(t, nullptr);
    GameData* real = t->getRealGameData();
    ASSERT_NE(real, nullptr);
    ASSERT_TRUE(at(3, SceneFieldTutorial::RUN_EXPLAIN));
    ASSERT_TRUE(real->isLoaded());
    ASSERT_EQ(SceneBase::sGameData, t->getGameData());
    real->setItem(Item::KIND_CONSUMABLE, 0, 4);  // the tutorial's own has 10
    real->addCoins(777);
    ASSERT_TRUE(t->saveGameData(false));
    EXPECT_EQ(SceneBase::sGameData, t->getGameData());
    GameData file;
    ASSERT_GT(file.loadGameFile("game.sav"), 0);
    ASSERT_NE(file.getItem(Item::KIND_CONSUMABLE, 0), nullptr);
    EXPECT_EQ(file.getItem(Item::KIND_CONSUMABLE, 0)->getItemCnt(true), 4);
    EXPECT_EQ(file.getCoins(), real->getCoins());
}

// A missed swing during a test is judged at once as a failed test, and the test is repeated.
TEST_F(TutorialStep, AMissedSwingFailsTheTest) {
    SceneFieldTutorial* t = enter();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(at(14, SceneFieldTutorial::RUN_DISTANCE));
    waitAim(t);
    auto press = [this] {
        float x = 0.f, y = 0.f;
        eng::Node* button = SceneField::mSpriteShotBtn;
        x = (SpriteManager::getSpriteAbsLeft(button) + SpriteManager::getSpriteAbsRight(button)) / 2.f;
        y = (SpriteManager::getSpriteAbsBottom(button) + SpriteManager::getSpriteAbsTop(button)) / 2.f;
        game->tap(x, y);
    };
    press();  // the power gauge runs
    ASSERT_EQ(t->getRoundState(), SceneField::STATE_GAUGE_POWER);
    game->step(30);
    press();  // the power stops; the accuracy marker starts far from its zero point
    ASSERT_EQ(t->getRoundState(), SceneField::STATE_GAUGE_ACCURACY);
    press();
    const int failed = t->getCntTestFailed();
    for (int i = 0; i < 1200 && t->getRunState() == SceneFieldTutorial::RUN_DISTANCE; ++i) game->step();
    EXPECT_EQ(t->getRunState(), SceneFieldTutorial::RUN_FAILED | 2);
    EXPECT_EQ(t->getCntTestFailed(), failed + 1);
    EXPECT_EQ(SceneField::sBallFlyDst, 0.f);
    tapField(t);
    EXPECT_EQ(t->getRunState(), SceneFieldTutorial::RUN_DISTANCE);
    EXPECT_EQ(t->getStep(), 14);
}

// While a line explains, the demonstrations run by themselves: the zoom goes in and out at line 3,
// and at lines 31 and 32 the spin effects turn left, then right.
TEST_F(TutorialStep, DemonstrationsRunDuringTheirLines) {
    SceneFieldTutorial* t = enter();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(at(3, SceneFieldTutorial::RUN_EXPLAIN));
    const float scale = t->getScaleFieldLayer();
    game->step(20);
    EXPECT_NE(t->getScaleFieldLayer(), scale);

    struct Spin {
        int step;
        float sign;
    };
    for (const Spin& s : {Spin{31, -1.f}, Spin{32, 1.f}}) {
        ASSERT_TRUE(at(s.step, SceneFieldTutorial::RUN_EXPLAIN));
        eng::Node* effect = SceneField::mSpriteSpinEffects[0];
        ASSERT_NE(effect, nullptr);
        const float before = effect->getRotation();
        game->step(10);
        EXPECT_GT(s.sign * (effect->getRotation() - before), 0.f) << s.step;
        EXPECT_TRUE(SpriteManager::isVisibleSprite(t->getHand()));  // the hand swipes the ball's side
    }
}

// The reward opens the first mission of a player who has none; one already played keeps its
// progress.
TEST_F(TutorialStep, TheRewardKeepsAPlayedFirstMission) {
    GameData* real = SceneBase::sGameData;
    real->setMissionState(0, 0, Mission::STATE_OPEN | Mission::STATE_CLEAR);
    SceneFieldTutorial* t = enter();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(advance([](SceneFieldTutorial* r) { return r->getStep() == 63; }));
    EXPECT_TRUE(t->isRewardPaid());
    EXPECT_TRUE(real->isClearTutorial(SceneFieldTutorial::TUTORIAL_BIT_ROUND));
    EXPECT_EQ(real->getMissionState(0, 0), Mission::STATE_OPEN | Mission::STATE_CLEAR);
}
