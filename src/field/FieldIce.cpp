/*
 * Builds the background of course 4, a castle in the far layer and a strip in the near one, and
 * supplies the course's own list of cup cover pictures. Nothing here moves. createBG uses farLayer
 * as parent when it gets no node, so createFarBG comes first in that case.
 */
#include "field/FieldIce.h"

#include "core/GameUtil.h"
#include "engine/scene/Sprite.h"
#include "screen/SceneData.h"
#include "sprite/SpriteManager.h"

const char* const FieldIce::SHEETS[6] = {"dummy",      "field04_bg", "field04_00",
                                         "field04_01", "field04_02", "field04_03"};

FieldIce::FieldIce() : Field(4, &THEME, SHEETS, 6, 0.36f, 0.1087f) {}

eng::Node* FieldIce::createFarBG(eng::Node* node) {
    farLayer = eng::Node::create();
    if (node != nullptr) node->addChild(farLayer, 0);
    SpriteManager::createBGEgSprite(farLayer, "bg_castle.png", 400.f, 240.f, 1.f, 1.f, true);
    return farLayer;
}

eng::Node* FieldIce::createBG(eng::Node* node) {
    nearLayer = eng::Node::create();
    eng::Node* parent = node != nullptr ? node : farLayer;
    // On top of everything the far layer holds so far (the z-0 rule), not under its last sprites.
    if (parent != nullptr) SpriteManager::addChild(parent, nearLayer, 0);
    nearStrip = createStrip(nearLayer, "bg_near.png", 0.f, 0.f, false);
    return nearLayer;
}

// The array is static, so the returned pointer stays good after the call and the caller must not
// free it.
const char* const* FieldIce::getHoleCupCoverRsrcs(int& count) {
    static const char* const kCovers[11] = {
        "holecup_cover00.png", "holecup_cover01.png", "holecup_cover10.png", "holecup_cover11.png",
        "holecup_cover20.png", "holecup_cover21.png", "holecup_cover30.png", "holecup_cover31.png",
        "holecup_cover40.png", "holecup_cover41.png", "holecup_cover42.png"};
    // Has to match the length of kCovers, as the caller has no other way to learn it.
    count = 11;
    return kCovers;
}
