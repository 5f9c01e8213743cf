/*
 * Builds the background of course 0, where the clouds belong to the near layer and share it with a
 * strip of random tiles. createBG makes clouds and tiles once, far longer than one screen;
 * initFieldHole then fits them to the hole by hiding tiles and spreading the clouds over the
 * visible extent. actionField derives the same extent again to drift the clouds.
 */
#include "field/FieldForest.h"

#include <string>

#include "core/GameUtil.h"
#include "engine/scene/Sprite.h"
#include "screen/SceneData.h"
#include "sprite/SpriteManager.h"

const char* const FieldForest::SHEETS[6] = {"dummy",      "field00_bg", "field00_bg1",
                                            "field00_00", "field00_01", "field00_02"};

namespace {
const char* const kClouds[3] = {"bg_cloud0.png", "bg_cloud1.png", "bg_cloud2.png"};
// Horizontal step after a tile of each group, so tiles start at 0, 289, 738, 1017 and so on.
const float kNearAdvance[3] = {289.f, 449.f, 279.f};
}  // namespace

FieldForest::FieldForest() : Field(0, &THEME, SHEETS, 6, 0.33f, 0.09f) {}

eng::Node* FieldForest::createFarBG(eng::Node* node) {
    farLayer = eng::Node::create();
    if (node != nullptr) node->addChild(farLayer, 0);
    SpriteManager::createBGEgSprite(farLayer, "bg_mountain.png", 400.f, 240.f, 2.f, 2.f, true);
    return farLayer;
}

eng::Node* FieldForest::createBG(eng::Node* node) {
    nearLayer = eng::Node::create();
    eng::Node* parent = node != nullptr ? node : farLayer;
    // On top of everything the far layer holds so far (the z-0 rule), not under its last sprites.
    if (parent != nullptr) SpriteManager::addChild(parent, nearLayer, 0);
    cloudCount = 0;
    for (int i = 0; i < CNT_CLOUD; ++i) {
        // The upper bound of getRandomInt is excluded, so this picks index 0, 1 or 2.
        eng::Sprite* c = eng::Sprite::createWithSpriteFrameName(kClouds[GameUtil::getRandomInt(0, 3)]);
        if (c == nullptr) continue;
        nearLayer->addChild(c, 0);
        clouds[cloudCount++] = c;
    }
    const float end = SceneData::CAMERA_W * 20.f;
    float x = 0.f;
    for (int n = 0; x <= end; ++n) {
        const std::string name =
            "bg_near" + std::to_string(n % 3) + std::to_string(GameUtil::getRandomInt(0, 3)) + ".png";
        if (eng::Sprite* tile = eng::Sprite::createWithSpriteFrameName(name)) {
            tile->setAnchorPoint(eng::Vec2(0.f, 0.f));
            tile->setPosition(x, 0.f);
            nearLayer->addChild(tile, 0);
        }
        // The step is taken even when the tile's frame is missing, which leaves a gap but keeps
        // later tiles in place.
        x += kNearAdvance[n % 3];
    }
    return nearLayer;
}

int FieldForest::randomCupGreen() {
    return GameUtil::getRandomInt(23, 26);
}

void FieldForest::initFieldHole(HOLE_INFO_& info, float factor) {
    const float extent = visibleExtent(info.holeLength, factor);
    // The clouds were added before the tiles, so they are the first cloudCount children of
    // nearLayer.
    hideStripTiles(nearLayer, cloudCount, extent);
    float mark = 0.f;
    for (int i = 0; i < cloudCount; ++i) {
        clouds[i]->setPosition(mark + GameUtil::getRandom(0.f, 50.f),
                               GameUtil::getRandom(SceneData::CAMERA_H / 2.f, SceneData::CAMERA_H) + 50.f);
        // For an extent of 900 the step is 100: the first cloud starts between 0 and 50, the
        // second between 100 and 150.
        mark += extent / 9.f;
    }
    Field::initFieldHole(info, factor);
}

void FieldForest::actionField(float holeLength, float factor) {
    driftClouds(visibleExtent(holeLength, factor), 0.5f);
}
