#pragma once
// Filled, bordered convex polygons in node space, kept until clear(). Colours are Color4F
// (straight alpha); drawn as position-colour triangles with the standard position-colour program.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

class DrawNode : public Node {
  public:
    static DrawNode* create();

    // Convex polygon; count < 3 or null points draws nothing. borderWidth <= 0 draws no border.
    void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                     const Color4F& borderColor);
    // Solid rectangle between two corners.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // A thick line with square ends, `radius` points each side (the physics debug drawer's
    // segments, axes and outlines).
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A filled disc of `segments` sides (at least 3); dots and solid circles.
    void drawDot(const Vec2& center, float radius, const Color4F& color, int segments = 16);
    // A circle outline of `segments` sides with the given line width.
    void drawCircle(const Vec2& center, float radius, float lineWidth, const Color4F& color,
                    int segments = 16);
    void clear();

    void setBlendFunc(const BlendFunc& blend) { mBlend = blend; }
    const BlendFunc& getBlendFunc() const { return mBlend; }
    // Triangle-list vertices built so far.
    const std::vector<V2F_C4B>& getVertices() const { return mVertices; }
    // Bounds of everything drawn, in node space (ZERO when empty).
    Rect getDrawnBounds() const;

    void draw(Renderer* renderer, const Mat& transform) override;

  protected:
    DrawNode() = default;
    std::vector<V2F_C4B> mVertices;
    BlendFunc mBlend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace eng
