#pragma once
// A layer filled with one colour (colour × opacity, premultiplied through the blend). draw() paints
// the fill; subclasses call LayerColor::draw then draw their own things. Default blend
// ALPHA_NON_PREMULTIPLIED; settable (e.g. ONE_MINUS_DST_COLOR, ZERO for an invert layer).
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace eng {

class LayerColor : public Layer {
  public:
    // Sized to the default layer size.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& blend) { mBlend = blend; }
    const BlendFunc& getBlendFunc() const { return mBlend; }

    void draw(Renderer* renderer, const Mat& transform) override;

  protected:
    LayerColor() = default;
    BlendFunc mBlend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace eng
