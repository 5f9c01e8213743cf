#pragma once

#include "engine/scene/Layer.h"

class SpriteCallback;

// An auxiliary layer of CAMERA_W x CAMERA_H points that clips to the scene rectangle and lets its
// owner draw after its children (SpriteCallback).
class Layer : public eng::Layer {
  public:
    // Creates the layer and adds it to `parent` (borrowed, may be null) at z-order 0.
    // Owned by the parent; null on failure.
    static Layer* node(eng::Node* parent);

    void setSpriteCallback(SpriteCallback* callback) { mSpriteCallback = callback; }

    void visit() override;
    void draw(eng::Renderer* renderer, const eng::Mat& transform) override;

  protected:
    Layer() = default;

  private:
    SpriteCallback* mSpriteCallback = nullptr;  // borrowed
};
