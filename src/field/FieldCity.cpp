/*
 * Builds the background of course 3: sky, a row of clouds and distant buildings in the far layer,
 * then a nearer strip of buildings. createFarBG fills clouds and cloudCount, which actionField
 * relies on when it calls driftClouds. createBG hangs its layer on farLayer when it gets no node,
 * so the far layer must exist by then.
 */
#include "field/FieldCity.h"

#include "core/GameUtil.h"
#include "engine/scene/Sprite.h"
#include "screen/SceneData.h"
#include "sprite/SpriteManager.h"

const char* const FieldCity::SHEETS[5] = {"dummy", "field03_bg0", "field03_00", "field03_01", "field03_02"};

FieldCity::FieldCity() : Field(3, &THEME, SHEETS, 5, 0.36f, 0.1087f) {}

eng::Node* FieldCity::createFarBG(eng::Node* node) {
    farLayer = eng::Node::create();
    if (node != nullptr) node->addChild(farLayer, 0);
    SpriteManager::createBGEgSprite(farLayer, "bg0_sky.png", 400.f, 240.f, 2.f, 2.f, true);
    static const char* const kClouds[4] = {"bg0_cloud00.png", "bg0_cloud01.png", "bg0_cloud02.png",
                                           "bg0_cloud03.png"};
    cloudCount = 0;
    float right = 0.f;
    for (const char* name : kClouds) {
        eng::Sprite* c = eng::Sprite::createWithSpriteFrameName(name);
        if (c == nullptr) continue;
        // With the anchor on the left edge, x plus the content width is the cloud's right edge.
        c->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        c->setPosition(right + GameUtil::getRandom(0.f, 100.f),
                       GameUtil::getRandom(SceneData::CAMERA_H / 2.f + 50.f, SceneData::CAMERA_H + 50.f));
        // Clouds start side by side without overlap: if the first lands at 40 and is 200 wide,
        // right becomes 240 and the next starts between 240 and 340.
        right = c->getPositionX() + c->getContentSize().width;
        farLayer->addChild(c, 0);
        clouds[cloudCount++] = c;
    }
    SpriteManager::createBGEgSprite(farLayer, "bg0_building.png", 400.f, 190.f, 2.f, 2.f, true);
    return farLayer;
}

eng::Node* FieldCity::createBG(eng::Node* node) {
    nearLayer = eng::Node::create();
    eng::Node* parent = node != nullptr ? node : farLayer;
    // On top of everything the far layer holds so far (the z-0 rule), not under its last sprites.
    if (parent != nullptr) SpriteManager::addChild(parent, nearLayer, 0);
    nearStrip = createStrip(nearLayer, "bg1_building.png", 0.f, -70.f, false);
    return nearLayer;
}

void FieldCity::actionField(float holeLength, float factor) {
    (void)holeLength;
    (void)factor;
    driftClouds(SceneData::CAMERA_W, 1.f);
}
