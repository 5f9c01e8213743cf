/*
 * Draws a layer and its children inside an optional scissor rectangle, then lets a callback act.
 * The setClip forms only store the rectangle in pixels; visit pushes it on SceneData's stack,
 * draws, runs callback_update and pops it. callback_draw comes from draw, right after the base
 * layer's own drawing. A hidden layer gets neither callback.
 */
#include "sprite/ClipLayer.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "screen/SceneData.h"
#include "screen/SpriteCallback.h"
#include "sprite/SpriteManager.h"

namespace {
// The constructor is protected; this derived type lets the factory call new.
struct ClipLayerMaker : ClipLayer {};
}  // namespace

ClipLayer* ClipLayer::node(SpriteCallback* callback) {
    ClipLayer* l = new ClipLayerMaker();
    if (!l->init()) {
        // Drops the reference that new gave, as autorelease has not been reached.
        l->release();
        return nullptr;
    }
    l->autorelease();
    l->setContentSize(eng::Size(SceneData::CAMERA_W, SceneData::CAMERA_H));
    l->mSpriteCallback = callback;
    return l;
}

ClipLayer* ClipLayer::node(eng::Node* parent, bool visible, SpriteCallback* callback) {
    ClipLayer* l = node(callback);
    if (!l) return nullptr;
    l->setVisible(visible);
    SpriteManager::addChild(parent, l, 0);
    return l;
}

ClipLayer::~ClipLayer() = default;

void ClipLayer::addChild(eng::Node* child) {
    eng::Layer::addChild(child);
}

void ClipLayer::setClip(float x, float y, float w, float h, bool flag) {
    (void)flag;
    // Converted once, so a later fitScreen does not move the stored rectangle. At scale 2 with the
    // scene at the origin, (10, 20, 100, 50) is stored as (20, 40, 200, 100).
    SceneData::setClipScalePos(x, y, w, h);
    mClipRect = eng::Rect(x, y, w, h);
    mClip = true;
}

void ClipLayer::setClip(bool on) {
    mClip = on;
    if (!on) return;
    // The camera is in design points; the stored rectangle is in pixels like the other forms.
    float x = 0, y = 0, w = SceneData::CAMERA_W, h = SceneData::CAMERA_H;
    SceneData::setClipScalePos(x, y, w, h);
    mClipRect = eng::Rect(x, y, w, h);
}

void ClipLayer::setClip(const RSRC_DATA* d) {
    if (!d) return;
    setClip(d->x, d->y, static_cast<float>(d->width), static_cast<float>(d->height), true);
}

void ClipLayer::draw(eng::Renderer* renderer, const eng::Mat& transform) {
    if (!isVisible()) return;
    eng::Layer::draw(renderer, transform);
    if (mSpriteCallback) mSpriteCallback->callback_draw(this, 1);
}

void ClipLayer::visit() {
    if (!isVisible()) return;
    retain();  // the callback may detach this layer
    if (mClip) {
        SceneData::setClip(mClipRect.origin.x, mClipRect.origin.y, mClipRect.size.width,
                           mClipRect.size.height);
    }
    eng::Layer::visit();
    if (mSpriteCallback) {
        eng::Renderer* r = eng::Director::getInstance()->getRenderer();
        // The layer's world transform is in place only while callback_update runs, and the pop
        // keeps the matrix stack balanced. The clip is still active here.
        if (r) r->pushMatrix(getNodeToWorldTransform());
        mSpriteCallback->callback_update(this, SceneData::DURATION, 1);
        if (r) r->popMatrix();
    }
    if (mClip) SceneData::unClip();
    // This may destroy the layer, so no member may be used after it.
    release();
}
