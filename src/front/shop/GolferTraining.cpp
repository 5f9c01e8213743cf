/*
 * Runs one golfer's training as a small timed state machine, stepped once per frame by its owner.
 * The gain doubles as the state: 0 while the swing lasts, 1 to 4 while the effect shows, -1 when
 * the payment failed. start must come before the first step, and the owner keeps stepping until it
 * gets false.
 */
#include "front/shop/GolferTraining.h"

#include <cstdio>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "data/GolferData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "front/shop/GolferPopup.h"
#include "front/shop/ShopCommon.h"
#include "front/shop/ShopTables.h"
#include "screen/SceneData.h"
#include "sprite/SpriteManager.h"

namespace {
constexpr float kLightTurn = 720.f;  // degrees over EFFECT
constexpr float kGainY = 20.f;
constexpr float kGainSize = 36.f;
constexpr uint32_t kGainColor = 0xFFFFFF00u;
}  // namespace

void GolferTraining::start(int id, long long coins) {
    // step reads a gain of 0 as "still swinging" and counts from the timer, so nothing of an
    // earlier run may remain.
    reset();
    golfer = id;
    price = coins;
}

bool GolferTraining::step(GameData* data, eng::Node* parent, const Look& look) {
    // Cleared on every step, so it is true only after the one that took the coins.
    paidNow = false;
    timer += SceneData::DURATION;
    if (gain == 0) {
        if (timer < SWING) return true;
        gain = GolferPopup::getTrainingGain(GameUtil::getRandomPercent());
        // The gain is applied only when the payment succeeds; without a profile, pay isn't even
        // called.
        if (data != nullptr && ShopCommon::pay(ShopTables::PRICE_COINS, price, REASON, LOG_KIND, golfer)) {
            data->applyGolferTraining(golfer, gain);
            paidNow = true;
        } else {
            gain = -1;  // nothing paid, nothing trained
        }
        if (gain > 0 && parent != nullptr) {
            effect = SpriteManager::createEgSprite(
                parent, gain >= 3 ? "char_pop_training_big.png" : "char_pop_training_normal.png", look.x,
                look.y, true);
            if (effect != nullptr) {
                const float w = SpriteManager::getSpriteWidth(effect);
                const float h = SpriteManager::getSpriteHeight(effect);
                // The light and the number are children of the effect, so removing the effect at
                // the end takes them along.
                if (eng::Node* light =
                        SpriteManager::createEgSprite(effect, "char_pop_light.png", w / 2, h / 2, true)) {
                    if (look.lightBehind) light->setLocalZOrder(-1);
                    light->runAction(eng::RotateBy::create(EFFECT, kLightTurn));
                    light->runAction(eng::FadeOut::create(EFFECT));
                }
                char text[8];
                std::snprintf(text, sizeof text, "+%d", gain);
                SpriteManager::createTextSpriteBMPFont(effect, text, w / 2, kGainY, 0.f, 0.f, kGainSize,
                                                       kGainColor, 1, true);
            }
        }
        return true;
    }
    // The timer runs on from the start of the swing, hence the sum. After a failed payment this
    // test is skipped and the step following the swing ends the run.
    if (gain > 0 && timer < SWING + EFFECT) return true;
    if (effect != nullptr) {
        effect->removeFromParentAndCleanup(true);
        effect = nullptr;
    }
    return false;
}

bool GolferTraining::canTrain(GameData* data, int id) {
    return data != nullptr && data->getStateGolfer(id) != GolferData::STATE_NONE &&
           !data->isMaxGolferTraining(id);
}
