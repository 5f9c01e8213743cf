/*
 * Builds the background of course 1 in two layers and moves its clouds. createFarBG sets up the
 * mountain, the moon and up to three clouds, which it records in clouds and cloudCount;
 * actionField then passes on to driftClouds. createBG lays the near strip over them, and since it
 * falls back on farLayer when given no node, createFarBG has to run first in that case.
 */
#include "field/FieldCemetery.h"

#include "core/GameUtil.h"
#include "engine/scene/Sprite.h"
#include "screen/SceneData.h"
#include "sprite/SpriteManager.h"

const char* const FieldCemetery::SHEETS[5] = {"dummy", "field01_bg0", "field01_00", "field01_01",
                                              "field01_02"};

// The 5 is the length of SHEETS, so the two have to change together.
FieldCemetery::FieldCemetery() : Field(1, &THEME, SHEETS, 5, 0.36f, 0.1087f) {}

eng::Node* FieldCemetery::createFarBG(eng::Node* node) {
    farLayer = eng::Node::create();
    if (node != nullptr) node->addChild(farLayer, 0);
    SpriteManager::createBGEgSprite(farLayer, "bg_mountain.png", 400.f, 240.f, 2.f, 2.f, true);
    SpriteManager::createBGEgSprite(farLayer, "bg_moon.png", 462.f, 400.f, 1.f, 1.f, true);
    static const char* const kClouds[3] = {"bg_cloud0.png", "bg_cloud1.png", "bg_cloud2.png"};
    cloudCount = 0;
    for (const char* name : kClouds) {
        eng::Sprite* c = eng::Sprite::createWithSpriteFrameName(name);
        // A cloud without a frame is skipped without leaving a hole, so the first cloudCount
        // entries of clouds are non-null.
        if (c == nullptr) continue;
        c->setScale(2.f);
        c->setPosition(GameUtil::getRandom(100.f, SceneData::CAMERA_W - 100.f),
                       GameUtil::getRandom(SceneData::CAMERA_H / 2.f, SceneData::CAMERA_H - 100.f));
        farLayer->addChild(c, 0);
        clouds[cloudCount++] = c;
    }
    return farLayer;
}

eng::Node* FieldCemetery::createBG(eng::Node* node) {
    nearLayer = eng::Node::create();
    eng::Node* parent = node != nullptr ? node : farLayer;
    // On top of everything the far layer holds so far (the z-0 rule), not under its last sprites.
    if (parent != nullptr) SpriteManager::addChild(parent, nearLayer, 0);
    nearStrip = createStrip(nearLayer, "bg_near.png", 0.f, 0.f, false);
    return nearLayer;
}

void FieldCemetery::actionField(float holeLength, float factor) {
    (void)holeLength;
    (void)factor;
    driftClouds(SceneData::CAMERA_W, 1.f);
}
