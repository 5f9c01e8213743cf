/*
 * Runs one scene's frame from the engine's callbacks. update advances the shared frame clock in
 * SceneData, visit runs the scene's logic and then draws the tree, and draw adds the scene's and
 * the callback's own drawing over the layer's colour. Keys and touches are passed on to the scene.
 * Until setScheduleUpdate supplies an owner, visit returns at once and input is dropped.
 */
#include "scene/BaseLayer.h"

#include <new>

#include "engine/scene/Scene.h"
#include "scene/Scene.h"
#include "screen/SceneData.h"
#include "screen/SpriteCallback.h"

BaseLayer* BaseLayer::layerWithScene(int argb) {
    auto* layer = new (std::nothrow) BaseLayer();
    if (layer == nullptr) return nullptr;
    const uint32_t c = static_cast<uint32_t>(argb);
    // Each cast keeps the low 8 bits after the shift: 0xFF102A43 gives red 0x10, green 0x2A, blue
    // 0x43 and alpha 0xFF.
    const eng::Color4B color(static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                             static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 24));
    if (!layer->initWithColor(color, SceneData::CAMERA_W, SceneData::CAMERA_H)) {
        // The layer is not in the autorelease pool yet, so a failed init has to delete it
        // directly.
        delete layer;
        return nullptr;
    }
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    layer->autorelease();
    return layer;
}

BaseLayer::~BaseLayer() {
    mScene = nullptr;
}

void BaseLayer::setScheduleUpdate(eng::Scene* scene, Scene* owner) {
    mScene = owner;
    scheduleUpdate();
    if (scene != nullptr) scene->addChild(this, 0);
}

void BaseLayer::update(float dt) {
    action(dt);
}

void BaseLayer::action(float dt) {
    SceneData::advanceFrame(dt);
}

void BaseLayer::visit() {
    if (mScene == nullptr) return;
    // The scene switch inside callback_update removes this layer from its parent.
    retain();
    // Logic runs before the children are visited, so they are drawn with this frame's state.
    mScene->actionScene();
    SceneData::setClip();
    eng::LayerColor::visit();
    if (mSpriteCallback != nullptr) mSpriteCallback->callback_update(this, SceneData::DURATION, 1);
    SceneData::unClip();
    // This may drop the last reference, so no member may be touched after it.
    release();
}

void BaseLayer::draw(eng::Renderer* renderer, const eng::Mat& transform) {
    eng::LayerColor::draw(renderer, transform);
    // Tested again because clearScene can reset the pointer after visit has checked it.
    if (mScene != nullptr) mScene->drawScene();
    if (mSpriteCallback != nullptr) mSpriteCallback->callback_draw(this, 1);
}

void BaseLayer::keyBackClicked() {
    if (mScene != nullptr) mScene->keyBackClicked();
}

void BaseLayer::keyMenuClicked() {
    if (mScene != nullptr) mScene->keyMenuClicked();
}

void BaseLayer::touchesBegan(const std::vector<eng::Touch*>& touches) {
    if (mScene != nullptr) mScene->ccTouchesBegan(touches);
}

void BaseLayer::touchesMoved(const std::vector<eng::Touch*>& touches) {
    if (mScene != nullptr) mScene->ccTouchesMoved(touches);
}

void BaseLayer::touchesEnded(const std::vector<eng::Touch*>& touches) {
    if (mScene != nullptr) mScene->ccTouchesEnded(touches);
}
