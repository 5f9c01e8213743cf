/*
 * Creates autoreleased frames that each hold one reference to their texture until destruction, so
 * a frame keeps its texture alive even after TextureCache has dropped it.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/scene/Texture2D.h"

namespace eng {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    SpriteFrame* f = new SpriteFrame();
    texture->retain();
    f->mTexture = texture;
    f->mRect = rect;
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

SpriteFrame::~SpriteFrame() {
    safeRelease(mTexture);
}

}  // namespace eng
