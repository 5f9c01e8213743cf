#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

// A filled rectangle of the node's content size, drawn as four position-colour vertices, with an
// optional two-colour gradient. Colours are 0xAARRGGBB; opacity 0-255 multiplies every vertex alpha.
class RectSprite : public eng::Node {
  public:
    // Anchor (0.5, 0.5) at (x, y), size w x h, attached at z 0 (null parent: unattached).
    static RectSprite* spriteWithData(float x, float y, float w, float h, uint32_t color, eng::Node* parent,
                                      bool visible);

    using eng::Node::setColor;
    // Solid colour; switches the blend to (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
    void setColor(uint32_t color);
    // Gradient from `start` to `end` along `direction`.
    void setGradient(uint32_t start, uint32_t end, const eng::Vec2& direction, bool compressed);
    void setOpacity(uint8_t alpha) override;
    bool isColor(uint32_t color) const;

    void setContentSize(const eng::Size& size) override;
    void setWidth(float w);
    void setHeight(float h);
    void setWH(float w, float h);
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
    float getLeft() const;
    float getRight() const;
    float getBottom() const;
    float getTop() const;

    const eng::V2F_C4B* getVertices() const { return mVertices; }
    const eng::BlendFunc& getBlendFunc() const { return mBlend; }
    void draw(eng::Renderer* renderer, const eng::Mat& transform) override;

  protected:
    RectSprite();
    void updateColor() override;

  private:
    void updatePositions();

    eng::Color4B mStartColor{255, 255, 255, 255};
    eng::Color4B mEndColor{255, 255, 255, 255};
    eng::Vec2 mDirection{0.f, -1.f};
    bool mGradient = false;
    bool mCompressed = false;
    bool mColored = false;
    eng::V2F_C4B mVertices[4];
    eng::BlendFunc mBlend = eng::BlendFunc::ALPHA_PREMULTIPLIED;
};
