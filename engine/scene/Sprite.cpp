/*
 * Builds sprites from a file, frame or texture and keeps one quad ready for drawing. The factories
 * create the object, run an init method and hand both to finishCreate; the init methods end in
 * initWithTexture, which sets texture, rect and colour. Later changes of texture, rect or flip
 * rebuild mQuad through updateQuad, and updateColor fills its vertex colours, so draw only passes
 * the stored quad on. Where the texture is assigned directly, setTextureRect must follow, because
 * the texture coordinates depend on both.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace eng {

namespace {
// Settles the reference held since new: a failed init gives it up at once and yields null, a good
// one leaves it to the autorelease pool, so callers must retain a sprite they want to keep.
Sprite* finishCreate(Sprite* s, bool ok) {
    if (!ok) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}
}  // namespace

Sprite* Sprite::create() {
    Sprite* s = new Sprite();
    return finishCreate(s, s->init());
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* s = new Sprite();
    return finishCreate(s, s->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* s = new Sprite();
    return finishCreate(s, s->initWithFile(file, rect));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return nullptr;
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* s = new Sprite();
    return finishCreate(s, s->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // Checked here because getContentSize is called on the texture before any init method runs.
    if (!texture) return nullptr;
    Sprite* s = new Sprite();
    return finishCreate(s, s->initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    Sprite* s = new Sprite();
    return finishCreate(s, s->initWithTexture(texture, rect));
}

Sprite::~Sprite() {
    safeRelease(mFrame);
    safeRelease(mTexture);
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect::ZERO);
}

// Accepts a null texture, which is how init() makes an empty sprite. The texture goes in before
// the rect so that updateQuad, reached through setTextureRect, divides by the new texture's size.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    mAnchorPoint = Vec2::ANCHOR_MIDDLE;
    safeAssign(mTexture, texture);
    setTextureRect(rect);
    updateColor();
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect())) return false;
    safeAssign(mFrame, frame);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    return initWithTexture(texture, rect);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    safeAssign(mFrame, frame);
    safeAssign(mTexture, frame->getTexture());
    setTextureRect(frame->getRect());
}

// Keeps mRect and the content size, so the same pixel rect is mapped onto the new texture and only
// the texture coordinates change.
void Sprite::setTexture(Texture2D* texture) {
    safeAssign(mTexture, texture);
    updateQuad();
}

void Sprite::setTextureRect(const Rect& rect) {
    mRect = rect;
    setContentSize(rect.size);
    updateQuad();
}

void Sprite::setFlipX(bool flip) {
    mFlipX = flip;
    updateQuad();
}

void Sprite::setFlipY(bool flip) {
    mFlipY = flip;
    updateQuad();
}

void Sprite::setShaderProgram(GLProgram* program) {
    mProgram = program;
}

// Rebuilds positions and texture coordinates from mRect, mTexture and the flip flags; colours are
// left alone. Without a texture of positive size the coordinates stay 0, which avoids a division
// by zero.
void Sprite::updateQuad() {
    const float w = mRect.size.width, h = mRect.size.height;
    mQuad.bl.vertex = Vec2(0.f, 0.f);
    mQuad.br.vertex = Vec2(w, 0.f);
    mQuad.tl.vertex = Vec2(0.f, h);
    mQuad.tr.vertex = Vec2(w, h);
    float u0 = 0.f, u1 = 0.f, v0 = 0.f, v1 = 0.f;
    if (mTexture && mTexture->getPixelsWide() > 0 && mTexture->getPixelsHigh() > 0) {
        const float tw = static_cast<float>(mTexture->getPixelsWide());
        const float th = static_cast<float>(mTexture->getPixelsHigh());
        // With a 256x128 texture and a rect at (64,32) sized 32x16, u runs from 0.25 to 0.375 and
        // v from 0.25 to 0.375.
        u0 = mRect.getMinX() / tw;
        u1 = mRect.getMaxX() / tw;
        // Rect y runs down from the image's first row; v = 0 is that row.
        v0 = mRect.getMinY() / th;
        v1 = mRect.getMaxY() / th;
    }
    // Flipping swaps texture coordinates only, so the corners and the content size stay where they
    // are.
    if (mFlipX) std::swap(u0, u1);
    if (mFlipY) std::swap(v0, v1);
    mQuad.bl.u = u0;
    // The bottom corners take v1, the rect's last row, because node y runs up while image rows run
    // down.
    mQuad.bl.v = v1;
    mQuad.br.u = u1;
    mQuad.br.v = v1;
    mQuad.tl.u = u0;
    mQuad.tl.v = v0;
    mQuad.tr.u = u1;
    mQuad.tr.v = v0;
}

void Sprite::updateColor() {
    // Premultiplied: the colour is scaled by the opacity too.
    const unsigned a = mOpacity;
    // The product is computed as unsigned, so 255 * 255 does not overflow a byte before the
    // division. Red 200 at opacity 128 gives 25600 / 255 = 100, rounded down.
    Color4B c(static_cast<uint8_t>(mColor.r * a / 255), static_cast<uint8_t>(mColor.g * a / 255),
              static_cast<uint8_t>(mColor.b * a / 255), mOpacity);
    mQuad.bl.color = mQuad.br.color = mQuad.tl.color = mQuad.tr.color = c;
}

void Sprite::draw(Renderer* renderer, const Mat& transform) {
    if (!mTexture || mRect.size.width <= 0.f || mRect.size.height <= 0.f) return;
    QuadCommand cmd;
    cmd.texture = mTexture;
    cmd.program = mProgram;
    cmd.blend = mBlend;
    cmd.transform = transform;
    // The command points at the member quad and does not own it.
    cmd.quads = &mQuad;
    cmd.quadCount = 1;
    renderer->drawQuads(cmd);
}

}  // namespace eng
