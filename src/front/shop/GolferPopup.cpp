/*
 * Fills the golfer cards from the profile and runs a golfer's training on its card. openSecond
 * fixes the price and opens the confirmation, startSecond hands that price to mTraining and starts
 * the swing animation, and actSecond advances mTraining each frame and passes its results on to
 * the owner. The payment and the gain happen inside mTraining; this class only reports them.
 */
#include "front/shop/GolferPopup.h"

#include <cstdio>

#include "data/GameData.h"
#include "data/GolferData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/shop/ShopCommon.h"
#include "front/shop/ShopTables.h"
#include "screen/SceneData.h"
#include "sprite/GolferPictures.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

namespace {
constexpr int kMiniTraining = 2;
constexpr int kShotFrames = GolferPictures::CNT_SHOT;
constexpr int kTagBounce = 0x5302;
constexpr float kEffectX = 75.f;  // the training gain's place on the card
constexpr float kEffectY = 110.f;
}  // namespace

GolferPopup::GolferPopup() {
    mPopupKind = KIND;
}

int GolferPopup::getShop() const {
    return ShopTables::SHOP_GOLFER;
}

int GolferPopup::getEntryCount() const {
    return GolferData::CNT_GOLFER;
}

const char* GolferPopup::getItemName(int id) const {
    return GolferData::getGolferName(id, ShopCommon::language());
}

bool GolferPopup::isOwned(int id) const {
    GameData* d = data();
    return d != nullptr && d->getStateGolfer(id) != GolferData::STATE_NONE;
}

bool GolferPopup::isSelected(int id) const {
    GameData* d = data();
    return d != nullptr && d->getUseGolferID() == id;
}

void GolferPopup::selectItem(int id) {
    if (GameData* d = data()) d->setUseGolferID(id);
}

void GolferPopup::giveItem(int id) {
    if (GameData* d = data()) d->buyGolfer(id, 0);
}

// Restricted means the golfer's level lies above the player's; an equal level is enough to buy.
bool GolferPopup::isRestricted(int id) const {
    GameData* d = data();
    return d != nullptr && GameData::getGolferRestrictLevel(id) > d->getLevel();
}

void GolferPopup::createCardPicture(Card& card, int id) {
    // The shot frames serve both as the still picture, at tile 0, and as the swing played during
    // training.
    const char* list[kShotFrames];
    for (int i = 0; i < kShotFrames; ++i) list[i] = GolferPictures::getShot(id, i);
    card.picture =
        SpriteManager::createTiledSprite(card.node, list, kShotFrames, 75.f, 110.f, true, false, 0, 0);
    if (card.picture) card.picture->setScale(0.8f);
    card.marker = SpriteManager::createSprite(card.node, "char_pop_marker.png", 130.f, 185.f, false);
    // The text slot that clubs use for durability holds the golfer's three stats here.
    card.gaugeTxt = SpriteManager::createTextSprite(card.node, "", 75.f, 56.f, 140.f, 18.f, 14.f, 0xFF1F3253u,
                                                    1, true, false);
    card.buttons[BTN_SECOND] =
        SpriteManager::createSprite(card.node, "char_pop_btn_training.png", 75.f, -30.f, false);
    card.secondPrice = SpriteManager::createTextSprite(card.buttons[BTN_SECOND], "", 80.f, 25.f, 76.f, 20.f,
                                                       18.f, 0xFFFFFFFFu, 1, true, false);
}

void GolferPopup::refreshCard(int id) {
    CharBasePopup::refreshCard(id);
    Card& c = mCards[id];
    GameData* d = data();
    if (d == nullptr) return;
    const bool owned = isOwned(id);
    if (c.picture) SpriteManager::setGray(c.picture, !owned);
    // True only while the player's level equals the golfer's exactly, so the marker disappears
    // again one level later, or as soon as the golfer is bought.
    const bool fresh = !owned && GameData::getGolferRestrictLevel(id) == d->getLevel();
    if (c.marker) {
        c.marker->setVisible(fresh);
        // Cards are refreshed repeatedly; without this test each refresh would add another endless
        // bounce on top of the running one. The two moves cancel out, so the marker returns to its
        // place every 0.6 seconds.
        if (fresh && c.marker->getActionByTag(kTagBounce) == nullptr) {
            eng::Action* bounce = eng::RepeatForever::create(
                eng::Sequence::create(eng::MoveBy::create(0.3f, eng::Vec2(0.f, 8.f)),
                                      eng::MoveBy::create(0.3f, eng::Vec2(0.f, -8.f))));
            bounce->setTag(kTagBounce);
            c.marker->runAction(bounce);
        }
    }
    if (c.gaugeTxt) {
        char text[64];
        std::snprintf(text, sizeof text, "%d / %d / %d", d->getGolferPower(id), d->getGolferSpin(id),
                      d->getGolferAccuracy(id));
        SpriteManager::changeText(c.gaugeTxt, text);
    }
}

long long GolferPopup::getTrainingPrice(int id) const {
    return getTrainingPrice(data(), id);
}

long long GolferPopup::getTrainingPrice(GameData* d, int id) {
    if (d == nullptr) return 0;
    const int done = d->getGolferCntTraining(id);
    // Each training done doubles the price: a base of 100 after 3 trainings gives 100 x 8 = 800.
    // The cast comes before the shift so that the doubling is done in 64 bits, and a negative
    // count is taken as 0.
    return static_cast<long long>(ShopTables::getTrainingBasePrice(id)) << (done < 0 ? 0 : done);
}

// The bounds are inclusive and tested from the smallest up: 10 gives 4, 11 gives 3, 60 gives 2 and
// 61 gives 1.
int GolferPopup::getTrainingGain(int percent) {
    if (percent <= 10) return 4;
    if (percent <= 30) return 3;
    if (percent <= 60) return 2;
    return 1;
}

bool GolferPopup::hasSecond(int id) const {
    return GolferTraining::canTrain(data(), id);
}

void GolferPopup::openSecond(int id) {
    PopupMini* mini = PopupManager::mPopupMini;
    if (!hasSecond(id) || mini == nullptr || !mini->isCreateSprites()) return;
    mPending = PENDING_SECOND;
    mPendingID = id;
    // startSecond passes this stored price on, so a price that changes after the confirmation
    // opened has no effect on this training.
    mPendingPrice = getTrainingPrice(id);
    JString price(mPendingPrice, true, 0);
    mini->openPopup(kMiniTraining, this, price.getChars());
}

void GolferPopup::startSecond(int id) {
    mTraining.start(id, mPendingPrice);
    setSelectItem(id);
    // Divides the swing time evenly over the frames, so the animation lasts as long as the swing
    // that mTraining counts; with 10 frames each would get 150 ms.
    if (mCards[id].picture)
        SpriteManager::startAnimate(mCards[id].picture, TRAINING_SWING * 1000.f / kShotFrames, false);
}

bool GolferPopup::actSecond() {
    const int id = mTraining.golfer;
    // The id indexes mCards below, so one outside the array ends the run at once.
    if (id < 0 || id >= MAX_CARDS) return false;
    GolferTraining::Look look;
    look.x = kEffectX;
    look.y = kEffectY;
    if (mTraining.step(data(), mCards[id].node, look)) {
        // paidNow holds for a single step, so the owner hears of the payment once, with the price
        // as a negative amount.
        if (mTraining.paidNow) tell(ShopCommon::EVENT_COINS, static_cast<int>(-mTraining.price));
        return true;
    }
    // Puts the golfer back in the first frame once the run is over.
    if (mCards[id].picture) SpriteManager::setTileIndex(mCards[id].picture, 0);
    // A failed payment leaves the gain at -1, and then no training is reported.
    if (mTraining.gain > 0) tell(EVENT_TRAINED, id);
    return false;
}
