#pragma once

#include "engine/scene/Node.h"

class ActCallbackHandler;

// Targets of call-a-function steps in action sequences (hide, fade, report to a handler).
// Fades last 0.5 s. Every operation takes a null node and does nothing.
class ActCallbackSprite : public eng::Node {
  public:
    static void actCallback_inVisible(eng::Node* node);
    static void actCallback_fadeIn(eng::Node* node);
    static void actCallback_fadeOut(eng::Node* node);
    static void actCallback_fadeOutNInVisible(eng::Node* node);
    // handler->actCallback(node, 3); `handler` is an ActCallbackHandler* (borrowed).
    static void actCallback_handler(eng::Node* node, void* handler);

    // Anchor (0.5, 0.5), position (x, y), size w x h, attached at z 0.
    static ActCallbackSprite* spriteWithData(eng::Node* parent, float x, float y, float w, float h,
                                             bool visible);

  protected:
    ActCallbackSprite() = default;
};
