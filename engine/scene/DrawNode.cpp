/*
 * Turns polygons, segments, dots and circles into one flat triangle list in node space, which
 * draw() submits as a single command. Rectangles and segments go through drawPolygon() and circles
 * through drawSegment(), while dots append their triangles directly. Shapes pile up in call order
 * until clear().
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace eng {

DrawNode* DrawNode::create() {
    DrawNode* d = new DrawNode();
    if (!d->init()) {
        d->release();
        return nullptr;
    }
    d->autorelease();
    return d;
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
    if (!points || count < 3) return;
    const Color4B f(fill);
    // Fan from the first point (the polygon is convex).
    for (int i = 1; i + 1 < count; ++i) {
        // A polygon of n points gives n - 2 triangles: 4 points give (0,1,2) and (0,2,3), so 6
        // vertices.
        mVertices.push_back({points[0], f});
        mVertices.push_back({points[i], f});
        mVertices.push_back({points[i + 1], f});
    }
    if (borderWidth > 0.f) {
        const Color4B b(borderColor);
        const float half = borderWidth * 0.5f;
        for (int i = 0; i < count; ++i) {
            Vec2 p0 = points[i];
            // The modulo closes the outline by joining the last point to the first.
            Vec2 p1 = points[(i + 1) % count];
            Vec2 d = (p1 - p0).getNormalized();
            // The edge direction turned 90 degrees and scaled to half the width, so the border
            // straddles the edge: width 4 reaches 2 units to each side.
            Vec2 n(-d.y * half, d.x * half);
            Vec2 a = p0 + n, bb = p0 - n, c = p1 + n, e = p1 - n;
            mVertices.push_back({a, b});
            mVertices.push_back({bb, b});
            mVertices.push_back({c, b});
            mVertices.push_back({bb, b});
            mVertices.push_back({e, b});
            mVertices.push_back({c, b});
        }
    }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 pts[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawPolygon(pts, 4, color, 0.f, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    // The negated test also turns away a NaN radius.
    if (!(radius > 0.f)) return;
    Vec2 d = (to - from).getNormalized();
    // A zero direction would collapse the quad. With the x axis instead, equal end points give a
    // square of side 2 * radius centred on them.
    if (d == Vec2::ZERO) d = Vec2(1.f, 0.f);
    const Vec2 n(-d.y * radius, d.x * radius);
    const Vec2 a = from - d * radius, b = to + d * radius;
    // From (0,0) to (10,0) with radius 1, the corners are (-1,-1), (11,-1), (11,1) and (-1,1).
    const Vec2 pts[4] = {a - n, b - n, b + n, a + n};
    drawPolygon(pts, 4, color, 0.f, color);
}

void DrawNode::drawDot(const Vec2& center, float radius, const Color4F& color, int segments) {
    if (!(radius > 0.f)) return;
    if (segments < 3) segments = 3;
    if (segments > 256) segments = 256;
    const Color4B c(color);
    const float step = 2.f * static_cast<float>(M_PI) / static_cast<float>(segments);
    Vec2 prev = center + Vec2(radius, 0.f);
    for (int i = 1; i <= segments; ++i) {
        const float t = step * static_cast<float>(i);
        const Vec2 next = center + Vec2(std::cos(t) * radius, std::sin(t) * radius);
        mVertices.push_back({center, c});
        mVertices.push_back({prev, c});
        mVertices.push_back({next, c});
        prev = next;
    }
}

void DrawNode::drawCircle(const Vec2& center, float radius, float lineWidth, const Color4F& color,
                          int segments) {
    if (!(radius > 0.f) || !(lineWidth > 0.f)) return;
    if (segments < 3) segments = 3;
    if (segments > 256) segments = 256;
    const float step = 2.f * static_cast<float>(M_PI) / static_cast<float>(segments);
    Vec2 prev = center + Vec2(radius, 0.f);
    for (int i = 1; i <= segments; ++i) {
        const float t = step * static_cast<float>(i);
        const Vec2 next = center + Vec2(std::cos(t) * radius, std::sin(t) * radius);
        // Halved because drawSegment() takes the reach on each side. It also runs past both ends
        // by that much, so neighbouring sides overlap at the joints.
        drawSegment(prev, next, lineWidth * 0.5f, color);
        prev = next;
    }
}

void DrawNode::clear() {
    mVertices.clear();
}

Rect DrawNode::getDrawnBounds() const {
    if (mVertices.empty()) return Rect::ZERO;
    // Seeded from a real vertex, not zero, so a shape far from the origin does not stretch its
    // bounds to include it.
    float minX = mVertices[0].vertex.x, maxX = minX, minY = mVertices[0].vertex.y, maxY = minY;
    for (const V2F_C4B& v : mVertices) {
        minX = std::min(minX, v.vertex.x);
        maxX = std::max(maxX, v.vertex.x);
        minY = std::min(minY, v.vertex.y);
        maxY = std::max(maxY, v.vertex.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void DrawNode::draw(Renderer* renderer, const Mat& transform) {
    if (mVertices.empty()) return;
    TrianglesCommand cmd;
    cmd.blend = mBlend;
    cmd.transform = transform;
    // The command points into mVertices, whose storage may move or empty with the next draw call
    // or clear().
    cmd.vertices = mVertices.data();
    cmd.vertexCount = static_cast<int>(mVertices.size());
    renderer->drawTriangles(cmd);
}

}  // namespace eng
