#pragma once

#include "engine/scene/Layer.h"
#include "sprite/RsrcData.h"

class SpriteCallback;

// A camera-sized layer that can clip its drawing to a rectangle (kept in screen pixels) and hands
// its update and draw to a SpriteCallback (borrowed) after drawing its children.
class ClipLayer : public eng::Layer {
  public:
    // Autoreleased; content size CAMERA_W x CAMERA_H. The callback may be null.
    static ClipLayer* node(SpriteCallback* callback);
    // The same, attached to `parent` at z 0 (null parent: unattached) and made visible or hidden.
    static ClipLayer* node(eng::Node* parent, bool visible, SpriteCallback* callback);

    ~ClipLayer() override;
    void addChild(eng::Node* child) override;
    using eng::Layer::addChild;
    void draw(eng::Renderer* renderer, const eng::Mat& transform) override;
    void visit() override;
    virtual void setSpriteCallback(SpriteCallback* callback) { mSpriteCallback = callback; }

    // Design points, converted to pixels; turns clipping on. `flag` has no effect.
    void setClip(float x, float y, float w, float h, bool flag);
    // On: the whole camera.
    void setClip(bool on);
    void setClip(const RSRC_DATA* descriptor);
    bool isClip() const { return mClip; }
    const eng::Rect& getClipRect() const { return mClipRect; }

  protected:
    ClipLayer() = default;

  private:
    bool mClip = false;
    eng::Rect mClipRect;                        // pixels
    SpriteCallback* mSpriteCallback = nullptr;  // borrowed
};
