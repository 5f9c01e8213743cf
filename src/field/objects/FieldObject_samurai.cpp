/*
 * Starts the hit animation again, unlooped, once the base has accepted the hit.
 */
#include "field/objects/FieldObject_samurai.h"

bool FieldObject_samurai::onContact(b2Body* ball, b2Body* objectBody, bool loud) {
    if (!FieldObject::onContact(ball, objectBody, loud)) return false;
    playAni(getAniHit(), false);
    return true;
}
