#pragma once
// A textured quad: content size = frame rect size (points = texture pixels). Creation from a
// missing frame, file or texture returns null without asserting. Draws one QuadCommand with the
// node's colour × opacity (premultiplied), blend (default ALPHA_PREMULTIPLIED) and program (default
// "ShaderPositionTextureColor"). Subclasses may override draw() and call Sprite::draw.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

class GLProgram;
class SpriteFrame;
class Texture2D;

class Sprite : public Node {
  public:
    // Empty sprite (no texture; draws nothing until given a frame).
    static Sprite* create();
    // By image file through TextureCache.
    static Sprite* create(const std::string& file);
    // File + rect in texture pixels (top-left origin).
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);

    // Texture and rect from the frame; the content size becomes the frame size. Null ignored.
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    // The current frame (kept alive by the sprite); null when made from texture/rect.
    SpriteFrame* getSpriteFrame() const { return mFrame; }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame && frame == mFrame; }

    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return mTexture; }
    // Rect in texture pixels; the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return mRect; }

    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    bool isFlipX() const { return mFlipX; }
    bool isFlipY() const { return mFlipY; }

    void setBlendFunc(const BlendFunc& blend) { mBlend = blend; }
    const BlendFunc& getBlendFunc() const { return mBlend; }
    // Borrowed program (programs live in GLProgramCache); null restores the standard one.
    void setShaderProgram(GLProgram* program);
    void setProgram(GLProgram* program) { setShaderProgram(program); }
    GLProgram* getShaderProgram() const { return mProgram; }

    void draw(Renderer* renderer, const Mat& transform) override;

    // Node-space quad with texture coordinates and colours (for subclasses).
    const Quad& getQuad() const { return mQuad; }

  protected:
    Sprite() = default;
    void updateColor() override;
    void updateQuad();

    Texture2D* mTexture = nullptr;  // retained
    SpriteFrame* mFrame = nullptr;  // retained
    Rect mRect;
    bool mFlipX = false;
    bool mFlipY = false;
    BlendFunc mBlend = BlendFunc::ALPHA_PREMULTIPLIED;
    GLProgram* mProgram = nullptr;  // borrowed
    Quad mQuad;
};

}  // namespace eng
