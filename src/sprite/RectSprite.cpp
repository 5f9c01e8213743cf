/*
 * Draws a rectangle in one colour or a two-colour gradient from four vertices held by the node.
 * Setters store the base colours and the size, then updateColor() or updatePositions() rewrites
 * the vertices, and draw() only hands them to the renderer. Both updaters and the index table
 * share one corner order: bottom left, bottom right, top left, top right.
 */
#include "sprite/RectSprite.h"

#include <cmath>

#include "sprite/SpriteManager.h"

namespace {
// Opens the protected constructor to spriteWithData().
struct RectSpriteMaker : RectSprite {};
}  // namespace

RectSprite::RectSprite() {
    updatePositions();
}

RectSprite* RectSprite::spriteWithData(float x, float y, float w, float h, uint32_t color, eng::Node* parent,
                                       bool visible) {
    RectSprite* r = new RectSpriteMaker();
    r->autorelease();
    r->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    r->setContentSize(eng::Size(w, h));
    r->setColor(color);
    SpriteManager::setEgNode(r, parent, 0, x, y, visible, 0);
    return r;
}

// Also ends a gradient. Both colours are set alike, and mColored lets draw() start showing the
// rectangle.
void RectSprite::setColor(uint32_t color) {
    mStartColor = SpriteManager::getColor4(color);
    mEndColor = mStartColor;
    mGradient = false;
    mColored = true;
    mBlend = eng::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    updateColor();
}

void RectSprite::setGradient(uint32_t start, uint32_t end, const eng::Vec2& direction, bool compressed) {
    mStartColor = SpriteManager::getColor4(start);
    mEndColor = SpriteManager::getColor4(end);
    mDirection = direction;
    mCompressed = compressed;
    mGradient = true;
    mColored = true;
    mBlend = eng::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    updateColor();
}

void RectSprite::setOpacity(uint8_t alpha) {
    eng::Node::setOpacity(alpha);
    updateColor();
}

// Compares the base colour, so opacity has no influence; a gradient matches no colour.
bool RectSprite::isColor(uint32_t color) const {
    return !mGradient && mStartColor == SpriteManager::getColor4(color);
}

// Works from the stored base colours each time, so repeated opacity changes do not add up. Base
// alpha 200 at opacity 128 gives 200 * 128 / 255, rounded to 100.
void RectSprite::updateColor() {
    const float op = getOpacity() / 255.f;
    if (!mGradient) {
        eng::Color4B c = mStartColor;
        c.a = static_cast<uint8_t>(std::lround(mStartColor.a * op));
        for (eng::V2F_C4B& v : mVertices) v.color = c;
        return;
    }
    eng::Vec2 d = mDirection.getNormalized();
    const float r2 = std::sqrt(2.f);
    if (mCompressed) {
        float sum = std::fabs(d.x) + std::fabs(d.y);
        // Stretches the direction so that opposite corners reach the pure colours. For (0, -1) the
        // plain gradient gives u = 0.15 at the bottom and 0.85 at the top; compressed, y becomes
        // -1.41 and u runs from 0 to 1. The test avoids a division by zero.
        if (sum > 0) d = d * (r2 / sum);
    }
    for (int i = 0; i < 4; ++i) {
        float sx = (i == 1 || i == 3) ? -d.x : d.x;
        float sy = (i == 2 || i == 3) ? -d.y : d.y;
        // u is the share of the start colour: 1 is all start, 0 all end.
        float u = (sx + r2 + sy) / (2.f * r2);
        auto mix = [&](uint8_t s, uint8_t e) {
            float v = e + (s - e) * u;
            return static_cast<uint8_t>(std::lround(std::fmin(255.f, std::fmax(0.f, v))));
        };
        eng::Color4B c(mix(mStartColor.r, mEndColor.r), mix(mStartColor.g, mEndColor.g),
                       mix(mStartColor.b, mEndColor.b), mix(mStartColor.a, mEndColor.a));
        // Opacity comes after the mix, so it scales the blended alpha.
        c.a = static_cast<uint8_t>(std::lround(c.a * op));
        mVertices[i].color = c;
    }
}

void RectSprite::updatePositions() {
    const eng::Size& s = getContentSize();
    mVertices[0].vertex = eng::Vec2(0, 0);
    mVertices[1].vertex = eng::Vec2(s.width, 0);
    mVertices[2].vertex = eng::Vec2(0, s.height);
    mVertices[3].vertex = eng::Vec2(s.width, s.height);
}

// Width and height setters all pass through here, which keeps the vertices in step with the node's
// size.
void RectSprite::setContentSize(const eng::Size& size) {
    eng::Node::setContentSize(size);
    updatePositions();
}

void RectSprite::setWidth(float w) {
    setContentSize(eng::Size(w, getContentSize().height));
}
void RectSprite::setHeight(float h) {
    setContentSize(eng::Size(getContentSize().width, h));
}
void RectSprite::setWH(float w, float h) {
    setContentSize(eng::Size(w, h));
}
// Edges are in the parent's space and ignore scale and rotation: x = 100 with width 40 and a
// centred anchor gives 80 and 120.
float RectSprite::getLeft() const {
    return getPositionX() - getAnchorPointInPoints().x;
}
float RectSprite::getRight() const {
    return getLeft() + getWidth();
}
float RectSprite::getBottom() const {
    return getPositionY() - getAnchorPointInPoints().y;
}
float RectSprite::getTop() const {
    return getBottom() + getHeight();
}

void RectSprite::draw(eng::Renderer* renderer, const eng::Mat& transform) {
    if (!renderer || !mColored) return;
    // Two triangles that share the diagonal between corners 1 and 2.
    static const uint16_t kStrip[6] = {0, 1, 2, 2, 1, 3};
    eng::TrianglesCommand cmd;
    cmd.blend = mBlend;
    cmd.transform = transform;
    cmd.vertices = mVertices;
    cmd.vertexCount = 4;
    cmd.indices = kStrip;
    cmd.indexCount = 6;
    renderer->drawTriangles(cmd);
}
