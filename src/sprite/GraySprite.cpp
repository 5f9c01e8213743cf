/*
 * Builds sprites from a file or a sprite frame and switches them between normal and gray drawing
 * through SpriteManager. The factories return autoreleased sprites, and a sprite that is destroyed
 * tells SpriteManager to forget it.
 */
#include "sprite/GraySprite.h"

#include "engine/scene/SpriteFrameCache.h"
#include "sprite/SpriteManager.h"

GraySprite* GraySprite::create(const char* file) {
    if (!file) return nullptr;
    GraySprite* s = new GraySprite();
    if (!s->initWithFile(file)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

GraySprite* GraySprite::createWithSpriteFrame(eng::SpriteFrame* frame) {
    if (!frame) return nullptr;
    GraySprite* s = new GraySprite();
    if (!s->initWithSpriteFrame(frame)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

GraySprite* GraySprite::createWithSpriteFrameName(const char* name) {
    if (!name) return nullptr;
    return createWithSpriteFrame(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

// The factory's lists only borrow: a sprite leaving memory leaves them too.
GraySprite::~GraySprite() {
    SpriteManager::forgetSprite(this);
}

void GraySprite::setGray(bool value) {
    if (value == gray) return;
    // SpriteManager is called before the field changes, so on entry there isGray still gives the
    // old value.
    SpriteManager::setGray(this, value);
    gray = value;
}

void GraySprite::draw(eng::Renderer* renderer, const eng::Mat& transform) {
    eng::Sprite::draw(renderer, transform);
}
