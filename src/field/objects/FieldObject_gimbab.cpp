/*
 * Moves a figure by actions while it is idle and by physics once it is hit. setPositionAct starts
 * the hop loop, and the body is dragged along with the node. onContact stops the loop and picks
 * hit or knocked out; onEnterState then swaps the collision mask, and onActState waits for the
 * state to end. A survivor goes back through setPositionAct, while a knocked-out figure falls
 * until it is cleared.
 */
#include "field/objects/FieldObject_gimbab.h"
#include "data/Sound.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/Box2DManager.h"

void FieldObject_gimbab::createSpeechs() {
    createSpeech(0, "field_object_speech_gimbab.png", 40.f, 70.f, false);
    createSpeech(1, "field_object_speech_hit.png", 0.f, 80.f, false);
    createSpeech(2, "field_object_speech_hit.png", 0.f, 80.f, false);
}

void FieldObject_gimbab::setPositionAct(float x, bool) {
    // The node rides 16 pixels above the probed ground: ground at 200 gives 216, and the shadow
    // takes the 16 off again. Each landing spot has its own probe, so the hops follow a slope.
    const float g0 = getRayCastPosY(4, x) + 16.f;
    const float g1 = getRayCastPosY(4, x + 100.f) + 16.f;
    const float g2 = getRayCastPosY(4, x + 200.f) + 16.f;
    posX = x;
    posY = g0;
    if (node != nullptr) {
        node->stopActionByTag(TAG_MOVE);
        node->setPosition(x, g0);
        node->setRotation(0.f);
        auto hop = [](float hx, float hy) { return eng::JumpTo::create(1.f, eng::Vec2(hx, hy), 100.f, 1); };
        // JumpTo aims at absolute points, so repeated rounds do not drift; one round is four hops
        // and two rests of 1 s each, 6 s in all.
        eng::Action* loop = eng::RepeatForever::create(
            eng::Sequence::create(hop(x + 100.f, g1), hop(x + 200.f, g2), eng::DelayTime::create(1.f),
                                  hop(x + 100.f, g1), hop(x, g0), eng::DelayTime::create(1.f)));
        if (loop != nullptr) {
            loop->setTag(TAG_MOVE);
            node->runAction(loop);
        }
    }
    // Undoes the doubled gravity of setKO.
    if (body != nullptr) body->SetGravityScale(1.f);
    stopB2ActBody(x, g0);
    setMaskBits(MASK_ALL);
    setPosShadow(x, g0 - 16.f, 4);
    playAni(getAniIdle(), true);
    setState(STATE_IDLE);
}

void FieldObject_gimbab::actB2Object() {
    // Idle, the node leads and the body follows it (actObject); otherwise physics leads.
    if (state != STATE_IDLE) FieldObject::actB2Object();
}

bool FieldObject_gimbab::onContact(b2Body* ball, b2Body* objectBody, bool) {
    if (objectBody != body) return false;
    stopMove();
    playAni(getAniHit(), true);
    playSound(SND_HIT_GIMBAB);
    setDamage(ball);
    if (isKO())
        setKO(false);
    else
        setState(STATE_HIT);
    return true;
}

void FieldObject_gimbab::setKO(bool force) {
    stopMove();
    setHP(0);
    setState(STATE_KO);
    if (hpGaugeBg != nullptr) hpGaugeBg->setVisible(false);
    if (body == nullptr) return;
    body->SetGravityScale(2.f);
    if (force) {
        body->SetAwake(true);
        body->SetAngularVelocity(10.f);
    }
}

void FieldObject_gimbab::onEnterState(int s) {
    if (s == STATE_HIT) setMaskBits(MASK_GROUND);
    // With no mask bits the body meets nothing, ground included, so it drops to the -50 checked in
    // onActState.
    if (s == STATE_KO) setMaskBits(MASK_NONE);
}

void FieldObject_gimbab::onActState() {
    if (node == nullptr) return;
    const float x = node->getPositionX();
    setPosShadow(x, getRayCastPosY(4, x), 4);
    if (state == STATE_IDLE) {
        posX = x;
        posY = node->getPositionY();
        stopB2ActBody(posX, posY);
    } else if (state == STATE_HIT) {
        // Hopping starts again from where the hit left the figure, with the ground probed anew.
        if (stateTime > HIT_SECONDS) setPositionAct(x, true);
    } else if (state == STATE_KO) {
        if (node->getPositionY() < -50.f) deactiveBody(true);
    }
}
