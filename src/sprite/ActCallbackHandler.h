#pragma once

namespace eng {
class Node;
}

// Hears a JSprite's animation: code 2 after every tick, 3 when a run ends normally (also from
// action sequences ending in ActCallbackSprite::actCallback_handler). `node` is borrowed.
class ActCallbackHandler {
  public:
    virtual ~ActCallbackHandler() = default;
    virtual void actCallback(eng::Node* node, int code) = 0;
};
