#pragma once

namespace eng {
class Node;
}

// Hears a JSprite's changes: kind 1 a frame was shown (value = index), 2 visibility set,
// 3 horizontal flip set, 4 vertical flip set (value = the new state). `node` is borrowed.
class JSpriteSetCallback {
  public:
    virtual ~JSpriteSetCallback() = default;
    virtual void setJSpriteCallback(eng::Node* node, int kind, int value, int extra) = 0;
};
