#include "field/objects/FieldObject_octopus.h"

#include "engine/scene/Node.h"

void FieldObject_octopus::setPositionAct(float x, bool) {
    float y = 0.f;
    if (!getRayCastPosY(5, x, y)) y = getRayCastPosY(4, x) + 90.f;
    posX = x;
    posY = y;
    if (node != nullptr) node->setPosition(x, y);
    stopB2ActBody(x, y);
    setRotation(0.f);
    setMaskBits(MASK_BALL);
    setPosShadow(x, y - 20.f, -1);
    playAni(getAniIdle(), true);
    setState(STATE_IDLE);
}

bool FieldObject_octopus::onContact(b2Body* ball, b2Body* objectBody, bool loud) {
    if (!FieldObject::onContact(ball, objectBody, loud)) return false;
    playSound(65);
    return true;
}
