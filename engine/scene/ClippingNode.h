#pragma once
// Draws its children only where its stencil node drew. The stencil (often a DrawNode polygon) is
// in the clipping node's own space and is drawn into the stencil buffer only. Not inverted, no
// alpha threshold, not nestable. Subclasses choose: ClippingNode::visit clips, Node::visit does not.
#include "engine/scene/Node.h"

namespace eng {

class ClippingNode : public Node {
  public:
    static ClippingNode* create();
    // Retains the stencil.
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;
    bool init() override;

    Node* getStencil() const { return mStencil; }
    void setStencil(Node* stencil);

    void visit() override;
    void cleanup() override;

  protected:
    ClippingNode() = default;
    Node* mStencil = nullptr;  // retained, not a child
};

}  // namespace eng
