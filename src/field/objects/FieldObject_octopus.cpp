/*
 * Stands the figure where the kind 5 probe hits, else 90 pixels above the kind 4 height, and adds
 * a sound to hits the base accepts.
 */
#include "field/objects/FieldObject_octopus.h"
#include "data/Sound.h"

#include "engine/scene/Node.h"

void FieldObject_octopus::setPositionAct(float x, bool) {
    float y = 0.f;
    if (!getRayCastPosY(5, x, y)) y = getRayCastPosY(4, x) + 90.f;
    placeStanding(x, y, y - 20.f, -1);
}

bool FieldObject_octopus::onContact(b2Body* ball, b2Body* objectBody, bool loud) {
    if (!FieldObject::onContact(ball, objectBody, loud)) return false;
    playSound(SND_HIT_OCTOPUS);
    return true;
}
