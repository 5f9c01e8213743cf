/*
 * Provides a camera-sized layer whose children are drawn inside the scene's clip rectangle. In
 * each visit the callback's update follows the children, still under the clip, while its drawing
 * hangs on the layer's own draw.
 */
#include "scene/Layer.h"

#include <new>

#include "screen/SceneData.h"
#include "screen/SpriteCallback.h"

Layer* Layer::node(eng::Node* parent) {
    auto* layer = new (std::nothrow) Layer();
    if (layer == nullptr) return nullptr;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->setContentSize(eng::Size(SceneData::CAMERA_W, SceneData::CAMERA_H));
    layer->autorelease();
    // Without a parent the layer has only its autoreleased reference, so the caller must retain or
    // attach it in time.
    if (parent != nullptr) parent->addChild(layer, 0);
    return layer;
}

void Layer::visit() {
    // The callback may detach this layer; the extra reference keeps it alive until visit is done.
    retain();
    SceneData::setClip();
    eng::Layer::visit();
    if (mSpriteCallback != nullptr) mSpriteCallback->callback_update(this, SceneData::DURATION, 1);
    SceneData::unClip();
    release();
}

void Layer::draw(eng::Renderer* renderer, const eng::Mat& transform) {
    eng::Layer::draw(renderer, transform);
    if (mSpriteCallback != nullptr) mSpriteCallback->callback_draw(this, 1);
}
