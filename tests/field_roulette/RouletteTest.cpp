// The hole event and the roulette on the real round, headless: the event is offered on the tee,
// answered by taps at its buttons, decided when the hole ends, and the popups that follow a
// finished hole come in their order up to the hole result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/GameBaseData.h"
#include "core/GameUtil.h"
#include "core/JString.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/MailData.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "field/Player.h"
#include "field/Roulette.h"
#include "field/SceneField.h"
#include "front/GetItemPopup.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "scene/SceneManager.h"
#include "sprite/SpriteManager.h"
#include "support/RoundTest.h"

namespace {

TEST(RouletteTables, RowsSegmentsPrizesAndTexts) {
    EXPECT_EQ(Roulette::getRow(0), 0);
    EXPECT_EQ(Roulette::getRow(2), 0);
    EXPECT_EQ(Roulette::getRow(-1), 1);
    EXPECT_EQ(Roulette::getRow(-2), 2);
    EXPECT_EQ(Roulette::getRow(-3), 3);
    EXPECT_EQ(Roulette::getRow(-4), 3);  // a condor spins the albatross wheel

    const struct {
        float angle;
        int segment;
    } segments[] = {{0.f, 0},    {44.9f, 0}, {45.f, 1},   {100.f, 2},
                    {359.9f, 7}, {360.f, 0}, {1720.f, 6}, {-10.f, 7}};
    for (const auto& c : segments) EXPECT_EQ(Roulette::getSegment(c.angle), c.segment) << c.angle;

    const struct {
        int row, segment, kind, type, count;
    } prizes[] = {{0, 0, 2, 0, 1}, {0, 7, 7, 1, 1}, {1, 2, 3, 0, 3}, {1, 6, 1, 0, 4},
                  {2, 5, 1, 0, 5}, {2, 7, 7, 3, 1}, {3, 0, 2, 0, 2}, {3, 6, 1, 0, 10}};
    for (const auto& c : prizes) {
        const ROULETTE_DATA_ d = Roulette::getRWD(c.row, c.segment);
        EXPECT_EQ(d.kind, c.kind) << c.row << "/" << c.segment;
        EXPECT_EQ(d.type, c.type) << c.row << "/" << c.segment;
        EXPECT_EQ(d.count, c.count) << c.row << "/" << c.segment;
    }

    EXPECT_EQ(Roulette::getIconFrame(0, 0), 0);
    EXPECT_EQ(Roulette::getIconFrame(3, 0), 3);
    EXPECT_EQ(Roulette::getIconFrame(6, 2), 6);
    EXPECT_EQ(Roulette::getIconFrame(7, 4), 13);
    EXPECT_EQ(Roulette::getIconFrame(8, 1), 15);
    EXPECT_EQ(Roulette::getIconFrame(4, 0), -1);  // golfers have no picture on the wheel

    JString t;
    Roulette::getRWDText(t, Roulette::getRWD(3, 6), 1);
    EXPECT_STREQ(t.getChars(), "Gold +10");
    Roulette::getRWDText(t, Roulette::getRWD(0, 2), 1);
    EXPECT_STREQ(t.getChars(), "LEVEL POINT +1");
    Roulette::getRWDText(t, Roulette::getRWD(1, 0), 9);  // unknown languages read English
    EXPECT_STREQ(t.getChars(), "Ticket +1");
    Roulette::getRWDText(t, Roulette::getRWD(2, 7), 1);
    EXPECT_EQ(std::string(t.getChars()), std::string(Item::getItemName(1, 3, 1)) + " +1");
}

TEST(HoleEventTables, StakesByParAndDistance) {
    const struct {
        int par;
        float metres;
        bool offered;
        int stake, prize;
    } cases[] = {{3, 150.f, true, 400, 1200}, {3, 180.f, true, 500, 1500}, {3, 119.9f, true, 300, 900},
                 {3, 120.f, true, 400, 1200}, {5, 450.f, true, 500, 2500}, {5, 449.f, true, 400, 2000},
                 {5, 329.f, true, 300, 1500}, {4, 400.f, false, 0, 0},     {6, 400.f, false, 0, 0}};
    for (const auto& c : cases) {
        int stake = -1, prize = -1;
        EXPECT_EQ(SceneField::getEventStake(c.par, c.metres, stake, prize), c.offered)
            << c.par << " " << c.metres;
        EXPECT_EQ(stake, c.stake) << c.par << " " << c.metres;
        EXPECT_EQ(prize, c.prize) << c.par << " " << c.metres;
    }
}

class Events : public RoundTest {
  protected:
    // Course 0 at round hole `hole`, stepped until the first aim (the event is offered then).
    SceneField* enter(int hole) {
        int data[7] = {SceneManager::SCENE_FIELD, 0, -1, 0, hole, 0, 0};
        game->manager()->changeScene(data, 7);
        auto* r = dynamic_cast<SceneField*>(game->scene());
        if (r == nullptr) return nullptr;
        for (int i = 0; i < 600 && r->getRoundState() != SceneField::STATE_AIM; ++i) game->step();
        return r->getRoundState() == SceneField::STATE_AIM && SceneField::mFieldResult->getIndexHole() == hole
                   ? r
                   : nullptr;
    }
    // The first round hole of course 0 with that par, entered; null when the course has none.
    SceneField* enterPar(int par) {
        if (enter(0) == nullptr) return nullptr;
        for (int i = 0; i < SceneField::CNT_HOLE; ++i) {
            if (game->round()->mPlan.pars[i] != par) continue;
            SceneField* r = i == 0 ? dynamic_cast<SceneField*>(game->scene()) : enter(i);
            if (r == nullptr) return nullptr;
            // Past the first second, in which touches do not count.
            game->step(61);
            game->host().clear();
            return r;
        }
        return nullptr;
    }
    // The hole ends holed with `shots` strokes; steps through the 3-s wait of the finish state.
    void finishHole(SceneField* r, int shots) {
        r->getHoleResult()->setShots(shots);
        r->checkResult(true, false);
        ASSERT_EQ(r->getRoundState(), SceneField::STATE_HOLE_FINISH);
        for (int i = 0;
             i < 400 && r->getStateTime() < 200.0 && r->getRoundState() == SceneField::STATE_HOLE_FINISH; ++i)
            game->step();
    }
    // Steps until the get-item popup shows and its appearance has played; false when it never does.
    bool waitGetItem(SceneField* r) {
        GetItemPopup* pop = PopupManager::mPopGetItem;
        for (int i = 0; i < 300; ++i) {
            if (pop != nullptr && pop->isOpenPopup(r) && pop->isActivePopup()) return true;
            game->step();
        }
        return false;
    }
    // Steps until the roulette shows its prize (a spin is 1 + 3 + 2 s).
    bool waitPrize() {
        Roulette* wheel = SceneField::mRoulette;
        for (int i = 0; i < 600; ++i) {
            if (wheel != nullptr && wheel->isOpenRWDPopup() && wheel->isActivePopup()) return true;
            game->step();
        }
        return false;
    }
    int mails() { return SceneBase::sGameData->getSizeMailBox(); }
};

}  // namespace

// A par 3 offers the bet on the tee; paying it takes the stake with the round suspended until the
// answer, and the banner then names the running event. A short purse gets the coin-shop offer.
TEST_F(Events, Par3OffersTheBetAndTryPaysTheStake) {
    GameBaseData::sLANGUAGE = 1;
    SceneField* r = enterPar(3);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->isOpenEventPopup());
    EXPECT_EQ(SceneField::mEventState, SceneField::EVENT_HIO);
    int stake = 0, prize = 0;
    ASSERT_TRUE(SceneField::getEventStake(3, r->getHoleDstMeter(), stake, prize));
    EXPECT_EQ(SceneField::mEventPrice, stake);
    EXPECT_EQ(SceneField::mEventRwrd, prize);
    EXPECT_EQ(text(SceneField::mSpriteEventPopTitle), "Hole-in-one event!");
    EXPECT_EQ(text(SceneField::mSpriteTxtEventPopPrice), std::to_string(stake) + "G");
    EXPECT_EQ(text(SceneField::mSpriteTxtEventPopRwd), std::to_string(prize) + "G");
    EXPECT_EQ(text(SceneField::mSpriteEventPopContent).rfind("Make a hole-in-one and get 3 times", 0), 0u);
    EXPECT_TRUE(shown(SceneField::mSpriteRectCurtain));
    // The round waits: the hole's clock does not run.
    const float seconds = r->getHoleResult()->getTimes();
    game->step(30);
    EXPECT_EQ(r->getHoleResult()->getTimes(), seconds);

    GameData* data = SceneBase::sGameData;
    data->setCoins(stake - 1);
    tap(SceneField::mSpriteEventPopBtnTry);
    EXPECT_TRUE(PopupManager::mPopup->isOpenPopup());  // the coin shop is offered
    EXPECT_EQ(data->getCoins(), stake - 1);
    EXPECT_TRUE(r->isOpenEventPopup());
    EXPECT_EQ(SceneField::mEventState, SceneField::EVENT_HIO);
    PopupManager::mPopup->closePopup();
    game->step(30);

    data->setCoins(5000);
    tap(SceneField::mSpriteEventPopBtnTry);
    EXPECT_FALSE(r->isOpenEventPopup());
    EXPECT_EQ(SceneField::mEventState, SceneField::EVENT_HIO | SceneField::EVENT_ACCEPTED);
    EXPECT_EQ(data->getCoins(), 5000 - stake);
    EXPECT_TRUE(shown(SceneField::mSpriteEventOnTitleBG));
    EXPECT_EQ(text(SceneField::mSpriteTxtEventOnTitle), "Hole-in-one event!");
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
}

// "later" resets the event; it is not offered again on the hole.
TEST_F(Events, DeclineResetsTheEvent) {
    SceneField* r = enterPar(3);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->isOpenEventPopup());
    const long long coins = SceneBase::sGameData->getCoins();
    tap(SceneField::mSpriteEventPopBtnNo);
    EXPECT_FALSE(r->isOpenEventPopup());
    EXPECT_EQ(SceneField::mEventState, 0);
    EXPECT_EQ(SceneBase::sGameData->getCoins(), coins);
    EXPECT_FALSE(r->chkEvent());  // once a hole
}

// A par 4 offers nothing, and a par there goes straight to the hole result without a wheel.
TEST_F(Events, Par4OffersNothingAndParOpensNoWheel) {
    SceneField* r = enterPar(4);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->isOpenEventPopup());
    EXPECT_EQ(SceneField::mEventState, 0);
    const int before = mails();
    finishHole(r, 4);
    EXPECT_FALSE(r->isOpenRoulette());
    EXPECT_TRUE(r->isOpenHoleResult());
    EXPECT_EQ(mails(), before);
}

// A won hole-in-one bet: event result with three times the stake, its mail popup, then the wheel
// of an eagle (-2 on a par 3), its prize mailed and announced, and only then the hole result.
TEST_F(Events, HoleInOneWinsThenWheelThenResult) {
    GameBaseData::sLANGUAGE = 1;
    SceneField* r = enterPar(3);
    ASSERT_NE(r, nullptr);
    SceneBase::sGameData->setCoins(5000);
    tap(SceneField::mSpriteEventPopBtnTry);
    const int prize = SceneField::mEventRwrd;
    ASSERT_EQ(prize, 3 * SceneField::mEventPrice);
    const int before = mails();

    finishHole(r, 1);
    ASSERT_TRUE(r->isOpenEventRsltPopup());
    EXPECT_TRUE(SceneField::mEventState & SceneField::EVENT_WON);
    EXPECT_TRUE(shown(SceneField::mSpriteEventPopRsltOK));
    EXPECT_FALSE(shown(SceneField::mSpriteEventPopRsltFail));
    EXPECT_EQ(text(SceneField::mSpriteTxtEventRsltPopRwd), std::to_string(prize) + "G");
    ASSERT_EQ(mails(), before + 1);
    MailData* mail = SceneBase::sGameData->getMail(0);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->type, SceneField::MAIL_EVENT_HIO);
    ASSERT_NE(mail->reward, nullptr);
    EXPECT_EQ(mail->reward->getType(), 1);
    EXPECT_EQ(mail->reward->getItemCnt(true), prize);
    EXPECT_FALSE(r->isOpenRoulette());
    EXPECT_FALSE(r->isOpenHoleResult());

    game->step(30);
    tap(SceneField::mSpriteEventRsltPopOkBtn);
    EXPECT_FALSE(r->isOpenEventRsltPopup());
    EXPECT_FALSE(shown(SceneField::mSpriteEventOnTitleBG));
    ASSERT_TRUE(waitGetItem(r));
    EXPECT_FALSE(r->isOpenRoulette());
    tap(PopupManager::mPopGetItem->getCloseButton());
    for (int i = 0; i < 60 && PopupManager::mPopGetItem->isOpenPopup(r); ++i) game->step();

    ASSERT_TRUE(r->isOpenRoulette());
    Roulette* wheel = SceneField::mRoulette;
    EXPECT_EQ(wheel->getRow(), 2);
    EXPECT_EQ(text(wheel->getSegmentText(4)), "Gold +4");
    ASSERT_TRUE(waitPrize());
    const ROULETTE_DATA_ won = Roulette::getRWD(2, Roulette::getSegment(wheel->getAngle()));
    EXPECT_EQ(wheel->getPrize().kind, won.kind);
    EXPECT_EQ(wheel->getPrize().count, won.count);
    JString label;
    Roulette::getRWDText(label, won, 1);
    EXPECT_EQ(text(wheel->getRWDText()), label.getChars());
    ASSERT_EQ(mails(), before + 2);
    EXPECT_EQ(SceneBase::sGameData->getMail(0)->type, SceneField::MAIL_ROULETTE);
    EXPECT_EQ(SceneBase::sGameData->getMail(0)->reward->getItemCnt(true), won.count);
    EXPECT_FALSE(r->isOpenHoleResult());

    tap(wheel->getRWDButton());
    EXPECT_FALSE(r->isOpenRoulette());
    ASSERT_TRUE(waitGetItem(r));
    EXPECT_FALSE(r->isOpenHoleResult());
    tap(PopupManager::mPopGetItem->getCloseButton());
    for (int i = 0; i < 60 && !r->isOpenHoleResult(); ++i) game->step();
    EXPECT_TRUE(r->isOpenHoleResult());
    EXPECT_EQ(SceneField::mEventState, 0);
}

// A mulligan on the hole loses the bet even when the ball then drops in one: no prize, the
// mulligan note, and (score -2) the wheel still follows. The tee is not a new offer.
TEST_F(Events, MulliganLosesTheBet) {
    SceneField* r = enterPar(3);
    ASSERT_NE(r, nullptr);
    SceneBase::sGameData->setCoins(5000);
    tap(SceneField::mSpriteEventPopBtnTry);
    const long long coins = SceneBase::sGameData->getCoins();
    r->setVisibleShotBtn(false);  // as after the shot's flight
    r->setBallState(SceneField::STATE_MULLIGAN, true);
    // Back on the tee the bet is not offered again (which would drop the paid stake).
    for (int i = 0; i < 900 && r->getRoundState() != SceneField::STATE_AIM; ++i) game->step();
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    EXPECT_FALSE(r->isOpenEventPopup());
    EXPECT_EQ(SceneField::mEventState, SceneField::EVENT_HIO | SceneField::EVENT_ACCEPTED);
    const int before = mails();
    finishHole(r, 1);
    ASSERT_TRUE(r->isOpenEventRsltPopup());
    EXPECT_EQ(SceneField::mEventState & 0xF00, SceneField::EVENT_LOST | SceneField::EVENT_MULLIGAN);
    EXPECT_TRUE(shown(SceneField::mSpriteEventPopRsltFail));
    EXPECT_TRUE(shown(SceneField::mSpriteTxtEventPopRsltFailMllgn));
    EXPECT_FALSE(shown(SceneField::mSpriteEventPopRsltOK));
    EXPECT_EQ(mails(), before);
    EXPECT_EQ(SceneBase::sGameData->getCoins(), coins);
    game->step(30);
    game->pressBack();
    EXPECT_FALSE(r->isOpenEventRsltPopup());
    EXPECT_TRUE(r->isOpenRoulette());
}

// A birdie without a bet spins the birdie wheel; the back key waits for the prize, then closes
// the wheel, and the prize's popup comes before the hole result. A trip to the background
// during the spin leaves no pause popup over the wheel.
TEST_F(Events, BirdieSpinsAndBackKeyWaitsForThePrize) {
    SceneField* r = enterPar(4);
    ASSERT_NE(r, nullptr);
    finishHole(r, 3);
    ASSERT_TRUE(r->isOpenRoulette());
    EXPECT_EQ(SceneField::mRoulette->getRow(), 1);
    const float start = SceneField::mRoulette->getAngle();
    game->step(90);
    game->pressBack();
    EXPECT_TRUE(r->isOpenRoulette());  // still turning
    // Back from the background: the wheel keeps the screen, no pause popup covers it.
    game->pause();
    game->resume();
    EXPECT_FALSE(r->isPausePopOpen());
    ASSERT_TRUE(waitPrize());
    // 1080 degrees a second slowing by 360: three seconds and about 1620 degrees.
    EXPECT_NEAR(SceneField::mRoulette->getAngle() - start, 1620.f, 15.f);
    game->pressBack();
    game->step();
    EXPECT_FALSE(r->isOpenRoulette());
    ASSERT_TRUE(waitGetItem(r));
    EXPECT_FALSE(r->isOpenHoleResult());
    game->pressBack();
    for (int i = 0; i < 60 && !r->isOpenHoleResult(); ++i) game->step();
    EXPECT_TRUE(r->isOpenHoleResult());
}
