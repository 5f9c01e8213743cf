#pragma once

#include "engine/scene/ClippingNode.h"

namespace eng {
class DrawNode;
}

// Shows its children only inside a stencil polygon (normally a rectangle) in its own coordinates
// (0, 0 at its bottom-left corner). With clipping off the children draw unclipped. Scrolling lists
// and filling gauges are made of it.
class ClipSprite : public eng::ClippingNode {
  public:
    // Position (x, y), content size w x h, anchor (0.5, 0.5), stencil (0, 0)-(w, h); attached at z 0.
    static ClipSprite* spriteWithXYWH(eng::Node* parent, float x, float y, float w, float h, bool clip);

    ~ClipSprite() override;
    void draw(eng::Renderer* renderer, const eng::Mat& transform) override;
    void visit() override;

    void setClip(float x, float y, float w, float h, bool clip);
    // Part of the node's own box: positive rates keep the left/bottom part, negative ones the
    // right/top part; 0 shows nothing. Off leaves the stencil as it was.
    void setClip(float rateX, float rateY, bool clip);
    void setClip(const eng::Vec2* points, int count, bool clip);
    void setClip(bool clip) { mClip = clip; }
    bool isClip() const { return mClip; }
    eng::DrawNode* getStencilNode() const;

  protected:
    ClipSprite() = default;

  private:
    bool mClip = false;
};
