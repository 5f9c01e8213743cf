// The round's HUD and in-field popups on the real round, headless: every press is a tap at the
// element's place on the screen, as a player's finger would make it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/GameBaseData.h"
#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/Item.h"
#include "field/Golfer.h"
#include "data/OptionDatas.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "field/Box2DManager.h"
#include "field/Field.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "front/PopupManager.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteManager.h"
#include "support/RoundTest.h"

namespace {

class Hud : public RoundTest {};

}  // namespace

// Three taps of the shot button: power runs and shows on the gauge, the accuracy marker runs
// back, and the third tap swings; the ball flies and the shot is counted.
TEST_F(Hud, ThreeTapsOfTheShotButtonPlayAShot) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(SceneField::mSpriteShotBtn, nullptr);
    ASSERT_TRUE(r->isVisibleShotBtn());
    ASSERT_NE(SceneField::mCurPlayer->club, Player::CLUB_PUTTER);
    tap(SceneField::mSpriteShotBtn);
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_GAUGE_POWER);
    game->step(20);
    const float power = SceneField::mCurPlayer->power;
    ASSERT_GT(power, 0.2f);
    // The power bar is clipped to the power from the zero point; its marker stands at its end.
    ASSERT_NE(SceneField::mSpriteGaugePower, nullptr);
    EXPECT_TRUE(SceneField::mSpriteGaugePower->isVisible());
    EXPECT_NEAR(SceneField::mSpriteGaugePower->getClipRect().size.width, SceneField::GAUGE_LENGTH * power,
                3.f);
    EXPECT_NEAR(SceneField::mSpriteGaugePowerPoint->getPositionX(), 49.f + SceneField::GAUGE_LENGTH * power,
                3.f);
    tap(SceneField::mSpriteShotBtn);
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_GAUGE_ACCURACY);
    game->step(3);
    EXPECT_LT(SceneField::mCurPlayer->accuracy, SceneField::mCurPlayer->power);
    EXPECT_TRUE(SceneField::mSpriteGaugeAccuracy->isVisible());
    // The third tap when the marker is back near the zero point (the down counts one frame on).
    for (int i = 0; i < 300 && SceneField::mCurPlayer->accuracy > 0.03f; ++i) game->step();
    tap(SceneField::mSpriteShotBtn);
    EXPECT_EQ(SceneField::sTypeShotAcc >= 2, true);
    EXPECT_GE(r->getRoundState(), SceneField::STATE_SWING);
    bool flew = false;
    for (int i = 0; i < 3000 && r->getRoundState() != SceneField::STATE_AIM; ++i) {
        game->step();
        flew = flew || r->getRoundState() == SceneField::STATE_FLIGHT;
        if (r->getRoundState() == SceneField::STATE_FLIGHT) {
            EXPECT_FALSE(r->isVisibleShotBtn());
        }
    }
    EXPECT_TRUE(flew);
    EXPECT_EQ(r->getHoleShotCount(), SceneField::mCurPlayer->prevGroundState == Player::LIE_HAZARD ? 2 : 1);
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    EXPECT_TRUE(r->isVisibleShotBtn());
    // The panel counts the shot being played.
    EXPECT_EQ(SceneField::mSpriteHoleCntShot->getValue(), r->getHoleShotCount() + 1);
}

// The putter is held and released: the press starts the power, the release swings.
TEST_F(Hud, PutterIsHeldAndReleased) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    r->setClubIndex(Player::CLUB_PUTTER, false);
    ASSERT_EQ(r->getCtrlMode(), 0);
    game->step();
    EXPECT_FALSE(SceneField::mSpriteAccsGaugeBG->isVisible());  // one-stage: no accuracy gauge
    press(SceneField::mSpriteShotBtn);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_GAUGE_POWER);
    game->step(10);
    release(SceneField::mSpriteShotBtn);
    EXPECT_GE(r->getRoundState(), SceneField::STATE_SWING);
    EXPECT_FLOAT_EQ(SceneField::mCurPlayer->accuracy, 0.f);
}

// Hole number, par, length and the distance to the cup follow the hole; the next hole rewrites them.
TEST_F(Hud, PanelShowsTheHoleAndFollowsTheNextOne) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    for (int hole = 1; hole <= 2; ++hole) {
        SCOPED_TRACE(hole);
        EXPECT_EQ(SceneField::mSpriteTxtHoleNum->getValue(), hole);
        EXPECT_EQ(SceneField::mSpriteNumParNum->getValue(), SceneField::mHoleInfo.par);
        EXPECT_EQ(
            SceneField::mSpriteNumHoleDst->getValue(),
            static_cast<int>((SceneField::mHoleInfo.cupX - SceneField::mHoleInfo.teeX) / Box2DManager::PTM));
        EXPECT_EQ(SceneField::mSpriteHoleCntShot->getValue(), 1);
        EXPECT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteDstHole));
        EXPECT_EQ(SceneField::mSpriteTxtDstHole->getValue(), static_cast<int>(r->getHoleCupDst(false)));
        EXPECT_EQ(text(SceneField::mSpriteTxtClubName),
                  SceneField::getClubName(SceneField::mCurPlayer->club, GameBaseData::sLANGUAGE));
        if (hole == 2) break;
        r->setBallState(SceneField::STATE_NEXT_HOLE, true);
        ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM, 600));
        game->step();
    }
}

// The panel's numbers stand at their places by their centres; on the widest row (hole 18 of a
// 3-digit hole, a 2-digit par and shot) no two of them touch, and the right-aligned ones end
// where their unit begins.
TEST_F(Hud, PanelNumbersAreCentredAndClearOfEachOther) {
    ASSERT_NE(enter(0, -1), nullptr);
    struct Place {
        NumberSprite* n;
        float x, y;
        int widest;
    };
    const Place row[] = {{SceneField::mSpriteTxtHoleNum, 142.f, 77.f, 18},
                         {SceneField::mSpriteNumHoleDst, 167.f, 77.f, 888},
                         {SceneField::mSpriteNumParNum, 250.f, 77.f, 5},
                         {SceneField::mSpriteHoleCntShot, 269.f, 77.f, 10}};
    // Edges on the screen, through every parent's scale (the digits are scaled by the first one).
    auto edge = [](eng::Node* n, float fraction) {
        return n->convertToWorldSpace(eng::Vec2(n->getContentSize().width * fraction, 0.f)).x;
    };
    auto digitsLeft = [&](NumberSprite* n) { return edge(n->getDigitSprites().elementAt(0), 0.f); };
    auto digitsRight = [&](NumberSprite* n) {
        const auto& d = n->getDigitSprites();
        float right = -1e9f;
        for (int i = 0; i < d.size(); ++i)
            if (d.elementAt(i)->isVisible()) right = std::max(right, edge(d.elementAt(i), 1.f));
        return right;
    };
    for (const Place& p : row) {
        ASSERT_NE(p.n, nullptr);
        EXPECT_EQ(p.n->getAnchorPoint().x, 0.5f);
        EXPECT_EQ(p.n->getPositionX(), p.x);
        EXPECT_EQ(p.n->getPositionY(), p.y);
        p.n->setNumber(p.widest);
    }
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(digitsRight(row[i - 1].n), digitsLeft(row[i].n)) << "numbers " << i - 1 << " and " << i;
    // Right-aligned: the box's right edge, whatever the value.
    NumberSprite* length = SceneField::mSpriteNumHoleDst;
    const float boxRight = edge(length, 1.f);
    EXPECT_NEAR(digitsRight(length), boxRight, 0.5f);
    length->setNumber(95);
    EXPECT_NEAR(digitsRight(length), boxRight, 0.5f);
    // The match's ball-to-cup distance on the lower row.
    NumberSprite* toCup = SceneField::mSpriteHoleDstHole;
    ASSERT_NE(toCup, nullptr);
    EXPECT_EQ(toCup->getAnchorPoint().x, 0.5f);
    EXPECT_EQ(toCup->getPositionX(), 197.f);
    EXPECT_EQ(toCup->getPositionY(), 17.f);
}

// The buttons are on exactly while aiming; the view range keeps its button and the cup distance.
TEST_F(Hud, ButtonsEnabledWhileAimingAndKeptInViewRange) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(SceneField::mSpriteBtnViewBound->isVisible());
    EXPECT_TRUE(SceneField::mSpriteBuyCoinBtn->isVisible());
    press(SceneField::mSpriteBtnViewBound);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_VIEW_RANGE);
    EXPECT_FALSE(SceneField::mSpriteBuyCoinBtn->isVisible());
    EXPECT_TRUE(SceneField::mSpriteBtnViewBound->isVisible());
    EXPECT_TRUE(SceneField::mSpriteDstHole->isVisible());
    EXPECT_FALSE(r->isVisibleShotBtn());
    release(SceneField::mSpriteBtnViewBound);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM, 120));
    EXPECT_TRUE(r->isVisibleShotBtn());
    EXPECT_TRUE(SceneField::mSpriteBuyCoinBtn->isVisible());
    tap(SceneField::mSpriteShotBtn);
    EXPECT_FALSE(SceneField::mSpriteBuyCoinBtn->isVisible());
    EXPECT_FALSE(SceneField::mSpriteBtnViewBound->isVisible());
    EXPECT_FALSE(SceneField::mSpriteDstHole->isVisible());
}

// Held, the view-range button zooms out to 0.5 over the guide's end for as long as the finger
// stays; let go, the view walks back to the golfer and ends where the aim had it.
TEST_F(Hud, HoldingTheViewRangeButtonHoldsTheViewThenReturnsToTheGolfer) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    Player* p = SceneField::mCurPlayer;
    ASSERT_NE(p, nullptr);
    auto golferOnScreen = [&]() {
        const eng::Vec2 world = p->golfer->getSpriteNode()->getParent()->convertToWorldSpace(
            p->golfer->getSpriteNode()->getPosition());
        return (world.x - SceneData::SCENE_X) / SceneData::CAMERA_SCALE_X;
    };
    const float before = golferOnScreen();
    const float aimScale = r->getScaleFieldLayer();
    press(SceneField::mSpriteBtnViewBound);
    game->step(30);  // the finger stays down
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_VIEW_RANGE);
    EXPECT_FLOAT_EQ(r->getScaleFieldLayer(), 0.5f);
    release(SceneField::mSpriteBtnViewBound);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM, 120));
    game->step(60);  // the walk back takes half a second
    EXPECT_NEAR(r->getScaleFieldLayer(), aimScale, 1e-4f);
    EXPECT_NEAR(golferOnScreen(), before, 2.f);
}

// Enabled with the golfer facing left (ball beyond the cup), the view-range button moves to UI x
// 100 and the cup distance to x 25 with its arrow mirrored; facing right again, x 720 and W - 84.
TEST_F(Hud, EnabledButtonsStayOnTheSideTheGolferLooksAwayFrom) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(r->isFlipGolfer());
    eng::Node* view = SceneField::mSpriteBtnViewBound;
    const float viewRight = view->getPositionX();
    EXPECT_FLOAT_EQ(SceneField::mSpriteDstHole->getPositionX(), SceneData::CAMERA_W - 84.f);
    EXPECT_FALSE(SceneField::mSpriteDstHoleArrow->isFlipX());

    b2Body* ball = SceneField::mCurPlayer->ballBody;
    ASSERT_NE(ball, nullptr);
    const b2Vec2 tee = ball->GetPosition();
    const float beyond = (SceneField::mHoleInfo.cupX + 200.f) / static_cast<float>(Box2DManager::PTM);
    ball->SetTransform(b2Vec2(beyond, tee.y), 0.f);
    ASSERT_TRUE(r->isFlipGolfer());
    r->enableUIBtns(false);
    r->enableUIBtns(true);
    EXPECT_FLOAT_EQ(view->getPositionX() - viewRight, 100.f - 720.f);
    EXPECT_FLOAT_EQ(SceneField::mSpriteDstHole->getPositionX(), 25.f);
    EXPECT_TRUE(SceneField::mSpriteDstHoleArrow->isFlipX());
    EXPECT_TRUE(SceneField::mSpriteDstHole->isVisible());

    ball->SetTransform(tee, 0.f);
    r->enableUIBtns(false);
    r->enableUIBtns(true);
    EXPECT_FLOAT_EQ(view->getPositionX(), viewRight);
    EXPECT_FLOAT_EQ(SceneField::mSpriteDstHole->getPositionX(), SceneData::CAMERA_W - 84.f);
    EXPECT_FALSE(SceneField::mSpriteDstHoleArrow->isFlipX());
}

// The pause button opens the full popup (three buttons, sound 3) and suspends the round; continue
// closes it, retry restarts the course for a ticket, main leaves for the world map.
TEST_F(Hud, PauseButtonAndItsPopup) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    game->audio().clearCalls();
    tap(SceneField::mSpriteBtnPause);
    ASSERT_TRUE(r->isPausePopOpen());
    EXPECT_FALSE(r->isPausePopResumeForm());
    EXPECT_TRUE(SceneField::mSpriteRectPausePopCurtain->isVisible());
    EXPECT_EQ(soundCount(3), 1);
    EXPECT_EQ(SceneField::mSpritePausePopBtnSelMission, nullptr);
    EXPECT_FLOAT_EQ(SceneField::mSpritePausePopBtnContinue->getPositionY(), 251.f);
    EXPECT_FLOAT_EQ(SceneField::mSpritePausePopBtnRetry->getPositionY(), 158.f);
    EXPECT_FLOAT_EQ(SceneField::mSpritePausePopBtnMain->getPositionY(), 65.f);
    const double t = r->getStateTime();
    game->step(30);
    EXPECT_DOUBLE_EQ(r->getStateTime(), t);
    // The shot button under the curtain does not answer.
    press(SceneField::mSpriteShotBtn);
    release(SceneField::mSpriteShotBtn);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    tap(SceneField::mSpritePausePopBtnContinue);
    EXPECT_FALSE(r->isPausePopOpen());

    const int tickets = SceneBase::sGameData->getTickets();
    ASSERT_GT(tickets, 0);
    tap(SceneField::mSpriteBtnPause);
    tap(SceneField::mSpritePausePopBtnRetry);
    EXPECT_FALSE(r->isPausePopOpen());
    EXPECT_EQ(SceneBase::sGameData->getTickets(), tickets - 1);
    EXPECT_TRUE(stepUntil(r, SceneField::STATE_TEE_INTRO, 120));  // after the ticket's animation
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM, 600));
    game->step(2);

    tap(SceneField::mSpriteBtnPause);
    tap(SceneField::mSpritePausePopBtnMain);
    game->step(3);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
}

// A finger held on the gauge while the pause popup opens (back key, or the game sent to the
// background) lifts without swinging under the popup.
TEST_F(Hud, GaugeHeldWhilePausedDoesNotSwingOnRelease) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background);
        press(SceneField::mSpriteGauge);
        ASSERT_EQ(r->getRoundState(), SceneField::STATE_GAUGE_POWER);
        if (background) {
            game->pause();
            game->resume();
        } else {
            game->pressBack();
        }
        game->step();
        ASSERT_TRUE(r->isPausePopOpen());
        const int paused = r->getRoundState();
        release(SceneField::mSpriteGauge);
        game->step(5);
        EXPECT_EQ(r->getRoundState(), paused);
        EXPECT_TRUE(r->isPausePopOpen());
        tap(SceneField::mSpritePausePopBtnContinue);
        ASSERT_FALSE(r->isPausePopOpen());
        if (r->getRoundState() != SceneField::STATE_AIM) r->setBallState(SceneField::STATE_AIM, true);
        game->step(61);
    }
}

// Back from the background mid-shot: only the continue button, at y 163, and no sound.
TEST_F(Hud, ResumeOpensTheContinueOnlyForm) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    tap(SceneField::mSpriteShotBtn);
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_GAUGE_POWER);
    game->audio().clearCalls();
    game->pause();
    game->resume();
    game->step();
    ASSERT_TRUE(r->isPausePopOpen());
    EXPECT_TRUE(r->isPausePopResumeForm());
    EXPECT_EQ(soundCount(3), 0);
    EXPECT_FLOAT_EQ(SceneField::mSpritePausePopBtnContinue->getPositionY(), 163.f);
    EXPECT_FALSE(SceneField::mSpritePausePopBtnRetry->isVisible());
    EXPECT_FALSE(SceneField::mSpritePausePopBtnMain->isVisible());
    tap(SceneField::mSpritePausePopBtnContinue);
    EXPECT_FALSE(r->isPausePopOpen());
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
}

// The back key closes one thing per press, the topmost first: the pause popup (and the ticket
// animation with it), then the notice under it, then the follow-up popups one by one (level up
// before trophy); with nothing open it opens the pause popup.
TEST_F(Hud, BackKeyClosesOneThingAtATime) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    r->openNoticePop(Item::KIND_BALL, -1);
    r->useTicket(SceneField::mSpriteBtnPause, 0, false);  // a "+1" floating over the HUD
    r->openPausePop(false);
    game->step();
    ASSERT_TRUE(r->isPausePopOpen());
    ASSERT_TRUE(r->isOpenNoticePop());
    ASSERT_TRUE(r->isVisibleUseTicket());
    game->pressBack();
    game->step();
    EXPECT_FALSE(r->isPausePopOpen());
    EXPECT_FALSE(r->isVisibleUseTicket());
    EXPECT_TRUE(r->isOpenNoticePop());
    game->pressBack();
    game->step();
    EXPECT_FALSE(r->isOpenNoticePop());
    EXPECT_FALSE(r->isPausePopOpen());

    r->openLevelUpPop(false);
    r->openTrophyPop(0, 0);
    game->step();
    ASSERT_TRUE(game->round()->mPop.lvUpOpen);
    ASSERT_TRUE(game->round()->mPop.trophyOpen);
    game->pressBack();
    game->step();
    EXPECT_FALSE(game->round()->mPop.lvUpOpen);
    EXPECT_TRUE(game->round()->mPop.trophyOpen);
    game->pressBack();
    game->step();
    EXPECT_FALSE(game->round()->mPop.trophyOpen);
    EXPECT_FALSE(r->isPausePopOpen());
    game->pressBack();
    game->step();
    EXPECT_TRUE(r->isPausePopOpen());
    EXPECT_FALSE(r->isPausePopResumeForm());
}

// The pause popup opened over the notice answers the first tap; the notice stays under it.
TEST_F(Hud, PausePopupAboveTheNoticeTakesTheTap) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    r->openNoticePop(Item::KIND_BALL, -1);
    r->openPausePop(false);
    game->step();
    tap(SceneField::mSpritePausePopBtnContinue);
    EXPECT_FALSE(r->isPausePopOpen());
    EXPECT_TRUE(r->isOpenNoticePop());
}

// In a mission the pause popup has four buttons at 271, 197, 123 and 49.
TEST_F(Hud, MissionPausePopupHasFourButtons) {
    SceneField* r = enter(0, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mFieldGubun, 1);
    tap(SceneField::mSpriteBtnPause);
    ASSERT_TRUE(r->isPausePopOpen());
    ASSERT_NE(SceneField::mSpritePausePopBtnSelMission, nullptr);
    EXPECT_FLOAT_EQ(SceneField::mSpritePausePopBtnContinue->getPositionY(), 271.f);
    EXPECT_FLOAT_EQ(SceneField::mSpritePausePopBtnRetry->getPositionY(), 197.f);
    EXPECT_FLOAT_EQ(SceneField::mSpritePausePopBtnSelMission->getPositionY(), 123.f);
    EXPECT_FLOAT_EQ(SceneField::mSpritePausePopBtnMain->getPositionY(), 49.f);
}

// The hole result of a course hole offers next hole and main; next waits for the follow-up
// checks, then plays the next hole for a ticket.
TEST_F(Hud, HoleResultNextHoleButton) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    r->openHoleResult(true);
    game->step();
    ASSERT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteRsltPop));
    EXPECT_TRUE(SceneField::mSpriteRsltBtns3->isVisible());
    EXPECT_FALSE(SceneField::mSpriteRsltBtns1->isVisible());
    EXPECT_FALSE(SceneField::mSpriteRsltBtns2->isVisible());
    EXPECT_FALSE(SceneField::mSpriteRsltCloseBtn->isVisible());
    EXPECT_EQ(SceneField::mSpriteRsltPopTitle->getCurrentFrameIndex(), 0);
    // The board shows the scoring's texts and its score icon.
    EXPECT_TRUE(SceneField::mSpriteRsltIcon->isVisible());
    EXPECT_EQ(SceneField::mSpriteRsltIcon->getCurrentFrameIndex(),
              std::min(game->round()->mResult.iconFrame, 9));
    ASSERT_NE(SceneField::mSpriteRsltScoreCells[0], nullptr);
    EXPECT_EQ(text(SceneField::mSpriteRsltScoreCells[0]), r->getScoreBoardText(0, 0));
    tap(SceneField::mSpriteRsltBtnNext[1]);  // too early: the checks still run
    EXPECT_EQ(SceneField::mFieldResult->getIndexHole(), 0);
    for (int i = 0; i < 600 && SceneField::sHoleFinishChk != SceneField::FINISH_CHK_DONE; ++i) game->step();
    ASSERT_EQ(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
    const int tickets = SceneBase::sGameData->getTickets();
    tap(SceneField::mSpriteRsltBtnNext[1]);
    // The next hole is built once the ticket's animation has played.
    for (int i = 0; i < 120 && SceneField::mSpriteRsltPop->isVisible(); ++i) game->step();
    EXPECT_EQ(SceneField::mFieldResult->getIndexHole(), 1);
    EXPECT_EQ(SceneBase::sGameData->getTickets(), tickets - 1);
    EXPECT_FALSE(SceneField::mSpriteRsltPop->isVisible());
    EXPECT_FALSE(SceneField::mSpriteRectCurtain->isVisible());
}

// The last hole's result is the course result: retry and main only. Retry starts the course
// again from its first hole; main leaves for the world map. A result opened during a hole has
// only its close button.
TEST_F(Hud, CourseResultRetryAndMain) {
    SceneField* r = enter(0, -1, 17);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mFieldResult->getIndexHole(), 17);
    r->openHoleResult(false);
    game->step();
    EXPECT_TRUE(SceneField::mSpriteRsltCloseBtn->isVisible());
    EXPECT_FALSE(SceneField::mSpriteRsltBtns3->isVisible());
    tap(SceneField::mSpriteRsltCloseBtn);
    EXPECT_FALSE(r->isOpenHoleResult());
    EXPECT_FALSE(SceneField::mSpriteRsltPop->isVisible());

    r->openHoleResult(true);
    game->step();
    EXPECT_EQ(SceneField::mSpriteRsltPopTitle->getCurrentFrameIndex(), 1);
    EXPECT_TRUE(SceneField::mSpriteRsltBtns2->isVisible());
    EXPECT_FALSE(SceneField::mSpriteRsltBtns3->isVisible());
    // The level-up and trophy popups hold the checks until they are closed (the back key here).
    for (int i = 0; i < 600 && SceneField::sHoleFinishChk != SceneField::FINISH_CHK_DONE; ++i) {
        if (game->round()->mPop.lvUpOpen || game->round()->mPop.trophyOpen || PopupManager::isOpenAnyPopup())
            game->pressBack();
        game->step();
    }
    ASSERT_EQ(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE) << r->getRoundState();
    const int tickets = SceneBase::sGameData->getTickets();
    // The course's trophy arrives by mail: its popup is closed with the back key first.
    for (int i = 0; i < 5 && PopupManager::isOpenAnyPopup(); ++i) {
        game->pressBack();
        game->step(20);
    }
    ASSERT_FALSE(PopupManager::isOpenAnyPopup());
    tap(SceneField::mSpriteRsltBtnRetry[1]);
    for (int i = 0; i < 120 && SceneField::mFieldResult->getIndexHole() != 0; ++i) game->step();
    EXPECT_EQ(SceneField::mFieldResult->getIndexHole(), 0);
    EXPECT_EQ(SceneBase::sGameData->getTickets(), tickets - 1);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM, 600));

    SceneField::mFieldResult->setIndexHole(17, true);
    r->openHoleResult(true);
    for (int i = 0; i < 600 && SceneField::sHoleFinishChk != SceneField::FINISH_CHK_DONE; ++i) {
        if (game->round()->mPop.lvUpOpen || game->round()->mPop.trophyOpen || PopupManager::isOpenAnyPopup())
            game->pressBack();
        game->step();
    }
    for (int i = 0; i < 5 && PopupManager::isOpenAnyPopup(); ++i) {
        game->pressBack();
        game->step(20);
    }
    tap(SceneField::mSpriteRsltBtnMain[1]);
    game->step(3);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
}

// Club names in the four languages: English exactly, the others their own words; any other
// language index reads English.
TEST(HudTexts, ClubNamesAndDistanceCaptionInFourLanguages) {
    const char* english[] = {"Driver", "Wood 2", "Wood 3", "Iron 4", "Iron 5", "Iron 6",
                             "Iron 7", "Iron 8", "Iron 9", "P/W",    "S/W",    "Putter"};
    for (int c = 0; c < SceneField::CNT_CLUB; ++c) {
        EXPECT_STREQ(SceneField::getClubName(c, 1), english[c]);
        EXPECT_STREQ(SceneField::getClubName(c, 7), english[c]);
        for (int lang : {0, 2, 3}) {
            const std::string name = SceneField::getClubName(c, lang);
            EXPECT_FALSE(name.empty());
            if (c < 9 || c == 11) {
                EXPECT_NE(name, english[c]) << lang << " " << c;
            }
        }
    }
    EXPECT_STREQ(SceneField::getClubName(-1, 1), "");
    EXPECT_STREQ(SceneField::getClubName(12, 1), "");
    EXPECT_STREQ(SceneField::getClubName(0, 0), "드라이버");
    EXPECT_STREQ(SceneField::getClubName(11, 2), "パター");
    EXPECT_STREQ(SceneField::getClubName(11, 3), "推桿");
    EXPECT_STREQ(SceneField::getTxtDistance(1), "Distance");
    EXPECT_STREQ(SceneField::getTxtDistance(0), "거리");
}
