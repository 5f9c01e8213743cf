// The round's side of the field objects and the field coins: placing a mission's objects after
// each hole is built, their frames and contacts, object removal, the chests' rewards mailed at the
// hole's end with their popup, and the coins laid out in front of the ball at coin time.
#include <algorithm>
#include <cmath>

#include "core/GameUtil.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/Item.h"
#include "data/MissionData.h"
#include "data/NetworkManager.h"
#include "data/Sound.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteFrame.h"
#include "field/Box2DManager.h"
#include "field/Field.h"
#include "field/FieldTexts.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "field/objects/FieldObject.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

// Runs what a hole holds besides ball and ground: mission objects and coins. createFieldObjects
// fills mFieldObjects, the act methods step the objects, and the contact handlers turn ball hits
// into effects and boss flags, while the check methods read the objects' own hit counts and
// states. setObjKOItems moves chest rewards from the objects into a small stack, which
// openObjKOItemPop then mails and shows one at a time. Coins go from laid out to either collected
// at once or flying to the ball and collected on arrival; two flag arrays hold that state, and
// addCoin does the booking for both ways.
SceneField::KO_ITEM_ SceneField::mFieldObjectKOItems[CNT_KO_ITEM] = {};
// Set when the ball's contact leaves a boss in the KO state, and cleared again during the swing
// state.
bool SceneField::mIsBossKO = false;
JSprite* SceneField::mSpriteCoins[CNT_FIELD_COIN] = {};
// True while the coin lies on the field and can be collected. A coin is never set and sucked at
// once: collecting clears this flag before the other is raised.
bool SceneField::mSpriteCoinSets[CNT_FIELD_COIN] = {};
// True while the coin flies to the ball; it is not paid out yet, and setPosCoins leaves it alone.
bool SceneField::mSpriteCoinSucks[CNT_FIELD_COIN] = {};
// Coins earned since the last reset, which happens whenever coin time lays the coins out.
int SceneField::mCoinTimeCombo = 0;
int SceneField::mCntCoinGot = 0;
eng::Node* SceneField::mSpriteKOItemIcon = nullptr;
eng::Node* SceneField::mSpriteTxtKOItemCnt = nullptr;

namespace {

constexpr float kCoinW = 40.f, kCoinH = 56.f;
constexpr float kBallBox = 100.f;
constexpr float kWideW = 300.f, kWideH = 200.f;
constexpr float kSuckSpeed = 2000.f;  // pixels per second
constexpr int kCaddieFlying = 3;
constexpr uint32_t kBlack = 0xff000000;

// The middle picture comes twice so that the looped frames swing 0, 1, 2, 1 and back to 0 without
// a jump.
const char* const kCoinFrames[4] = {"coin0.png", "coin1.png", "coin2.png", "coin1.png"};

// Two boxes centred on their points overlap.
bool overlaps(float ax, float ay, float aw, float ah, float bx, float by, float bw, float bh) {
    // Compares doubled distances with summed sizes, which saves halving them. For the ball box of
    // 100 against a coin of 40 by 56, the centres must be less than 70 apart across and 78 up or
    // down; boxes that only touch don't count.
    return std::fabs(ax - bx) * 2.f < aw + bw && std::fabs(ay - by) * 2.f < ah + bh;
}

// Prefers the player's own data and falls back to the scene's shared data; -1 means that neither
// exists.
int usedCaddieOf(const Player* p) {
    const GameData* data = p != nullptr && p->gameData != nullptr ? p->gameData : SceneBase::sGameData;
    return data != nullptr ? data->getUseCaddieID() : -1;
}

}  // namespace

// ---------------------------------------------------------------- the objects of a hole

bool SceneField::addFieldObject(FieldObject* object) {
    // Takes ownership in every case. When no slot is free the object is cleared and deleted here,
    // so after a false result the caller's pointer must not be used.
    if (object == nullptr) return false;
    for (FieldObject*& slot : mFieldObjects) {
        if (slot == nullptr) {
            slot = object;
            return true;
        }
    }
    object->clearObject();
    delete object;
    return false;
}

int SceneField::getCntFieldObject() const {
    int n = 0;
    for (const FieldObject* o : mFieldObjects) n += o != nullptr ? 1 : 0;
    return n;
}

// Starts by removing the previous hole's objects, so it can be called for each new hole. The coins
// are made before the mission check because rounds without a mission use them too.
void SceneField::createFieldObjects() {
    clearFieldObjects();
    if (mSpriteCoins[0] == nullptr) createCoins();
    if (mFieldGubun != 1 || mMissionID < 0 || mMISSION_DATA == nullptr || mWorld == nullptr) return;
    Box2DManager::m_world = mWorld;
    auto place = [this](int kind, float x, bool marker, bool chest) {
        return addFieldObject(FieldObject::createFieldObject(kind, mLayerField, mWorld, x, marker, chest));
    };
    const int type = mMissionType;
    // These types get exactly two objects and ignore objectSet. On a hole 5000 long, the second
    // one lands between about 4100 and 4200.
    if (type == 1 || type == 2) {
        // Both measured from the ends of the hole as a distance mission lays it out.
        const float xs[2] = {mHoleInfo.teeX - GameUtil::getRandom(500.f, 600.f),
                             mHoleInfo.holeLength - GameUtil::getRandom(800.f, 900.f)};
        for (float x : xs)
            place(GameUtil::getRandomInt(0, 2) == 0 ? FieldObject::KIND_GIMBAB : FieldObject::KIND_JELLY, x,
                  false, false);
        return;
    }
    const int target = MissionData::getFieldObject(mFieldID, mMissionID);
    // At least one target is wanted, even when param is zero or negative.
    const int need = std::max(1, static_cast<int>(mMISSION_DATA->param));
    int targets = 0;
    // The target stands at the cup here. It is created as a chest only while the mission has no
    // star, or when there is no data to ask.
    if (type == 15 && FieldObject::isFieldObject(target)) {
        GameData* data = getGameData();
        const bool chest = data == nullptr || data->getMissionStar(mFieldID, mMissionID) <= 0;
        if (place(target, mHoleInfo.cupX, true, chest)) ++targets;
    }
    if (mMISSION_DATA->objectSet == 0) return;
    const float end = mHoleInfo.greenStartX - 150.f;
    // objectSet is a bit mask by kind: a value of 5 has bits 0 and 2 set and asks for kinds 0 and
    // 2. Target kinds are counted on the way, but only if addFieldObject kept the object.
    for (int k = 0; k <= FieldObject::KIND_POLAR; ++k) {
        if (((mMISSION_DATA->objectSet >> k) & 1) == 0) continue;
        if (k == FieldObject::KIND_GIMBAB || k == FieldObject::KIND_JELLY) {
            const float step = k == FieldObject::KIND_GIMBAB ? 2000.f : 1700.f;
            // With end at 7850, steps of 2000 give 2000, 4000 and 6000, and steps of 1700 give
            // 1700, 3400, 5100 and 6800. The loop advances x and not at, so an object moved off a
            // hazard doesn't shift those after it.
            for (float x = step; x < end; x += step) {
                float at = x;
                // x is below end here, so at can only reach end if the call moved it; such an
                // object would stand too near the green, and the row stops.
                if (Field::isHazardOROBPos(at) && at >= end) break;
                if (place(k, at, k == target, false) && k == target) ++targets;
            }
        } else if (k == FieldObject::KIND_OCTOPUS) {
            // One per hazard, bounded by both the hole's count and the size of the position table;
            // positions at or below FREE_POS are skipped.
            for (int j = 0; j < mHoleInfo.hazardCount && j < Field::CNT_POS; ++j) {
                const float at = Field::getHazardPos(j, true);
                if (at <= Field::FREE_POS) continue;
                if (place(k, at, target == k, false) && target == k) ++targets;
            }
        } else if (k == FieldObject::KIND_TREASURE_BOX) {
            // As a mere extra, one chest stands halfway to the cup. As the target it is left to
            // the filling step below.
            if (target != k) place(k, mHoleInfo.cupX / 2.f, false, true);
        } else if (k >= FieldObject::KIND_VAMP && k != target) {
            float at = mHoleInfo.cupX / 2.f;
            // Called only for its effect on at, which it may move off a hazard; the result isn't
            // needed.
            Field::isHazardOROBPos(at);
            place(k, at, false, false);
        }
        // Fills up to the wanted number with evenly spread targets. With end 6000, 3 wanted and 1
        // placed, 2 are missing and go to 2000 and 4000. The missing count is fixed before the
        // loop because targets grows inside it. This is reached only for a kind whose bit is set.
        if (k == target && targets < need) {
            const int missing = need - targets;
            for (int i = 1; i <= missing; ++i) {
                float at = end * static_cast<float>(i) / static_cast<float>(missing + 1);
                if (k != FieldObject::KIND_TREASURE_BOX) Field::isHazardOROBPos(at);
                if (place(k, at, true, k == FieldObject::KIND_TREASURE_BOX)) ++targets;
            }
        }
    }
}

void SceneField::clearFieldObjects() {
    for (FieldObject*& o : mFieldObjects) {
        if (o == nullptr) continue;
        // clearObject has to come before the delete, and the slot is emptied so that later loops
        // and addFieldObject see it as free.
        o->clearObject();
        delete o;
        o = nullptr;
    }
}

void SceneField::actFieldObjects() {
    // The boss flag belongs to one shot.
    if (mCurState->mState == STATE_SWING) mIsBossKO = false;
    for (FieldObject* o : mFieldObjects)
        if (o != nullptr) o->actObject();
}

void SceneField::actB2DFieldObjects() {
    for (FieldObject* o : mFieldObjects)
        if (o != nullptr) o->actB2Object();
}

// ---------------------------------------------------------------- contacts

void SceneField::BeginContactObject(b2Fixture* ball, b2Fixture* other, bool quiet) {
    if (ball == nullptr || other == nullptr) return;
    // Only fixtures of the moving category belong to objects handled here; everything else is
    // ignored without a bounce.
    if (other->GetFilterData().categoryBits != FieldObject::CATEGORY_MOVING) return;
    FieldObject* o = FieldObject::getObjectOfBody(other->GetBody());
    if (o == nullptr) return;
    // Quiet contacts still reach the object, but with its last argument false, and they skip the
    // ground bounce below. The bounce doesn't depend on whether contact accepted the hit.
    if (o->contact(ball->GetBody(), other->GetBody(), !quiet)) {
        const b2Vec2 at = ball->GetBody()->GetPosition();
        // Physics positions are in world units, while the effect is placed in pixels.
        effectHitFieldObject(Box2DManager::toPixel(at.x), Box2DManager::toPixel(at.y));
        if (o->isBoss() && o->isState(FieldObject::STATE_KO)) {
            // This flag is dropped at the next swing, whereas mIsMissionFlag isn't touched there
            // and so outlasts the shot.
            mIsBossKO = true;
            // A boss mission's flag: its boss went down during the hole.
            if (mMissionType == MISSION_BOSS && mMissionState == 1) mIsMissionFlag = true;
        }
    }
    if (!quiet) setBoundGround();
}

void SceneField::BeginContactObjectGround(b2Fixture* object, b2Fixture* ground) {
    if (object == nullptr || ground == nullptr) return;
    // The two fixtures may come in either order. They are swapped when the first isn't the moving
    // one, and the second test then drops pairs in which neither is.
    if (object->GetFilterData().categoryBits != FieldObject::CATEGORY_MOVING) std::swap(object, ground);
    if (object->GetFilterData().categoryBits != FieldObject::CATEGORY_MOVING) return;
    if (FieldObject* o = FieldObject::getObjectOfBody(object->GetBody()))
        o->contactGround(object->GetBody(), ground->GetBody());
}

void SceneField::effectHitFieldObject(float x, float y) {
    if (mLayerField == nullptr) return;
    // One particle system is kept under its tag and restarted for each hit, so a new hit cuts off
    // the burst of the one before.
    eng::ParticleSystem* p = SpriteManager::getParticle(mLayerField, TAG_PARTICLE_HIT_OBJ);
    if (p == nullptr) {
        p = eng::ParticleSystem::create("particle/hit_obj_star.plist");
        if (p == nullptr) return;
        p->setTag(TAG_PARTICLE_HIT_OBJ);
        mLayerField->addChild(p, getZOrderBallSprite() + 4);
    }
    p->setPosition(x, y);
    p->resetSystem();
}

// ---------------------------------------------------------------- mission checks

bool SceneField::chkObjectHit(int kind, int n) {
    // Adds up hits over all objects of the kind, or over every kind when kind is negative. With n
    // of 1 or more, at least n hits are needed; below 1 the test turns round and any hit fails it,
    // leaving reason 1 for the result. Hit counts of 2 and 1 pass for n = 3 and fail for n = 0.
    int hits = 0;
    for (const FieldObject* o : mFieldObjects)
        if (o != nullptr && (kind < 0 || o->kind == kind)) hits += o->hitCount;
    if (n >= 1) return hits >= n;
    if (hits > 0) mMissionFailRsnIndex = 1;
    return hits == 0;
}

bool SceneField::chkObjectKO(int kind, int n) {
    int down = 0;
    // Relies on the order of the states: everything from STATE_KO upwards counts as down.
    for (const FieldObject* o : mFieldObjects)
        if (o != nullptr && (kind < 0 || o->kind == kind) && o->state >= FieldObject::STATE_KO) ++down;
    return down >= n;
}

// ---------------------------------------------------------------- object removal

bool SceneField::useNoFieldObj(int slot, bool use, bool updateUi, bool consume) {
    // Switching off clears one slot, or all of them when slot is negative, and reports success
    // either way. Objects already removed are not brought back.
    if (!use) {
        for (int i = 0; i < CNT_NO_FIELD_OBJ; ++i)
            if (slot < 0 || slot == i) mIsUseNoFieldObjs[i] = false;
        return true;
    }
    if (slot < 0 || slot >= CNT_NO_FIELD_OBJ || mIsUseNoFieldObjs[slot]) return false;
    if (consume) {
        // The item check comes before any change, so a refusal leaves the slot unused and the
        // objects standing.
        if (!chkUseInstantItem(ITEM_NO_FIELD_OBJ, false)) return false;
        useItem(Item::KIND_CONSUMABLE, ITEM_NO_FIELD_OBJ, updateUi);
    }
    useInstantItemEffect(ITEM_NO_FIELD_OBJ);
    mIsUseNoFieldObjs[slot] = true;
    // Objects already at STATE_KO or beyond, or without a node, are passed over so that they are
    // not knocked out a second time.
    for (FieldObject* o : mFieldObjects)
        if (o != nullptr && o->node != nullptr && o->state < FieldObject::STATE_KO) o->setKO(true);
    if (updateUi) setItemInstanceUI(ITEM_NO_FIELD_OBJ, false);
    return true;
}

// ---------------------------------------------------------------- rewards of the chests

void SceneField::setObjKOItems() {
    for (FieldObject* o : mFieldObjects) {
        // Settling runs before the reward test, so the test sees whatever state it leaves. An
        // object whose first reward slot is empty is skipped as a whole.
        if (o != nullptr) o->settleKOChest();
        if (o == nullptr || !o->isItemRWD(0)) continue;
        for (int i = 0; i < FieldObject::CNT_RWD; ++i) {
            if (!o->isItemRWD(i) || mKOItemIndex < 0 || mKOItemIndex >= CNT_KO_ITEM) continue;
            // mKOItemIndex is both the number of stored items and the next free place; nothing is
            // written once it reaches CNT_KO_ITEM.
            KO_ITEM_& item = mFieldObjectKOItems[mKOItemIndex++];
            item.kind = o->rewards[i].kind;
            item.count = o->rewards[i].count;
            item.index = 0;
        }
        // Taken once: a mission's result and its hole result both take the items.
        o->initItemRWDs();
    }
}

// Takes the last stored item first. With three stored, successive calls mail entries 2, 1 and 0,
// and the fourth returns false and resets the index. A true result therefore means one item was
// handled and another call may find more.
bool SceneField::openObjKOItemPop() {
    int found = -1;
    for (int i = std::min(mKOItemIndex, CNT_KO_ITEM) - 1; i >= 0 && found < 0; --i)
        if (mFieldObjectKOItems[i].kind >= 0) found = i;
    if (found < 0) {
        mKOItemIndex = 0;
        return false;
    }
    KO_ITEM_& item = mFieldObjectKOItems[found];
    // Mailing doesn't depend on the popup: the item is sent even if the popup was never built.
    if (GameData* data = getGameData()) data->addMail(KO_ITEM_MAIL, item.kind, item.index, item.count, 0);
    if (mSpriteKOItemPop != nullptr) {
        // An item without a picture of its own gives a negative index and is shown with frame 0.
        if (auto* icon = dynamic_cast<JSprite*>(mSpriteKOItemIcon))
            icon->setFrameIndex(std::max(0, FieldObject::getItemRWDIndex(item.kind, item.index)));
        if (mSpriteTxtKOItemCnt != nullptr)
            SpriteManager::changeText(mSpriteTxtKOItemCnt, static_cast<int>(item.count), true, false);
        mSpriteKOItemPop->setVisible(true);
        mSpriteKOItemPop->setScale(0.f);
        mSpriteKOItemPop->runAction(eng::ScaleTo::create(0.2f, 1.f));
        if (mSpriteRectCurtainPop != nullptr) mSpriteRectCurtainPop->setVisible(true);
        mPop.koItemOpen = true;
    }
    // item refers to the array entry, so it may be emptied only after the mail and the popup have
    // read it. Lowering the index then frees the place.
    item = KO_ITEM_();
    mKOItemIndex = found;
    return true;
}

void SceneField::closeObjKOItemPop() {
    if (!mPop.koItemOpen) return;
    // Cleared before setResultPopupUI runs below, so that this popup no longer counts as open
    // there.
    mPop.koItemOpen = false;
    if (mSpriteKOItemPop != nullptr) {
        mSpriteKOItemPop->stopAllActions();
        mSpriteKOItemPop->setVisible(false);
    }
    // The curtain stays only for another follow-up popup still open.
    setResultPopupUI(-1, false);
}

// Does nothing if the popup exists already. The icon's frames come from FieldObject::RWD_FRAMES,
// the same order that getItemRWDIndex must follow; the count starts as a dummy text and is set at
// each opening.
void SceneField::createUIObjKOItem() {
    if (mLayer == nullptr || mSpriteKOItemPop != nullptr) return;
    mSpriteKOItemPop = SpriteManager::createEgSprite(mLayer, "popup_mini_bg.png", SceneData::CAMERA_W / 2.f,
                                                     SceneData::CAMERA_H / 2.f, false);
    eng::Node* pop = mSpriteKOItemPop;
    if (pop == nullptr) return;
    const float w = pop->getContentSize().width;
    if (eng::Node* box = SpriteManager::createEgSprite(pop, "ui_rwrd_box.png", w / 2.f, 175.f, true)) {
        const float bw = box->getContentSize().width;
        mSpriteKOItemIcon =
            SpriteManager::createTiledSprite(FieldObject::RWD_FRAMES, FieldObject::CNT_RWD_FRAME, false, 0.f);
        if (mSpriteKOItemIcon != nullptr) {
            mSpriteKOItemIcon->setPosition(bw / 2.f, box->getContentSize().height / 2.f + 6.f);
            box->addChild(mSpriteKOItemIcon);
        }
        mSpriteTxtKOItemCnt =
            SpriteManager::createTextSprite(box, "0", bw / 2.f, 14.f, bw, 0.f, 22.f, kBlack, 1, true, false);
    }
    SpriteManager::createTextSprite(pop, FieldTexts::get(FieldTexts::TXT_CHEST_ITEM, GameBaseData::sLANGUAGE),
                                    w / 2.f, 90.f, w - 60.f, 0.f, 24.f, kBlack, 1, true, false);
    mSpriteKOItemOkBtn = SpriteManager::createSprite(pop, "popup_btn_ok.png", w / 2.f, 20.f, true);
    if (mSpriteKOItemOkBtn != nullptr) mSpriteTouch.addSprite(mSpriteKOItemOkBtn, 0);
}

void SceneField::clearUIObjects() {
    // Only forgets the pointers and removes no node. With the first coin null again, createCoins
    // can build a new set.
    mSpriteKOItemIcon = mSpriteTxtKOItemCnt = nullptr;
    mPop.koItemOpen = false;
    for (int i = 0; i < CNT_FIELD_COIN; ++i) {
        mSpriteCoins[i] = nullptr;
        mSpriteCoinSets[i] = mSpriteCoinSucks[i] = false;
    }
}

// ---------------------------------------------------------------- coins

void SceneField::createCoins() {
    // The first coin stands for the whole set: if it exists, nothing is made again. If a later
    // coin fails, the rest stay null, which the coin loops allow for.
    if (mLayerField == nullptr || mSpriteCoins[0] != nullptr) return;
    for (int i = 0; i < CNT_FIELD_COIN; ++i) {
        JSprite* coin = SpriteManager::createTiledSprite(kCoinFrames, 4, true, 0.1f);
        if (coin == nullptr) return;
        coin->setVisible(false);
        mLayerField->addChild(coin, getZOrderBallSprite() - 2);
        mSpriteCoins[i] = coin;
        mSpriteCoinSets[i] = mSpriteCoinSucks[i] = false;
    }
}

// Showing puts coin i at 550 + 150 * i pixels ahead of the ball, at the ball's height: 550, 700,
// 850 and so on. Hiding touches only coins that are laid out, so those on their way to the ball
// finish their flight.
void SceneField::setPosCoins(bool show) {
    const float bx = getBallX(), by = getBallY();
    for (int i = 0; i < CNT_FIELD_COIN; ++i) {
        JSprite* coin = mSpriteCoins[i];
        if (coin == nullptr) continue;
        if (!show) {
            if (!mSpriteCoinSets[i]) continue;
            coin->stopActionByTag(TAG_ACT_SIGN);
            coin->setVisible(false);
            mSpriteCoinSets[i] = false;
            continue;
        }
        if (mSpriteCoinSucks[i]) continue;  // still flying to the ball
        // The bob is one reused action per coin, so it must be stopped before the coin is moved
        // and the same action is started again.
        coin->stopActionByTag(TAG_ACT_SIGN);
        coin->setPosition(bx + 400.f + 150.f * static_cast<float>(i + 1), by);
        coin->setScale(1.f);
        coin->setVisible(true);
        if (eng::Action* bob = getCoinBob(i)) coin->runAction(bob);
        mSpriteCoinSets[i] = true;
    }
}

eng::Action* SceneField::getCoinBob(int i) {
    if (i < 0 || i >= CNT_FIELD_COIN) return nullptr;
    // Made once per coin and run again: coin time lays a hundred coins out many times a round.
    eng::Action*& bob = mBook.coinBobs[i];
    if (bob == nullptr) {
        // A hop of 5 pixels on the spot, twice a second.
        bob = eng::RepeatForever::create(eng::JumpBy::create(0.5f, eng::Vec2(0.f, 0.f), 5.f, 1));
        if (bob != nullptr) {
            bob->setTag(TAG_ACT_SIGN);
            // The extra reference keeps the cached action alive when the coin stops it and lets go
            // of its own.
            bob->retain();
        }
    }
    return bob;
}

void SceneField::setPosCoinsForCoinTime(bool on) {
    // The combo restarts with each layout; hiding the coins leaves the count as it is.
    if (on) addCoinTimeCombo(true);
    setPosCoins(on);
}

void SceneField::chckCoinTimeTouchDown() {
    const float bx = getBallX(), by = getBallY();
    // Collects whatever the ball box covers where the ball is now, with immediate payment.
    for (int i = 0; i < CNT_FIELD_COIN; ++i)
        if (mSpriteCoinSets[i]) chkGetCoin(bx, by, i, false, false);
}

// The test-only mode reports an overlap and changes nothing. Otherwise the coin leaves the field:
// the narrow box pays it at once, while the wide box only starts its flight and leaves the payment
// to actSuckCoins.
bool SceneField::chkGetCoin(float x, float y, int i, bool wide, bool testOnly) {
    if (i < 0 || i >= CNT_FIELD_COIN || !mSpriteCoinSets[i] || mSpriteCoins[i] == nullptr) return false;
    JSprite* coin = mSpriteCoins[i];
    const float w = wide ? kWideW : kBallBox, h = wide ? kWideH : kBallBox;
    if (!overlaps(x, y, w, h, coin->getPositionX(), coin->getPositionY(), kCoinW, kCoinH)) return false;
    if (testOnly) return true;
    mSpriteCoinSets[i] = false;
    coin->stopActionByTag(TAG_ACT_SIGN);
    if (wide) {
        mSpriteCoinSucks[i] = true;
        return true;
    }
    addCoin(1, true, 0);
    coin->setVisible(false);
    effectGetCoin(coin->getPositionX(), coin->getPositionY());
    return true;
}

void SceneField::actFlightCoins(float x, float y) {
    if (!mIsCoinTimeVisible) return;
    float cx = 0.f, cy = 0.f;
    bool left = false;
    if (flyCaddieOnBall(cx, cy, left)) {
        // The wide box sits 150 pixels to the side the caddie faces and 40 above it. Measured from
        // its centre, it reaches coins less than 170 pixels away across and 128 up or down.
        const float bx = cx + (left ? -150.f : 150.f), by = cy + 40.f;
        for (int i = 0; i < CNT_FIELD_COIN; ++i)
            if (mSpriteCoinSets[i]) chkGetCoin(bx, by, i, true, false);
        return;
    }
    bool over = false;
    // Without the flying caddie nothing is collected in flight; the first coin under the ball is
    // enough to turn the touch notice on.
    for (int i = 0; i < CNT_FIELD_COIN && !over; ++i)
        over = mSpriteCoinSets[i] && chkGetCoin(x, y, i, false, true);
    setActTouchNotices(over);
}

void SceneField::actSuckCoins() {
    // The same kind of caddie that starts the flights is needed to move them on.
    if (usedCaddieOf(mCurPlayer) != kCaddieFlying) return;
    const float bx = getBallX(), by = getBallY();
    const float dt = SceneData::DURATION;
    for (int i = 0; i < CNT_FIELD_COIN; ++i) {
        if (!mSpriteCoinSucks[i]) continue;
        JSprite* coin = mSpriteCoins[i];
        if (coin == nullptr) {
            mSpriteCoinSucks[i] = false;
            continue;
        }
        // The coin loses 3 units of scale a second, so from full size a flight ends after about a
        // third of a second even if the ball stays out of reach.
        const float scale = coin->getScale() - 3.f * dt;
        const float dx = bx - coin->getPositionX(), dy = by - coin->getPositionY();
        const float d = std::sqrt(dx * dx + dy * dy);
        const float step = kSuckSpeed * dt;
        // Arrival counts when the remaining way, or its horizontal part alone, fits into one step.
        // It also guards the division below: a distance of zero always ends here.
        if (d <= step || std::fabs(dx) <= step || scale <= 0.f) {
            mSpriteCoinSucks[i] = false;
            addCoin(1, true, 0);
            coin->setVisible(false);
            coin->setScale(1.f);
            effectGetCoin(bx, by);
            continue;
        }
        coin->setScale(scale);
        coin->setPosition(coin->getPositionX() + dx / d * step, coin->getPositionY() + dy / d * step);
    }
}

void SceneField::addCoinTimeCombo(bool reset) {
    if (reset)
        mCoinTimeCombo = 0;
    else
        ++mCoinTimeCombo;
    const bool show = mCoinTimeCombo > 0;
    if (mSpriteNumCoinTimeCombo != nullptr) {
        mSpriteNumCoinTimeCombo->setNumber(mCoinTimeCombo);
        mSpriteNumCoinTimeCombo->setVisible(show);
    }
    if (mSpriteCoinTimeCombo != nullptr) mSpriteCoinTimeCombo->setVisible(show);
}

void SceneField::addCoin(int n, bool earned, int source) {
    GameData* data = getGameData();
    CHG_LOG_ log;
    log.reason = static_cast<uint8_t>(source);
    if (earned) {
        // Counts coin by coin, so the combo grows by one for each coin earned.
        for (int i = 0; i < n; ++i) addCoinTimeCombo(false);
        mCntCoinGot += n;
        if (HoleResult* hole = getHoleResult()) hole->addCoins(1);
    }
    if (data != nullptr) data->addCoins(n, &log);
    // Reads the balance back after the booking, so the label shows the new total.
    setCoin(static_cast<int>(getCoin()));
}

long long SceneField::getCoin() {
    const GameData* data = getGameData();
    return data != nullptr ? data->getCoins() : 0;
}

// Changes the label only; the balance itself lives in GameData.
void SceneField::setCoin(int coins) {
    if (mSpriteTxtCoin != nullptr) SpriteManager::changeText(mSpriteTxtCoin, coins, true, false);
}

void SceneField::effectGetCoin(float x, float y) {
    playSound(SND_COIN_GET);
    if (mLayerField == nullptr) return;
    eng::ParticleSystem* p = SpriteManager::getParticle(mLayerField, TAG_PARTICLE_COIN);
    if (p == nullptr) {
        p = SpriteManager::createParticle(mLayerField, "effect_particle06.png", 0, x, y, 0.1f, 120.f, 0.4f,
                                          0.f);
        if (p == nullptr) return;
        p->setTag(TAG_PARTICLE_COIN);
        // Kept after it finishes, so the next coin finds it by its tag and restarts it instead of
        // making another.
        p->setAutoRemoveOnFinish(false);
    }
    p->setPosition(x, y);
    p->resetSystem();
}
