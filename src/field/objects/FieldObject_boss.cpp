#include "field/objects/FieldObject_boss.h"

#include "engine/scene/Node.h"
#include "sprite/SkeletonSprite.h"

namespace {
// Hit points crossed the 70 % mark (integers: 105 of 150 is exactly 70 %).
bool crossesSeventy(int before, int after, int max) {
    return before * 10 > max * 7 && after * 10 <= max * 7;
}
constexpr double kHitAniLimit = 3.0;  // seconds, when the skeleton never reports an end
}  // namespace

void FieldObject_boss::setPositionAct(float x, bool) {
    const float y = getRayCastPosY(4, x);
    placeStanding(x, y, y + getShadowOffset(), -1);
}

bool FieldObject_boss::onContact(b2Body* ball, b2Body* objectBody, bool) {
    if (objectBody != body) return false;
    const int before = hp;
    playAni(getAniHit(), false);
    setDamage(ball);
    if (isKO()) {
        setState(STATE_KO);
    } else {
        setState(STATE_HIT);
        hitAniCount = 1;
    }
    if (hasChest && (isKO() || crossesSeventy(before, hp, info().maxHP))) initOpenKOChest(true, posX, posY);
    return true;
}

void FieldObject_boss::onActState() {
    actChest();
    if (state == STATE_HIT) {
        const bool done = skeleton == nullptr || skeleton->isAnimationComplete() || stateTime > kHitAniLimit;
        if (!done) return;
        if (++hitAniCount > 1) {
            setState(STATE_IDLE);
            entered = true;
            playAni(getAniIdle(), true);
            setMaskBits(MASK_BALL);
        } else {
            playAni(getAniHit(), false);
            stateTime = 0.0;
        }
    } else if (state == STATE_KO) {
        if (stateTime > 1.0 && stateTime < 99.0) {
            disappearAct();
            stateTime = 99.0;
        } else if (stateTime > 101.0) {
            // The chest may still be on its way or opening: the boss goes, its chest stays.
            deactiveBody(!chestShown);
        }
    }
}
