/*
 * Fills a layer's content box with one colour, held in the node's own colour and opacity, so
 * setColor() and setOpacity() show at the next draw.
 */
#include "engine/scene/LayerColor.h"

namespace eng {

LayerColor* LayerColor::create(const Color4B& color) {
    Size s = getDefaultSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* l = new LayerColor();
    if (!l->initWithColor(color, width, height)) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    mColor = Color3B(color.r, color.g, color.b);
    mOpacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer* renderer, const Mat& transform) {
    // Zero opacity is invisible under this blend only; another blend may still change the picture,
    // so the fill is then drawn.
    if (mOpacity == 0 && mBlend == BlendFunc::ALPHA_NON_PREMULTIPLIED) return;
    const float w = mContentSize.width, h = mContentSize.height;
    if (w <= 0.f || h <= 0.f) return;
    const Color4B c(mColor, mOpacity);
    // Two triangles that share the diagonal from (w, 0) to (0, h).
    const V2F_C4B v[6] = {{{0.f, 0.f}, c}, {{w, 0.f}, c}, {{0.f, h}, c},
                          {{w, 0.f}, c},   {{w, h}, c},   {{0.f, h}, c}};
    TrianglesCommand cmd;
    cmd.blend = mBlend;
    cmd.transform = transform;
    cmd.vertices = v;
    cmd.vertexCount = 6;
    renderer->drawTriangles(cmd);
}

}  // namespace eng
