/*
 * Clips children to a polygon drawn into a DrawNode stencil. The rectangle and rate forms of
 * setClip both end in the polygon form, which redraws the stencil, and visit picks the clipped or
 * the plain path by the flag.
 */
#include "sprite/ClipSprite.h"

#include <cmath>

#include "engine/scene/DrawNode.h"
#include "sprite/SpriteManager.h"

namespace {
struct ClipSpriteMaker : ClipSprite {};
const eng::Color4F kWhite(1, 1, 1, 1);
}  // namespace

ClipSprite* ClipSprite::spriteWithXYWH(eng::Node* parent, float x, float y, float w, float h, bool clip) {
    ClipSprite* c = new ClipSpriteMaker();
    if (!c->init()) {
        c->release();
        return nullptr;
    }
    c->autorelease();
    eng::DrawNode* stencil = eng::DrawNode::create();
    if (!stencil) return nullptr;
    // The stencil must be in place before setClip, which draws into it.
    c->setStencil(stencil);
    c->setPosition(x, y);
    c->setContentSize(eng::Size(w, h));
    c->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    c->setClip(0.f, 0.f, w, h, clip);
    SpriteManager::addChild(parent, c, 0);
    return c;
}

ClipSprite::~ClipSprite() = default;

eng::DrawNode* ClipSprite::getStencilNode() const {
    return dynamic_cast<eng::DrawNode*>(getStencil());
}

void ClipSprite::setClip(float x, float y, float w, float h, bool clip) {
    const eng::Vec2 pts[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    setClip(pts, 4, clip);
}

void ClipSprite::setClip(float rateX, float rateY, bool clip) {
    mClip = clip;
    if (!clip) return;
    const eng::Size& s = getContentSize();
    float a = s.width * rateX, b = s.height * rateY;
    // Width 200 with rateX -0.25 gives a = -50: the clip starts at 150 and is 50 wide, the right
    // quarter. Rates aren't limited, so one above 1 reaches past the box.
    setClip(a < 0 ? s.width + a : 0.f, b < 0 ? s.height + b : 0.f, std::fabs(a), std::fabs(b), true);
}

void ClipSprite::setClip(const eng::Vec2* points, int count, bool clip) {
    mClip = clip;
    eng::DrawNode* d = getStencilNode();
    if (!d || !points) return;
    // Without clearing, the new polygon would add to the old one and the visible area could only
    // grow.
    d->clear();
    d->drawPolygon(points, count, kWhite, 1.f, kWhite);
}

void ClipSprite::draw(eng::Renderer* renderer, const eng::Mat& transform) {
    if (isVisible()) eng::ClippingNode::draw(renderer, transform);
}

void ClipSprite::visit() {
    if (mClip) {
        eng::ClippingNode::visit();
    } else {
        // Skips ClippingNode's visit, so the stencil plays no part.
        eng::Node::visit();
    }
}
