/*
 * Clips a subtree through the stencil buffer: visit() draws the stencil node, switches the
 * renderer to content, then runs the ordinary Node::visit(). The stencil is retained but is not a
 * child, so its visit, cleanup and release are forwarded by hand.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create() {
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* c = new ClippingNode();
    if (!c->init()) {
        c->release();
        return nullptr;
    }
    c->setStencil(stencil);
    c->autorelease();
    return c;
}

ClippingNode::~ClippingNode() {
    safeRelease(mStencil);
}

bool ClippingNode::init() {
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    safeAssign(mStencil, stencil);
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (mStencil) mStencil->cleanup();
}

void ClippingNode::visit() {
    if (!mVisible) return;
    if (!mStencil) {
        // Nothing can pass an empty stencil.
        return;
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    // Keeps this node alive until the closing release(), whatever the visits below let go of.
    retain();
    // The stencil lives in this node's space: visit it under this node's world transform.
    renderer->pushMatrix(renderer->getCurrentMatrix() * getNodeToParentTransform());
    renderer->beginStencil();
    mStencil->visit();
    renderer->stencilDrawContent();
    // Popped before Node::visit(), which must start from the matrix this method was entered with.
    renderer->popMatrix();
    Node::visit();
    renderer->endStencil();
    release();
}

}  // namespace eng
