#pragma once

namespace eng {
class Node;
}

// Lets a layer's owner act after the layer has drawn. `node` is the calling layer (borrowed),
// `duration` the frame's seconds (SceneData::DURATION).
class SpriteCallback {
  public:
    virtual ~SpriteCallback() = default;
    virtual void callback_update(eng::Node* node, float duration, int flag) = 0;
    virtual void callback_draw(eng::Node* node, int flag) = 0;
};
