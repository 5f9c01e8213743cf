#pragma once

namespace eng {
class Node;
}

// The owner of a SpriteTouchManager. `node` is the registered node (borrowed), `group` its
// registration value, `multiCount` how many finger slots point at the same node, and rateX/rateY
// the touch point as fractions of the node's box (0 left/bottom, 1 right/top; outside the box the
// values leave [0, 1]). Each answer is the node to accept (another node replaces the registered
// one) or null: a refused down, or a released capture on move.
class CallbackSpriteTouch {
  public:
    virtual ~CallbackSpriteTouch() = default;
    virtual eng::Node* callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                         float rateY) = 0;
    virtual eng::Node* callbackTouchMove(eng::Node* node, int group, int multiCount, float rateX,
                                         float rateY) = 0;
    virtual eng::Node* callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX,
                                       float rateY) = 0;
};
