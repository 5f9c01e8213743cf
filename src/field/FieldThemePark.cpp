/*
 * Builds the animated background of course 2 and keeps it going. createFarBG assembles the ferris
 * wheel with its light and gondolas between sky and bush; createBG adds castle and flower strips
 * and puts rides on the flower tiles. Turning and frame loops run as engine actions once started,
 * while actionField has to be called per frame to time the bursts on the bush. clearSprites stops
 * the wheel and resets the borrowed pointers that the other methods test.
 */
#include "field/FieldThemePark.h"

#include <cmath>
#include <string>

#include "core/GameUtil.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/scene/Sprite.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

const char* const FieldThemePark::SHEETS[7] = {"dummy",      "field02_bg0",  "field02_00", "field02_01",
                                               "field02_02", "field02_02_1", "field02_03"};

namespace {

constexpr float kTurnPerSecond = 3.f;  // degrees

// Repeats a one-second turn without end, so the angle per step is also the speed: at 3 degrees a
// full turn takes 120 seconds.
void turnForever(eng::Node* node, float degreesPerSecond) {
    if (node == nullptr) return;
    node->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.f, degreesPerSecond)));
}

// A looping frame animation placed on `parent` at (x, y).
void addLoop(eng::Node* parent, const char* const* names, int count, float x, float y) {
    JSprite* s = SpriteManager::createTiledSprite(names, count, true, 0.2f);
    if (s == nullptr) return;
    s->setPosition(x, y);
    parent->addChild(s, 0);
    s->startAnimate(0.2f, true, false, -1);
}

}  // namespace

FieldThemePark::FieldThemePark() : Field(2, &THEME, SHEETS, 7, 0.33f, 0.09f) {}

eng::Node* FieldThemePark::createFarBG(eng::Node* node) {
    farLayer = eng::Node::create();
    if (node != nullptr) node->addChild(farLayer, 0);
    skySprite = SpriteManager::createBGEgSprite(farLayer, "bg0_sky.png", 400.f, 240.f, 2.f, 2.f, true);
    ferrisWheel = eng::Sprite::createWithSpriteFrameName("bg0_ferris_wheel.png");
    if (ferrisWheel != nullptr) {
        // The wheel turns about its anchor, so this places the axle slightly above the middle of
        // the picture.
        ferrisWheel->setAnchorPoint(eng::Vec2(0.5f, 0.528f));
        ferrisWheel->setPosition(650.f, 350.f);
        farLayer->addChild(ferrisWheel, 0);
        ferrisLight = eng::Sprite::createWithSpriteFrameName("bg0_ferris_whee_light.png");
        if (ferrisLight != nullptr) {
            // Children of the wheel are placed in its own coordinates, and they turn along with
            // it.
            ferrisLight->setPosition(90.f, 90.f);
            ferrisLight->setScale(2.f);
            ferrisWheel->addChild(ferrisLight, 0);
        }
        for (int i = 0; i < CNT_GONDOLA; ++i) {
            const std::string name = "bg0_ferris_wheel_box" + std::to_string(i) + ".png";
            gondolas[i] = eng::Sprite::createWithSpriteFrameName(name);
            if (gondolas[i] == nullptr) continue;
            const float a = static_cast<float>(i) * 45.f * 3.14159265f / 180.f;
            // Sine for x and cosine for y start at the top and go clockwise in steps of 45
            // degrees: box 0 sits at (90, 180), box 2 at (180, 90).
            gondolas[i]->setPosition(90.f + 90.f * std::sin(a), 90.f + 90.f * std::cos(a));
            ferrisWheel->addChild(gondolas[i], 0);
            turnForever(gondolas[i], -kTurnPerSecond);  // the boxes hang level while the wheel turns
        }
        turnForever(ferrisWheel, kTurnPerSecond);
    }
    // The star shares the wheel's position but hangs on farLayer, so it does not turn.
    if (eng::Sprite* star = eng::Sprite::createWithSpriteFrameName("bg0_ferris_wheel_star.png")) {
        star->setPosition(650.f, 350.f);
        farLayer->addChild(star, 0);
    }
    bushSprite = SpriteManager::createBGEgSprite(farLayer, "bg0_bush.png", 400.f, 168.f, 2.f, 2.f, true);
    return farLayer;
}

eng::Node* FieldThemePark::createBG(eng::Node* node) {
    nearLayer = eng::Node::create();
    eng::Node* parent = node != nullptr ? node : farLayer;
    // On top of everything the far layer holds so far (the z-0 rule), not under its last sprites.
    if (parent != nullptr) SpriteManager::addChild(parent, nearLayer, 0);
    castleStrip = createStrip(nearLayer, "bg1_castle.png", 0.f, 0.f, false);
    flowerStrip = createStrip(nearLayer, "bg1_flowers.png", 0.f, -20.f, true);
    static const char* const kMagic[4] = {"bg1_magicroom1.png", "bg1_magicroom2.png", "bg1_magicroom3.png",
                                          "bg1_magicroom4.png"};
    static const char* const kMerry[2] = {"bg1_merry_go_round1.png", "bg1_merry_go_round2.png"};
    // Rides are attached to the tiles and not to the strip, so the child list being walked does
    // not change. They also move and hide together with their tile.
    for (eng::Node* tile : flowerStrip->getChildren()) {
        if (eng::Sprite* viking = eng::Sprite::createWithSpriteFrameName("bg1_viking.png")) {
            viking->setPosition(61.f, 230.f);
            tile->addChild(viking, 0);
        }
        if (eng::Sprite* magic = eng::Sprite::createWithSpriteFrameName("bg1_magicroom0.png")) {
            magic->setPosition(403.f, 145.f);
            tile->addChild(magic, 0);
            // Half the content size puts the loop in the middle of the still picture that carries
            // it.
            addLoop(magic, kMagic, 4, magic->getContentSize().width / 2.f,
                    magic->getContentSize().height / 2.f);
        }
        if (eng::Sprite* merry = eng::Sprite::createWithSpriteFrameName("bg1_merry_go_round0.png")) {
            merry->setPosition(595.f, 195.f);
            tile->addChild(merry, 0);
            addLoop(merry, kMerry, 2, merry->getContentSize().width / 2.f,
                    merry->getContentSize().height / 2.f);
        }
    }
    return nearLayer;
}

int FieldThemePark::randomFiller(int mode) {
    if (mode == 4) return GameUtil::getRandomInt(1, 7);
    // The upper bound is excluded, so the draw is 0 or 1 and fillers 1 and 7 are equally likely.
    return GameUtil::getRandomInt(0, 2) == 0 ? 1 : 7;
}

void FieldThemePark::initFieldHole(HOLE_INFO_& info, float factor) {
    const float extent = visibleExtent(info.holeLength, factor);
    // The two strips are trimmed separately because their tiles were laid out by separate
    // createStrip calls.
    hideStripTiles(castleStrip, 0, extent);
    hideStripTiles(flowerStrip, 3, extent);
    Field::initFieldHole(info, factor);
}

void FieldThemePark::actionField(float holeLength, float factor) {
    (void)holeLength;
    (void)factor;
    if (++mFrameCount < 100) return;
    // Reset before the bush is checked, so a missing bush still waits another 100 calls before the
    // next test.
    mFrameCount = 0;
    if (bushSprite == nullptr) return;
    const float x = GameUtil::getRandom(100.f, SceneData::CAMERA_W - 100.f);
    const float y = GameUtil::getRandom(SceneData::CAMERA_H / 2.f + 50.f, SceneData::CAMERA_H - 50.f);
    // The bush is created with factors of 2, so a point in its own coordinates is half the screen
    // value: x = 300 becomes 150.
    SpriteManager::createParticle(bushSprite, "bg0_particle.png", 2, x / 2.f, y / 2.f, 0.1f, 60.f, 1.f, 0.f);
}

// The wheel and gondola actions are stopped first, while the pointers are still good; the base
// class then clears its share. With bushSprite null afterwards, actionField makes no more bursts
// until createFarBG has run again.
void FieldThemePark::clearSprites() {
    if (ferrisWheel != nullptr) {
        ferrisWheel->stopAllActions();
        for (eng::Sprite* g : gondolas)
            if (g != nullptr) g->stopAllActions();
    }
    Field::clearSprites();
    skySprite = nullptr;
    bushSprite = nullptr;
    castleStrip = nullptr;
    flowerStrip = nullptr;
    ferrisWheel = nullptr;
    ferrisLight = nullptr;
    for (eng::Sprite*& g : gondolas) g = nullptr;
}
