#pragma once
// A rectangle of a texture, in texture pixels with the origin at the image's top-left (the first
// row of the file). Frames are unrotated and untrimmed. Retains its texture.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Texture2D;

class SpriteFrame : public Ref {
  public:
    // Autoreleased; null when texture is null.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // The whole texture.
    static SpriteFrame* createWithTexture(Texture2D* texture);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return mTexture; }
    const Rect& getRect() const { return mRect; }
    void setRect(const Rect& rect) { mRect = rect; }
    // Size in points (equal to the rect size).
    Size getOriginalSize() const { return mRect.size; }

  private:
    SpriteFrame() = default;
    Texture2D* mTexture = nullptr;
    Rect mRect;
};

}  // namespace eng
