// The round's goods on the real round, headless: club durability and its notice, lost balls,
// the instant items through the equipment list's buttons, tickets and their animation, the top
// panel's extras and the debug test buttons. Presses are taps at the elements' places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/GameBaseData.h"
#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/Item.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "scene/SceneManager.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteManager.h"
#include "support/RoundTest.h"

namespace {

class Items : public RoundTest {
  protected:
    void TearDown() override {
        SceneBase::DEBUG_MODE = 0;
        RoundTest::TearDown();
    }

    GameData* data() { return SceneBase::sGameData; }

    // Opens the instant-item tag with a tap on box 4.
    void openItemTag() {
        if (!SpriteManager::isVisibleSprite(SceneField::mSpriteItemTag))
            tap(SceneField::mSpriteEquipListBGs[4]);
        ASSERT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteItemTag));
    }
    // Three taps of the shot button, the last once the accuracy marker has run past the zero
    // point: a missed swing, which flies out of bounds.
    void missSwing(SceneField* r) {
        tap(SceneField::mSpriteShotBtn);
        game->step(30);
        tap(SceneField::mSpriteShotBtn);
        // Past 26 points on the far side of the zero point (the gauge swings by itself at 42).
        for (int i = 0; i < 600 && SceneField::mCurPlayer->accuracy > -0.13f; ++i) game->step();
        tap(SceneField::mSpriteShotBtn);
        ASSERT_TRUE(stepUntil(r, SceneField::STATE_FLY_OB, 120));
    }
    int loadingCalls(bool on) {
        int n = 0;
        for (const std::string& d : game->host().described())
            if (d == std::string("setLoading(Z)V ") + (on ? "true" : "false")) ++n;
        return n;
    }

};

}  // namespace

// The durability notice speaks only at 1, 9 and 19 left, as the percentage of the next step; a lost
// ball gives the balls left. Other languages read English.
TEST(ItemNotice, TextsByDurabilityLeftAndLostBalls) {
    struct Case {
        int row, left, language;
        const char* expected;
    } const cases[] = {
        {0, 1, 1, "The durability of this club is 1%.\nHeal the club."},
        {0, 9, 1, "The durability of this club is 10% less than.\nHeal the club."},
        {0, 19, 7, "The durability of this club is 20% less than.\nHeal the club."},
        {0, 10, 1, ""},
        {0, 2, 1, ""},
        {0, 0, 1, ""},
        {1, 3, 1, "You've lost one ball and now have 3 left."},
        {1, 0, 1, "You've lost one ball and now have 0 left."},
        {2, 1, 1, ""},
    };
    for (const Case& c : cases) {
        JString out("stale");
        SceneField::getNoticeText(out, c.row, c.left, c.language);
        EXPECT_EQ(out.str(), c.expected) << c.row << " " << c.left;
    }
    JString korean;
    SceneField::getNoticeText(korean, 0, 9, 0);
    EXPECT_NE(korean.str().find("10% 미만"), std::string::npos) << korean.getChars();
}

// A club set of durability 10 loses one point when the hole starts: the notice opens with the
// item and the heal button, closes on its own after three seconds, and the club box counts 9.
// At durability 2 the next hole's notice says "1%"; at 0 the hole waits without a ball.
TEST_F(Items, ClubDurabilityIsSpentOncePerHoleWithItsNotice) {
    ASSERT_NE(game->scene(), nullptr);
    data()->setItem(Item::KIND_CLUB, 1, 10);
    data()->equipItem(Item::KIND_CLUB, 1);
    int args[7] = {SceneManager::SCENE_FIELD, 0, -1, 0, 0, 0, 0};
    game->manager()->changeScene(args, 7);
    auto* r = dynamic_cast<SceneField*>(game->scene());
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_BALL_PLACING, 600));
    game->step();
    EXPECT_EQ(data()->getItemCnt(Item::KIND_CLUB, 1), 9);
    ASSERT_TRUE(r->isOpenNoticePop());
    ASSERT_NE(SceneField::mSpriteNoticePop, nullptr);
    EXPECT_TRUE(SceneField::mSpriteNoticePop->isVisible());
    EXPECT_NE(text(SceneField::mSpriteTxtNoticePopNotice).find("10% less than"), std::string::npos);
    EXPECT_TRUE(SceneField::mSpriteNoticePopBtnHeal->isVisible());
    ASSERT_NE(SceneField::mSpriteNoticePopItem, nullptr);
    EXPECT_FLOAT_EQ(SceneField::mSpriteNoticePopItem->getScale(), 0.75f);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM, 120));
    EXPECT_EQ(data()->getItemCnt(Item::KIND_CLUB, 1), 9);  // once per hole, not per frame
    ASSERT_NE(SceneField::mSpriteTxtEquipListCnt[0], nullptr);
    EXPECT_TRUE(SceneField::mSpriteTxtEquipListCnt[0]->isVisible());
    EXPECT_EQ(SceneField::mSpriteTxtEquipListCnt[0]->getValue(), 9);
    game->step(200);
    EXPECT_FALSE(r->isOpenNoticePop());
    EXPECT_FALSE(SceneField::mSpriteNoticePop->isVisible());

    data()->setItem(Item::KIND_CLUB, 1, 2);
    r->setBallState(SceneField::STATE_NEXT_HOLE, true);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_BALL_PLACING, 600));
    game->step();
    EXPECT_EQ(data()->getItemCnt(Item::KIND_CLUB, 1), 1);
    EXPECT_NE(text(SceneField::mSpriteTxtNoticePopNotice).find("is 1%."), std::string::npos);
    // The heal button closes the notice (and would open the club shop's repair).
    tap(SceneField::mSpriteNoticePopBtnHeal);
    EXPECT_FALSE(r->isOpenNoticePop());
    EXPECT_FALSE(SceneField::mSpriteNoticePop->isVisible());

    // No durability: no club shop is built, so the hole waits with the ball hidden.
    data()->setItem(Item::KIND_CLUB, 1, 0);
    r->setBallState(SceneField::STATE_NEXT_HOLE, true);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_BALL_PLACING, 600));
    game->step(120);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_BALL_PLACING);
    EXPECT_FALSE(SceneField::mCurPlayer->ballSprite->isVisible());
    EXPECT_FALSE(r->isOpenNoticePop());
    // A repaired club lets the hole go on.
    data()->setItem(Item::KIND_CLUB, 1, 30);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM, 120));
    EXPECT_EQ(data()->getItemCnt(Item::KIND_CLUB, 1), 29);
}

// A round left while its first hole waits for a ball has spent that hole's durability; the next
// round's first hole spends its own point again.
TEST_F(Items, RoundLeftWhileAHoleWaitsForABallSpendsAgainInTheNext) {
    ASSERT_NE(game->scene(), nullptr);
    data()->setItem(Item::KIND_CLUB, 1, 30);
    data()->equipItem(Item::KIND_CLUB, 1);
    data()->setItem(Item::KIND_BALL, 2, 0);
    data()->equipItem(Item::KIND_BALL, 2);
    int args[7] = {SceneManager::SCENE_FIELD, 0, -1, 0, 0, 0, 0};
    game->manager()->changeScene(args, 7);
    auto* r = dynamic_cast<SceneField*>(game->scene());
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_BALL_PLACING, 600));
    game->step(30);
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_BALL_PLACING);  // no ball: the hole waits
    EXPECT_EQ(data()->getItemCnt(Item::KIND_CLUB, 1), 29);
    r->goMain(false);
    for (int i = 0; i < 300 && game->sceneID() != SceneManager::SCENE_WORLDMAP; ++i) game->step();
    ASSERT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);

    data()->setItem(Item::KIND_BALL, 2, 5);
    ASSERT_NE(enter(0, -1), nullptr);
    EXPECT_EQ(data()->getItemCnt(Item::KIND_CLUB, 1), 28);
}

// The unlimited basic club never opens a notice; a limited ball lost out of bounds opens the
// lost-ball notice with the count left.
TEST_F(Items, LostBallOpensItsNoticeUnlimitedItemsDoNot) {
    data()->setItem(Item::KIND_BALL, 2, 5);
    data()->equipItem(Item::KIND_BALL, 2);
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->isOpenNoticePop());  // the basic club is unlimited
    EXPECT_EQ(SceneField::mSpriteTxtEquipListCnt[1]->getValue(), 5);
    EXPECT_FALSE(SceneField::mSpriteTxtEquipListCnt[0]->isVisible());
    // The ball sprite shows the equipped ball.
    EXPECT_EQ(SceneField::mCurPlayer->ballSprite->getCurrentFrameIndex(), 2);
    missSwing(r);
    for (int i = 0; i < 300 && data()->getItemCnt(Item::KIND_BALL, 2) == 5; ++i) game->step();
    EXPECT_EQ(data()->getItemCnt(Item::KIND_BALL, 2), 4);
    EXPECT_TRUE(r->isOpenNoticePop());
    EXPECT_FALSE(SceneField::mSpriteNoticePopBtnHeal->isVisible());
    EXPECT_EQ(SceneField::mSpriteTxtEquipListCnt[1]->getValue(), 4);
    EXPECT_EQ(text(SceneField::mSpriteTxtNoticePopNotice), "You've lost one ball and now have 4 left.");
    // Any release away from its buttons closes the notice; the touch goes no further.
    const int state = r->getRoundState();
    game->tap(400.f, 240.f);
    EXPECT_FALSE(r->isOpenNoticePop());
    EXPECT_EQ(r->getRoundState(), state);
}

// The mulligan button: disabled on the hole's first shot (nothing to take back), enabled after a
// shot. After a missed swing out of bounds it takes back the swing and its penalty and the OB
// count, puts the ball back where it was hit, spends one mulligan and is disabled again.
TEST_F(Items, MulliganAfterOutOfBoundsTakesBackTwoShots) {
    data()->setItem(Item::KIND_CONSUMABLE, SceneField::ITEM_MULLIGAN, 3);
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    const float x0 = r->getBallX();
    openItemTag();
    eng::Node* mulligan = SceneField::mSpriteItemInstants[SceneField::ITEM_MULLIGAN];
    ASSERT_NE(mulligan, nullptr);
    EXPECT_TRUE(mulligan->isVisible());
    EXPECT_FALSE(SceneField::mIsItemInstantEnabled[SceneField::ITEM_MULLIGAN]);
    EXPECT_EQ(text(SceneField::mSpriteTxtCntItemInstants[SceneField::ITEM_MULLIGAN]), "3");
    tap(mulligan);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    EXPECT_EQ(data()->getItemCnt(Item::KIND_CONSUMABLE, SceneField::ITEM_MULLIGAN), 3);

    missSwing(r);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM, 900));
    HoleResult* hole = r->getHoleResult();
    ASSERT_EQ(hole->getShots(), 2);
    ASSERT_EQ(hole->getCntOB(), 1);
    openItemTag();
    EXPECT_TRUE(SceneField::mIsItemInstantEnabled[SceneField::ITEM_MULLIGAN]);
    tap(mulligan);
    EXPECT_NE(r->getRoundState(), SceneField::STATE_AIM);  // taken back: the ball is placed again
    EXPECT_EQ(hole->getShots(), 0);
    EXPECT_EQ(hole->getCntOB(), 0);
    EXPECT_EQ(hole->getCntMllgn(), 1);
    EXPECT_FLOAT_EQ(r->getBallX(), x0);
    EXPECT_EQ(data()->getItemCnt(Item::KIND_CONSUMABLE, SceneField::ITEM_MULLIGAN), 2);
    EXPECT_EQ(text(SceneField::mSpriteTxtCntItemInstants[SceneField::ITEM_MULLIGAN]), "2");
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM, 600));
    EXPECT_EQ(SceneField::mCurPlayer->groundState, Player::LIE_TEE);
    EXPECT_FALSE(SceneField::mIsItemInstantEnabled[SceneField::ITEM_MULLIGAN]);
}

// Without mulligans the button does nothing but ask the item shop (none is built).
TEST_F(Items, InstantItemWithoutStockOnlyAsksTheShop) {
    data()->setItem(Item::KIND_CONSUMABLE, SceneField::ITEM_POWER_DRINK, 0);
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    openItemTag();
    const int asked = SceneField::mCntItemShopOpened;
    tap(SceneField::mSpriteItemInstants[SceneField::ITEM_POWER_DRINK]);
    EXPECT_EQ(SceneField::mCntItemShopOpened, asked + 1);
    EXPECT_FALSE(SceneField::mCurPlayer->powerDrink);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
}

// A power drink raises the shot's power once: a second use before the shot spends nothing; the
// drink and mulligan buttons hide for the shot; the ball stop clears the drink.
TEST_F(Items, PowerDrinkUsedTwiceBeforeOneShotSpendsOne) {
    data()->setItem(Item::KIND_CONSUMABLE, SceneField::ITEM_POWER_DRINK, 2);
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    const float before = r->getItemEffectPower(SceneField::mCurPlayer, -1);
    openItemTag();
    tap(SceneField::mSpriteItemInstants[SceneField::ITEM_POWER_DRINK]);
    EXPECT_TRUE(SceneField::mCurPlayer->powerDrink);
    EXPECT_EQ(data()->getItemCnt(Item::KIND_CONSUMABLE, SceneField::ITEM_POWER_DRINK), 1);
    EXPECT_GT(r->getItemEffectPower(SceneField::mCurPlayer, -1), before);
    EXPECT_FALSE(SceneField::mSpriteItemInstants[SceneField::ITEM_POWER_DRINK]->isVisible());
    EXPECT_FALSE(SceneField::mSpriteItemInstants[SceneField::ITEM_MULLIGAN]->isVisible());
    // The use effect shows the drink's picture, then goes.
    ASSERT_NE(SceneField::mSpriteItemUseItem, nullptr);
    EXPECT_TRUE(SceneField::mSpriteItemUseItem->isVisible());
    EXPECT_EQ(SceneField::mSpriteItemUseItem->getCurrentFrameIndex(), 0);
    EXPECT_FALSE(r->usePowerDrink(true, true, true));
    EXPECT_FALSE(r->useInstantItem(SceneField::ITEM_POWER_DRINK, true, true));
    EXPECT_EQ(data()->getItemCnt(Item::KIND_CONSUMABLE, SceneField::ITEM_POWER_DRINK), 1);
    game->step(200);
    EXPECT_FALSE(SceneField::mSpriteItemUseItem->isVisible());

    tap(SceneField::mSpriteShotBtn);
    game->step(40);
    tap(SceneField::mSpriteShotBtn);
    for (int i = 0; i < 600 && SceneField::mCurPlayer->accuracy > 0.03f; ++i) game->step();
    tap(SceneField::mSpriteShotBtn);
    for (int i = 0; i < 3000 && r->getRoundState() != SceneField::STATE_BALL_STOP &&
                    r->getRoundState() < SceneField::STATE_HOLE_FINISH;
         ++i)
        game->step();
    EXPECT_FALSE(SceneField::mCurPlayer->powerDrink);
    EXPECT_EQ(data()->getEuipItem(Item::KIND_CONSUMABLE), nullptr);
    EXPECT_FLOAT_EQ(r->getItemEffectPower(SceneField::mCurPlayer, -1), before);
}

// Mission type 22 with flag 0x100 gives a free power drink at each aim, even to a player who owns
// none: the shot gets the drink's power and nothing is spent.
TEST_F(Items, MissionFreePowerDrinkAtEachAim) {
    ASSERT_EQ(data()->getItem(Item::KIND_CONSUMABLE, SceneField::ITEM_POWER_DRINK), nullptr);
    SceneField* r = enter(0, 11);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mMissionType, 22);
    EXPECT_TRUE(SceneField::mCurPlayer->powerDrink);
    EXPECT_EQ(data()->getEuipItemID(Item::KIND_CONSUMABLE), SceneField::ITEM_POWER_DRINK);
    EXPECT_EQ(data()->getItemCnt(Item::KIND_CONSUMABLE, SceneField::ITEM_POWER_DRINK), 0);
    EXPECT_FALSE(SceneField::mIsItemInstantEnabled[SceneField::ITEM_POWER_DRINK]);
}

// The equipment list spreads at the tee; box 4 toggles the tag, which hides while not aiming and
// is forgotten when the list hides. The boxes show the golfer, caddie, club and ball in use.
TEST_F(Items, EquipmentListBoxesAndTheItemTag) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    const float xs[] = {42.f, 122.f, 202.f, 282.f, 362.f};
    for (int i = 0; i < SceneField::CNT_EQUIP_BOX; ++i) {
        ASSERT_NE(SceneField::mSpriteEquipListBGs[i], nullptr);
        EXPECT_FLOAT_EQ(SceneField::mSpriteEquipListBGs[i]->getPositionX(), xs[i]) << i;
        EXPECT_NE(SceneField::mSpriteEquipLists[i], nullptr) << i;
    }
    auto* golfer = dynamic_cast<JSprite*>(SceneField::mSpriteEquipLists[0]);
    ASSERT_NE(golfer, nullptr);
    EXPECT_EQ(golfer->getCurrentFrameIndex(), data()->getUseGolferID());
    EXPECT_FALSE(SpriteManager::isVisibleSprite(SceneField::mSpriteItemTag));
    tap(SceneField::mSpriteEquipListBGs[4]);
    EXPECT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteItemTag));
    for (int i = 0; i < SceneField::CNT_ITEM_INSTANT; ++i)
        EXPECT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteItemInstants[i])) << i;
    // The gauge runs: the tag hides, its buttons are off; back to aim it shows again.
    tap(SceneField::mSpriteShotBtn);
    EXPECT_FALSE(SceneField::mSpriteItemTag->isVisible());
    EXPECT_FALSE(SceneField::mIsItemInstantEnabled[SceneField::ITEM_POWER_DRINK]);
    r->pause();  // the gauge is dropped: back to aiming
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    EXPECT_TRUE(SceneField::mSpriteItemTag->isVisible());
    EXPECT_TRUE(SceneField::mIsItemInstantEnabled[SceneField::ITEM_POWER_DRINK]);
    r->resume();
    r->closePausePop();
    r->hideEquipList(false);
    for (eng::Node* box : SceneField::mSpriteEquipListBGs) EXPECT_FLOAT_EQ(box->getPositionX(), 42.f);
    EXPECT_FALSE(SceneField::mIsItemTagOn);
    EXPECT_FALSE(SceneField::mSpriteItemTag->isVisible());
    tap(SceneField::mSpriteEquipListBGs[4]);  // box 4 lies on top of the stack
    EXPECT_TRUE(SceneField::mIsItemTagOn);
}

// Mission type 16 with every instant item barred has no box 4 and offers no mulligan.
TEST_F(Items, MissionWithoutInstantItemsHidesBoxFour) {
    SceneField* r = enter(0, 12);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mMissionType, 16);
    EXPECT_FALSE(SceneField::mSpriteEquipListBGs[4]->isVisible());
    for (int i = 0; i < SceneField::CNT_ITEM_INSTANT; ++i) EXPECT_TRUE(r->isItemInstantBlocked(i));
    r->setItemMulliganUI(true);
    EXPECT_FALSE(SceneField::mIsMulliganOffered);
    // The mission line tells the mission.
    ASSERT_NE(SceneField::mSpriteTxtMissionInfo, nullptr);
    EXPECT_FALSE(text(SceneField::mSpriteTxtMissionInfo).empty());
}

// The next hole with no ticket asks the item shop and leaves the result where it is; with
// tickets the button plays the "-1" animation, the ticket counter (hidden) counts it, and the
// next hole waits for the animation before the loading indicator and the save.
TEST_F(Items, NextHoleTicketAnimationAndNoTicket) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    r->openHoleResult(true);
    for (int i = 0; i < 600 && SceneField::sHoleFinishChk != SceneField::FINISH_CHK_DONE; ++i) game->step();
    ASSERT_EQ(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
    data()->setTickets(0);
    const int asked = SceneField::mCntItemShopOpened;
    tap(SceneField::mSpriteRsltBtnNext[1]);
    game->step(3);
    EXPECT_EQ(SceneField::mCntItemShopOpened, asked + 1);
    EXPECT_TRUE(r->isOpenHoleResult());
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_HOLE_RESULT);
    EXPECT_EQ(SceneField::mFieldResult->getIndexHole(), 0);

    data()->setTickets(3);
    game->host().clear();
    ASSERT_TRUE(r->useTicket(SceneField::mSpriteRsltBtnNext[1], SceneField::STATE_NEXT_HOLE, true));
    EXPECT_EQ(data()->getTickets(), 2);
    EXPECT_TRUE(r->isVisibleUseTicket());
    EXPECT_EQ(text(SceneField::mSpriteTxtUseTicket), "-1");
    game->step(20);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_NEXT_HOLE);  // the animation plays out first
    EXPECT_EQ(loadingCalls(true), 0);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_TEE_INTRO, 120));
    EXPECT_FALSE(r->isVisibleUseTicket());
    EXPECT_EQ(loadingCalls(true), 1);
    EXPECT_EQ(loadingCalls(false), 1);  // and goes once the hole is built
    // The counter is never shown in the round but keeps the count.
    EXPECT_FALSE(SpriteManager::isVisibleSprite(SceneField::mSpriteTxtTicket));
    EXPECT_EQ(text(SceneField::mSpriteTxtTicket), "2");
}

// A cleared mission gives one ticket, shown rising "+1" in green.
TEST_F(Items, ClearedMissionAddsATicketWithPlusOne) {
    SceneField* r = enter(0, 0);
    ASSERT_NE(r, nullptr);
    const int tickets = data()->getTickets();
    r->testFinishMission(true);
    for (int i = 0; i < 400 && !game->round()->mPop.missionResultOpen; ++i) game->step();
    ASSERT_TRUE(game->round()->mPop.missionResultOpen);
    EXPECT_EQ(data()->getTickets(), tickets + 1);
    EXPECT_TRUE(r->isVisibleUseTicket());
    EXPECT_EQ(text(SceneField::mSpriteTxtUseTicket), "+1");
    EXPECT_EQ(SpriteManager::getSpriteColor(SceneField::mSpriteTxtUseTicket) & 0xffffff, 0x00ff00u);
    EXPECT_EQ(text(SceneField::mSpriteTxtTicket), std::to_string(tickets + 1));
    game->step(150);
    EXPECT_FALSE(r->isVisibleUseTicket());  // a gain hides itself
}

// The experience bar is clipped to the rate and its star rides at 1 + 80 x rate.
TEST_F(Items, ExperienceGaugeShowsTheRate) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    data()->addExp(data()->getMaxExpOnLevel() / 2);
    r->setExpGauge(false);
    game->step();
    const float rate = game->round()->mResult.hudExpRate;
    ASSERT_GT(rate, 0.2f);
    ASSERT_NE(SceneField::mSpritePlayerGaugeExp, nullptr);
    EXPECT_NEAR(SceneField::mSpritePlayerGaugeExp->getClipRect().size.width,
                rate * SceneField::mSpritePlayerGaugeExp->getContentSize().width, 0.5f);
    EXPECT_FLOAT_EQ(SceneField::mSpritePlayerGaugeExpStar->getPositionX(), 1.f + 80.f * rate);
    EXPECT_FALSE(SceneField::mSpriteEventOnTitleBG->isVisible());
    EXPECT_EQ(SceneField::mSpriteMissionInfoBG, nullptr);  // missions only
}

// Without a downloaded photo the panel shows the golfer in use; asked again, the photo stays while
// that golfer is still the one in use and is made anew for another golfer.
TEST_F(Items, PlayerPhotoFollowsTheGolferInUse) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    GF_PROFILE_* me = GameData::mGFProfileList[0];
    ASSERT_NE(me, nullptr);
    eng::Node* panel = SceneField::mSpriteUserBG;
    ASSERT_NE(SceneField::mSpriteUserPhoto, nullptr);
    EXPECT_EQ(me->portrait, data()->getUseGolferID());
    const eng::Node* photo = SceneField::mSpriteUserPhoto;
    const size_t children = panel->getChildren().size();
    r->createUIUserPhoto(panel);
    EXPECT_EQ(SceneField::mSpriteUserPhoto, photo);
    ASSERT_TRUE(data()->buyGolfer(3));
    data()->setUseGolferID(3);
    r->createUIUserPhoto(panel);
    EXPECT_EQ(me->portrait, 3);
    ASSERT_NE(SceneField::mSpriteUserPhoto, nullptr);
    EXPECT_EQ(SceneField::mSpriteUserPhoto->getParent(), panel);
    EXPECT_EQ(panel->getChildren().size(), children);  // the old one went
}

// The test buttons exist only in debug mode 2; "Next Hole" books the par and plays the next hole.
TEST_F(Items, TestButtonsOnlyInDebugModeTwo) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    for (eng::Node* b : {SceneField::mSpriteTestRetryHole, SceneField::mSpriteTestNextHole,
                         SceneField::mSpriteTestFinishHole, SceneField::mSpriteTestFinishField,
                         SceneField::mSpriteTestMissionOK})
        EXPECT_EQ(b, nullptr);

    SceneBase::DEBUG_MODE = 2;
    r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(SceneField::mSpriteTestNextHole, nullptr);
    EXPECT_NE(SceneField::mSpriteTestFinishField, nullptr);
    EXPECT_EQ(SceneField::mSpriteTestMissionOK, nullptr);  // missions only
    const int par = r->getHoleResult()->getPar();
    tap(SceneField::mSpriteTestNextHole);
    EXPECT_EQ(SceneField::mFieldResult->getIndexHole(), 1);
    EXPECT_EQ(SceneField::mFieldResult->getHoleResult(0)->getShots(), par);
    ASSERT_TRUE(stepUntil(r, SceneField::STATE_AIM, 600));
    game->step(61);
    if (r->isOpenEventPopup()) r->closeEventPopup();  // a bet offered on the tee is declined
    // "Finish Hole" adds the shot being aimed and closes the hole at once (one shot is under
    // par: the wheel comes before the result).
    tap(SceneField::mSpriteTestFinishHole);
    EXPECT_EQ(r->getHoleResult()->getShots(), 1);
    EXPECT_TRUE(r->isOpenHoleResult() || r->isOpenRoulette());
}
