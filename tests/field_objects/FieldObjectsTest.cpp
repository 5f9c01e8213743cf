// Field objects and field coins on the real round, headless with the generated assets: a
// mission's object set, contacts through the round's world, hit points, knock-outs, chests and
// their mailed rewards with the popup, object removal and the coins of coin time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/Item.h"
#include "data/MailData.h"
#include "data/MissionData.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Node.h"
#include "field/Box2DManager.h"
#include "field/Field.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "field/objects/FieldObject.h"
#include "field/objects/FieldObject_jelly.h"
#include "front/PopupManager.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/JSprite.h"
#include "sprite/SkeletonSprite.h"
#include "sprite/SpriteManager.h"
#include "support/RoundTest.h"

namespace {

class Objects : public RoundTest {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        ASSERT_TRUE(eng::FileUtils::getInstance()->isFileExist("b2dshape/shapes_object.plist"));
        GameUtil::setRandomSeed(7);
    }
    static FieldObject* add(SceneField* r, int kind, float x, bool chest = false) {
        FieldObject* o =
            FieldObject::createFieldObject(kind, SceneField::mLayerField, SceneField::mWorld, x, true, chest);
        return r->addFieldObject(o) ? o : nullptr;
    }
    static std::vector<FieldObject*> objects() {
        std::vector<FieldObject*> out;
        for (FieldObject* o : SceneField::mFieldObjects)
            if (o != nullptr) out.push_back(o);
        return out;
    }
    // A ball body of the given speed for the object's own contact test (not in the world).
    b2Body* probeBall(float vx, float vy, float w) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(-100.f, 100.f);
        b2Body* b = SceneField::mWorld->CreateBody(&def);
        b->SetLinearVelocity(b2Vec2(vx, vy));
        b->SetAngularVelocity(w);
        probes.push_back(b);
        return b;
    }
    void dropProbes() {
        for (b2Body* b : probes) SceneField::mWorld->DestroyBody(b);
        probes.clear();
    }
    // The round's own ball, dynamic, put at (x, y) pixels with a velocity in metres per second.
    static b2Body* throwBall(float x, float y, float vx, float vy) {
        b2Body* ball = SceneField::mCurPlayer->ballBody;
        ball->SetType(b2_dynamicBody);
        ball->SetEnabled(true);
        ball->SetTransform(b2Vec2(Box2DManager::toMetre(x), Box2DManager::toMetre(y)), 0.f);
        ball->SetLinearVelocity(b2Vec2(vx, vy));
        ball->SetAwake(true);
        return ball;
    }
    static int mailsOfKind(GameData* data, int type) {
        int n = 0;
        for (int i = 0; i < data->getSizeMailBox(); ++i)
            if (MailData* m = data->getMail(i); m != nullptr && m->type == type) ++n;
        return n;
    }

    std::vector<b2Body*> probes;
};

}  // namespace

// A mission places its object set along the hole before the green; a course round places none.
TEST_F(Objects, MissionPlacesItsObjectSetAndCourseRoundsHaveNone) {
    ASSERT_NE(enter(0, -1), nullptr);
    EXPECT_TRUE(objects().empty());

    // Mission 5: hit a rice ball (kind 0, the target) among rice balls and jellies.
    SceneField* r = enter(0, 5);
    ASSERT_NE(r, nullptr);
    const std::vector<FieldObject*> placed = objects();
    ASSERT_FALSE(placed.empty());
    int targets = 0;
    for (FieldObject* o : placed) {
        EXPECT_TRUE(o->kind == FieldObject::KIND_GIMBAB || o->kind == FieldObject::KIND_JELLY) << o->kind;
        EXPECT_LT(o->getX(), SceneField::mHoleInfo.greenStartX - 150.f + Field::HAZARD_SPAN);
        ASSERT_NE(o->body, nullptr);
        EXPECT_TRUE(o->isValidOject());
        EXPECT_EQ(o->body->GetWorld(), SceneField::mWorld);
        EXPECT_EQ(o->marker != nullptr, o->kind == FieldObject::KIND_GIMBAB);
        if (o->kind == FieldObject::KIND_GIMBAB) ++targets;
    }
    EXPECT_GE(targets, 1);  // the mission asks for one at least

    // Mission 18 (type 15): the boss stands at the cup with a chest until the mission has a star.
    r = enter(0, 18);
    ASSERT_NE(r, nullptr);
    FieldObject* boss = SceneField::mFieldObjects[0];
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->kind, MissionData::getFieldObject(0, 18));
    EXPECT_FLOAT_EQ(boss->getX(), SceneField::mHoleInfo.cupX);
    EXPECT_TRUE(boss->hasChest);
    EXPECT_TRUE(boss->isBoss());
}

TEST_F(Objects, FactoryRefusesUnknownKindsAndTheRoundHoldsTwenty) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(
        FieldObject::createFieldObject(-1, SceneField::mLayerField, SceneField::mWorld, 500.f, false, false),
        nullptr);
    EXPECT_EQ(
        FieldObject::createFieldObject(13, SceneField::mLayerField, SceneField::mWorld, 500.f, false, false),
        nullptr);
    for (int i = 0; i < SceneField::CNT_FIELD_OBJECT; ++i)
        ASSERT_NE(add(r, FieldObject::KIND_ARROW, 400.f + 50.f * i), nullptr);
    EXPECT_EQ(add(r, FieldObject::KIND_ARROW, 2000.f), nullptr);  // the 21st is dropped, not leaked
    EXPECT_EQ(r->getCntFieldObject(), SceneField::CNT_FIELD_OBJECT);
    EXPECT_EQ(FieldObject::getItemRWDIndex(1, 0), 1);
    EXPECT_EQ(FieldObject::getItemRWDIndex(6, 3), 5);
    EXPECT_EQ(FieldObject::getItemRWDIndex(7, 1), 7);
    EXPECT_EQ(FieldObject::getItemRWDIndex(8, 2), 13);
    EXPECT_EQ(FieldObject::getItemRWDIndex(5, 0), -1);
}

// Damage is |vx| + |vy| + |w / 10| of the ball; a figure hit once lets the ball through for 5 s,
// and its knock-out fades, clears, and still counts for the mission check; the next hole's build
// deletes it without touching its released bodies again.
TEST_F(Objects, FigureDamageHitWindowKnockOutAndClear) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    FieldObject* fig = add(r, FieldObject::KIND_FOOTBALL, 900.f);
    ASSERT_NE(fig, nullptr);
    ASSERT_EQ(fig->hp, 220);
    ASSERT_NE(fig->hpGaugeBar, nullptr);

    EXPECT_TRUE(fig->contact(probeBall(12.f, -7.f, 30.f), fig->body, true));
    EXPECT_EQ(fig->hp, 198);  // 22 damage
    EXPECT_EQ(fig->hitCount, 1);
    EXPECT_TRUE(fig->isState(FieldObject::STATE_HIT));
    EXPECT_FLOAT_EQ(fig->hpGaugeBar->getScaleX(), 0.9f);
    game->step();
    EXPECT_EQ(fig->body->GetFixtureList()->GetFilterData().maskBits, FieldObject::MASK_NONE);
    EXPECT_FALSE(fig->contact(probeBall(50.f, 0.f, 0.f), fig->body, true));  // within the 5 s
    EXPECT_EQ(fig->hp, 198);
    EXPECT_TRUE(r->chkObjectHit(FieldObject::KIND_FOOTBALL, 1));
    EXPECT_FALSE(r->chkObjectKO(FieldObject::KIND_FOOTBALL, 1));

    game->step(310);
    ASSERT_TRUE(fig->isState(FieldObject::STATE_IDLE));
    EXPECT_EQ(fig->body->GetFixtureList()->GetFilterData().maskBits, FieldObject::MASK_BALL);
    // Exactly the hit points left: knocked out.
    EXPECT_TRUE(fig->contact(probeBall(198.f, 0.f, 0.f), fig->body, true));
    EXPECT_EQ(fig->hp, 0);
    EXPECT_TRUE(fig->isState(FieldObject::STATE_KO));
    EXPECT_TRUE(r->chkObjectKO(FieldObject::KIND_FOOTBALL, 1));
    dropProbes();

    game->step(60 * 4);
    EXPECT_EQ(fig->node, nullptr);  // faded, deactivated and cleared
    EXPECT_EQ(fig->body, nullptr);
    EXPECT_EQ(SceneField::mFieldObjects[0], fig);  // still counted
    EXPECT_TRUE(r->chkObjectKO(FieldObject::KIND_FOOTBALL, 1));
    EXPECT_TRUE(r->chkObjectKO(-1, 1));
    EXPECT_FALSE(r->chkObjectKO(FieldObject::KIND_FOOTBALL, 2));
    fig->clearObject();  // a second clear finds nothing left to release

    r->createFieldGround(false);  // the next build deletes the cleared object
    EXPECT_EQ(r->getCntFieldObject(), 0);
}

// What a light hit does to each kind; the rice ball hops while idle and, knocked out, falls
// through the ground and clears.
TEST_F(Objects, ContactReactionsByKindAndTheRiceBallsFall) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    struct Case {
        int kind;
        bool reacts;
        int state;
    };
    const Case cases[] = {{FieldObject::KIND_GIMBAB, true, FieldObject::STATE_HIT},
                          {FieldObject::KIND_OCTOPUS, true, FieldObject::STATE_HIT},
                          {FieldObject::KIND_ARROW, false, FieldObject::STATE_IDLE},
                          {FieldObject::KIND_SAMURAI, true, FieldObject::STATE_HIT},
                          {FieldObject::KIND_POLAR, true, FieldObject::STATE_HIT},
                          {FieldObject::KIND_BOSS0 + 3, true, FieldObject::STATE_HIT}};
    float x = 500.f;
    for (const Case& c : cases) {
        FieldObject* o = add(r, c.kind, x += 250.f);
        ASSERT_NE(o, nullptr) << c.kind;
        const int hp = o->hp;
        EXPECT_EQ(o->contact(probeBall(5.f, 0.f, 0.f), o->body, true), c.reacts) << c.kind;
        EXPECT_EQ(o->state, c.state) << c.kind;
        EXPECT_EQ(o->hp, c.reacts ? hp - 5 : hp) << c.kind;
    }
    dropProbes();

    FieldObject* rice = add(r, FieldObject::KIND_GIMBAB, 2400.f);
    ASSERT_NE(rice, nullptr);
    const float x0 = rice->node->getPositionX();
    game->step(45);
    EXPECT_GT(rice->node->getPositionX(), x0 + 30.f);  // hopping to the right, body in tow
    EXPECT_NEAR(Box2DManager::toPixel(rice->body->GetPosition().x), rice->node->getPositionX(), 1.f);
    EXPECT_TRUE(rice->contact(probeBall(80.f, 30.f, 0.f), rice->body, true));
    EXPECT_TRUE(rice->isState(FieldObject::STATE_KO));
    dropProbes();
    for (int i = 0; i < 60 * 6 && rice->node != nullptr; ++i) game->step();
    EXPECT_EQ(rice->node, nullptr);  // fell below the ground and cleared
    EXPECT_EQ(rice->body, nullptr);
}

// No hit asked: a hit object fails the condition with reason 1.
TEST_F(Objects, NoHitConditionFailsWithReasonOne) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    FieldObject* oct = add(r, FieldObject::KIND_OCTOPUS, 900.f);
    ASSERT_NE(oct, nullptr);
    SceneField::mMissionFailRsnIndex = 0;
    EXPECT_TRUE(r->chkObjectHit(-1, 0));
    EXPECT_TRUE(oct->contact(probeBall(5.f, 0.f, 0.f), oct->body, true));
    EXPECT_FALSE(r->chkObjectHit(-1, 0));
    EXPECT_EQ(SceneField::mMissionFailRsnIndex, 1);
    EXPECT_TRUE(r->chkObjectHit(FieldObject::KIND_JELLY, 0));  // another kind was not hit
    dropProbes();
}

// The round's own ball dropped on a jelly: the contact goes through the world, the jelly holds
// the ball still, then throws it on and lets it fly as a normal ball.
TEST_F(Objects, JellyCatchesTheBallAndThrowsItOn) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    auto* jelly = static_cast<FieldObject_jelly*>(add(r, FieldObject::KIND_JELLY, 700.f));
    ASSERT_NE(jelly, nullptr);
    b2Body* ball = throwBall(700.f, jelly->getY() + 120.f, 0.f, -5.f);
    int frames = 0;
    for (; frames < 120 && jelly->hitCount == 0; ++frames) game->step();
    ASSERT_EQ(jelly->hitCount, 1);
    EXPECT_EQ(jelly->hp, 999);
    game->step();
    EXPECT_FALSE(ball->IsEnabled());
    EXPECT_EQ(jelly->getCaughtBall(), ball);
    EXPECT_NEAR(ball->GetPosition().x, Box2DManager::toMetre(700.f), 1e-3f);

    int held = 0;
    while (held < 400 && !ball->IsEnabled()) {
        game->step();
        ++held;
    }
    ASSERT_TRUE(ball->IsEnabled());
    EXPECT_GE(held, 110);  // about 2 s of bouncing in place after the first second
    const b2Vec2 v = ball->GetLinearVelocity();
    EXPECT_GE(std::fabs(v.x), 9.f);
    EXPECT_LE(std::fabs(v.x), 19.5f);
    EXPECT_GE(v.y, 9.f);
    game->step(70);
    EXPECT_TRUE(jelly->isState(FieldObject::STATE_IDLE));
    EXPECT_EQ(jelly->getCaughtBall(), nullptr);
}

// A boss at full hit points hit down to 70 % shows its chest and throws it; another hit that
// crosses nothing drops no second one. The landed chest opens into a boss reward, which the hole's
// end mails (kind 9) with the popup holding the follow-up checks until OK or the back key.
TEST_F(Objects, BossChestRewardIsMailedAtHoleEndBehindThePopup) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    FieldObject* boss = add(r, FieldObject::KIND_BOSS0, 1200.f, true);
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->hp, 150);
    EXPECT_TRUE(boss->contact(probeBall(45.f, 0.f, 0.f), boss->body, true));
    EXPECT_EQ(boss->hp, 105);
    dropProbes();
    game->step();
    EXPECT_GE(boss->chestTimer, 0.0);  // thrown
    for (int i = 0; i < 60 * 15 && boss->rewardCount == 0; ++i) game->step();
    ASSERT_EQ(boss->rewardCount, 1);
    const FIELD_OBJ_RWD_ reward = boss->rewards[0];
    EXPECT_TRUE((reward.kind == 0 && reward.count == 1) || (reward.kind == 1 && reward.count == 200) ||
                (reward.kind == 2 && reward.count == 2))
        << int(reward.kind) << " x" << int(reward.count);
    for (int i = 0; i < 60 * 6 && boss->chestTimer >= 0.0; ++i) game->step();
    ASSERT_LT(boss->chestTimer, 0.0);  // opened and gone: ready for the next one
    for (int i = 0; i < 60 * 4 && !boss->isState(FieldObject::STATE_IDLE); ++i) game->step();
    ASSERT_TRUE(boss->isState(FieldObject::STATE_IDLE));
    EXPECT_TRUE(boss->contact(probeBall(1.f, 0.f, 0.f), boss->body, true));
    EXPECT_EQ(boss->hp, 104);
    dropProbes();
    game->step(30);
    EXPECT_LT(boss->chestTimer, 0.0);  // no second chest

    // A second object's reward record (a small fixture) to show the popup twice.
    FieldObject* fig = add(r, FieldObject::KIND_VAMP, 600.f);
    ASSERT_NE(fig, nullptr);
    fig->rewards[0].kind = fig->rewards[0].kindCopy = 1;
    fig->rewards[0].count = 10;
    fig->rewardCount = 1;

    GameData* data = SceneBase::sGameData;
    const int before = mailsOfKind(data, SceneField::KO_ITEM_MAIL);
    r->openHoleResult(true);
    EXPECT_EQ(SceneField::mKOItemIndex, 2);
    r->setObjKOItems();  // taken once only
    EXPECT_EQ(SceneField::mKOItemIndex, 2);
    for (int i = 0; i < 600 && !r->isOpenObjKOItemPop(); ++i) game->step();
    ASSERT_TRUE(r->isOpenObjKOItemPop());
    EXPECT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteKOItemPop));
    EXPECT_EQ(mailsOfKind(data, SceneField::KO_ITEM_MAIL), before + 1);
    game->step(120);
    EXPECT_TRUE(r->isOpenObjKOItemPop());  // the checks wait
    EXPECT_NE(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
    // OK closes it; the next check shows the second record at once.
    tap(SceneField::mSpriteKOItemOkBtn);
    ASSERT_TRUE(r->isOpenObjKOItemPop());  // the second record
    EXPECT_EQ(mailsOfKind(data, SceneField::KO_ITEM_MAIL), before + 2);
    game->pressBack();
    game->step();
    EXPECT_FALSE(r->isOpenObjKOItemPop());
    for (int i = 0; i < 300 && SceneField::sHoleFinishChk != SceneField::FINISH_CHK_DONE; ++i) {
        if (PopupManager::isOpenAnyPopup()) game->pressBack();  // the rewards' get-item popup
        game->step();
    }
    EXPECT_EQ(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
    EXPECT_EQ(mailsOfKind(data, SceneField::KO_ITEM_MAIL), before + 2);
    EXPECT_FALSE(r->openObjKOItemPop());
}

// In the boss mission the user's ball knocking the boss out (through the round's contact) raises
// the mission's flag; a hit that leaves it standing does not.
TEST_F(Objects, BossKnockedOutByTheBallRaisesTheMissionFlag) {
    SceneField* r = enter(0, 18);
    ASSERT_NE(r, nullptr);
    FieldObject* boss = SceneField::mFieldObjects[0];
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(boss->isBoss());
    EXPECT_FALSE(SceneField::mIsMissionFlag);
    b2Body* ball = SceneField::mCurPlayer->ballBody;
    ball->SetLinearVelocity(b2Vec2(30.f, -10.f));
    r->BeginContactObject(ball->GetFixtureList(), boss->body->GetFixtureList(), false);
    EXPECT_EQ(boss->hp, boss->info().maxHP - 40);
    EXPECT_FALSE(SceneField::mIsMissionFlag);
    game->step(60 * 4);  // back to idle
    ASSERT_TRUE(boss->isState(FieldObject::STATE_IDLE));
    ball->SetLinearVelocity(b2Vec2(float(boss->hp), 0.f));
    r->BeginContactObject(ball->GetFixtureList(), boss->body->GetFixtureList(), false);
    EXPECT_TRUE(boss->isState(FieldObject::STATE_KO));
    EXPECT_TRUE(SceneField::mIsBossKO);
    EXPECT_TRUE(SceneField::mIsMissionFlag);
    EXPECT_TRUE(r->chkObjectKO(boss->kind, 1));
}

// The hole ends with the boss's chest still in the air (the knock-out hit, then the mission is
// cleared before the chest could land): the round stands still behind the mission's result, so the
// chest opens where it is and its reward is mailed behind the popup all the same.
TEST_F(Objects, ChestStillInTheAirWhenTheMissionIsClearedGivesItsReward) {
    SceneField* r = enter(0, 18);
    ASSERT_NE(r, nullptr);
    FieldObject* boss = SceneField::mFieldObjects[0];
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(boss->hasChest);
    GameData* data = SceneBase::sGameData;
    const int before = mailsOfKind(data, SceneField::KO_ITEM_MAIL);
    b2Body* ball = SceneField::mCurPlayer->ballBody;
    ball->SetLinearVelocity(b2Vec2(float(boss->hp), 0.f));
    r->BeginContactObject(ball->GetFixtureList(), boss->body->GetFixtureList(), false);
    ASSERT_TRUE(boss->isKO());
    game->step(5);
    ASSERT_GE(boss->chestTimer, 0.0);  // thrown, not yet down
    ASSERT_FALSE(boss->chestLanded);
    r->testFinishMission(true);
    bool popup = false;
    for (int i = 0; i < 60 * 20 && !popup; ++i) {
        // The level-up popup of the mission's experience comes first.
        if (r->mPop.lvUpOpen || PopupManager::isOpenAnyPopup()) game->pressBack();
        game->step();
        popup = r->isOpenObjKOItemPop();
    }
    EXPECT_TRUE(popup);
    EXPECT_EQ(mailsOfKind(data, SceneField::KO_ITEM_MAIL), before + 1);
}

// The balloon popped by the ball: the rope is cut, the chest falls and, on the ground, opens into
// an ordinary reward; the object then clears itself (its joints and three bodies released once).
TEST_F(Objects, PoppedBalloonDropsItsChestWhichOpensAndClears) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    FieldObject* balloon = add(r, FieldObject::KIND_TREASURE_BOX, 1500.f);
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->hasChest);
    ASSERT_NE(balloon->chestBody, nullptr);
    game->step(30);
    EXPECT_TRUE(balloon->isState(FieldObject::STATE_IDLE));
    EXPECT_TRUE(balloon->contact(probeBall(160.f, 0.f, 0.f), balloon->body, true));
    EXPECT_TRUE(balloon->isState(FieldObject::STATE_KO));
    dropProbes();
    for (int i = 0; i < 60 * 10 && !balloon->isState(FieldObject::STATE_CHEST); ++i) game->step();
    ASSERT_TRUE(balloon->isState(FieldObject::STATE_CHEST));  // the chest reached the ground
    for (int i = 0; i < 60 * 10 && balloon->chestBody != nullptr; ++i) game->step();
    EXPECT_EQ(balloon->chestBody, nullptr);
    EXPECT_FALSE(balloon->isValidOject());
    ASSERT_EQ(balloon->rewardCount, 1);
    const FIELD_OBJ_RWD_ rw = balloon->rewards[0];
    EXPECT_TRUE((rw.kind == 0 && rw.count == 1) || (rw.kind == 1 && (rw.count == 10 || rw.count == 50)) ||
                (rw.kind == 2 && rw.count == 1));
    EXPECT_TRUE(r->chkObjectKO(FieldObject::KIND_TREASURE_BOX, 1));
    r->createFieldGround(false);
    EXPECT_EQ(r->getCntFieldObject(), 0);
}

// Object removal (its HUD button) knocks out every object standing, spends one item, and works
// once per slot;
// the knocked-out objects clear without a second release at the next build.
TEST_F(Objects, ObjectRemovalKnocksOutEveryObjectOnce) {
    SceneField* r = enter(0, 5);
    ASSERT_NE(r, nullptr);
    add(r, FieldObject::KIND_TREASURE_BOX, 1500.f);
    add(r, FieldObject::KIND_BOSS0 + 2, 1800.f, true);
    ASSERT_GE(r->getCntFieldObject(), 3);
    GameData* data = SceneBase::sGameData;
    data->setItem(Item::KIND_CONSUMABLE, SceneField::ITEM_NO_FIELD_OBJ, 2);
    // The equipment list's instant item 2, tapped while aiming.
    if (!SpriteManager::isVisibleSprite(SceneField::mSpriteItemTag)) tap(SceneField::mSpriteEquipListBGs[4]);
    tap(SceneField::mSpriteItemInstants[SceneField::ITEM_NO_FIELD_OBJ]);
    EXPECT_TRUE(SceneField::mIsUseNoFieldObjs[0]);
    EXPECT_EQ(data->getItem(Item::KIND_CONSUMABLE, SceneField::ITEM_NO_FIELD_OBJ)->getItemCnt(true), 1);
    for (FieldObject* o : objects()) EXPECT_GE(o->state, FieldObject::STATE_KO) << o->kind;
    EXPECT_FALSE(r->useNoFieldObj(0, true, true, true));  // once per slot
    EXPECT_EQ(data->getItem(Item::KIND_CONSUMABLE, SceneField::ITEM_NO_FIELD_OBJ)->getItemCnt(true), 1);
    EXPECT_TRUE(r->chkObjectKO(FieldObject::KIND_GIMBAB, 1));

    game->step(60 * 8);
    for (FieldObject* o : objects()) EXPECT_FALSE(o->isValidOject()) << o->kind;
    r->useNoFieldObj(-1, false, false, false);
    EXPECT_FALSE(SceneField::mIsUseNoFieldObjs[0]);
    r->createFieldGround(false);
    for (FieldObject* o : objects()) EXPECT_TRUE(o->isValidOject()) << o->kind;  // the new hole's set
}

// Coin time lays 100 coins 150 pixels apart from 550 pixels ahead of the ball; a tap during
// coin time is never queued and takes the coins under the ball's box; the flying caddie sucks in
// the coins near the ball during a flight; the end of coin time removes the rest.
TEST_F(Objects, CoinTimeLayoutTapsAndTheFlyingCaddie) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(SceneField::mSpriteCoins[0], nullptr);
    const float bx = r->getBallX(), by = r->getBallY();
    r->setVisibleCoinTime(true);
    EXPECT_FLOAT_EQ(SceneField::mSpriteCoins[0]->getPositionX(), bx + 550.f);
    EXPECT_FLOAT_EQ(SceneField::mSpriteCoins[99]->getPositionX(), bx + 400.f + 150.f * 100.f);
    EXPECT_TRUE(SceneField::mSpriteCoins[0]->isVisible());
    EXPECT_TRUE(r->chckCoinTimeOnTouch());

    // The tap hints follow the ball's box during a flight.
    r->actFlightCoins(bx, by);
    EXPECT_FALSE(SpriteManager::isVisibleSprite(SceneField::mSpriteTouchNoticeBG0));
    r->actFlightCoins(bx + 550.f + 60.f, by);
    EXPECT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteTouchNoticeBG0));

    // A tap with the ball over coin 0.
    Player* p = SceneField::mCurPlayer;
    p->ballSprite->setPosition(bx + 550.f + 60.f, by + 30.f);
    p->ballBody->SetTransform(b2Vec2(Box2DManager::toMetre(bx + 610.f), Box2DManager::toMetre(by + 30.f)),
                              0.f);
    const long long coins = r->getCoin();
    const int state = r->getRoundState();
    game->touchDown(400.f, 240.f);
    game->step();
    game->touchUp(400.f, 240.f);
    game->step();
    EXPECT_EQ(r->getCoin(), coins + 1);
    EXPECT_FALSE(SceneField::mSpriteCoinSets[0]);
    EXPECT_FALSE(SceneField::mSpriteCoins[0]->isVisible());
    EXPECT_TRUE(SceneField::mSpriteCoinSets[1]);
    EXPECT_EQ(SceneField::mCoinTimeCombo, 1);
    EXPECT_EQ(r->getRoundState(), state);  // not queued: the round saw no touch
    EXPECT_EQ(r->getHoleResult()->getCoins(), 1);

    // Caddie 3 flies with the ball and takes the coins in its wide box ahead of it.
    SceneBase::sGameData->setUseCaddieID(3);
    const float x2 = SceneField::mSpriteCoins[2]->getPositionX();
    p->ballSprite->setPosition(x2 - 150.f, by - 50.f);
    p->ballBody->SetTransform(b2Vec2(Box2DManager::toMetre(x2 - 150.f), Box2DManager::toMetre(by - 50.f)),
                              0.f);
    p->ballBody->SetLinearVelocity(b2Vec2(10.f, 0.f));
    r->actFlightCoins(x2 - 150.f, by - 50.f);
    int sucked = 0;
    for (int i = 0; i < SceneField::CNT_FIELD_COIN; ++i) sucked += SceneField::mSpriteCoinSucks[i] ? 1 : 0;
    EXPECT_EQ(sucked, 3);  // coins 1 to 3 lie in the 300 x 200 box centred on coin 2
    EXPECT_TRUE(SceneField::mSpriteCoinSucks[2]);
    EXPECT_FALSE(SceneField::mSpriteCoinSets[2]);
    EXPECT_TRUE(SceneField::mSpriteCoinSets[4]);
    for (int i = 0; i < 60; ++i) r->actSuckCoins();
    for (int i = 0; i < SceneField::CNT_FIELD_COIN; ++i) EXPECT_FALSE(SceneField::mSpriteCoinSucks[i]) << i;
    EXPECT_EQ(r->getCoin(), coins + 1 + sucked);
    EXPECT_EQ(SceneField::mCoinTimeCombo, 1 + sucked);

    r->setVisibleCoinTime(false);
    for (int i = 0; i < SceneField::CNT_FIELD_COIN; ++i) {
        EXPECT_FALSE(SceneField::mSpriteCoinSets[i]) << i;
        if (!SceneField::mSpriteCoinSucks[i]) {
            EXPECT_FALSE(SceneField::mSpriteCoins[i]->isVisible()) << i;
        }
    }
    EXPECT_FALSE(r->chckCoinTimeOnTouch());
}
