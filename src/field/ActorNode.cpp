/*
 * Forwards placement calls to a borrowed scene node that may not exist yet. Only the scale is also
 * kept here, so getScale() answers without a node; the other getters read the node itself.
 */
#include "field/ActorNode.h"

#include "engine/scene/Node.h"

void ActorNode::setScale(float s) {
    scale = s;
    if (node != nullptr) node->setScale(s);
}

void ActorNode::setVisible(bool visible) {
    if (node != nullptr) node->setVisible(visible);
}

bool ActorNode::isVisible() const {
    return node != nullptr && node->isVisible();
}

void ActorNode::setParent(eng::Node* parent, bool behind) {
    if (node == nullptr || parent == nullptr) return;
    // Removal drops the old parent's reference, which may be the last one; the extra retain keeps
    // the node alive until the new parent holds it.
    node->retain();
    node->removeFromParentAndCleanup(false);
    parent->addChild(node, behind ? -99 : 0);
    node->release();
}

void ActorNode::reorder(int z) {
    // Order is kept by the parent, so a detached node is left alone.
    if (node != nullptr && node->getParent() != nullptr) node->getParent()->reorderChild(node, z);
}

int ActorNode::getZOrder() const {
    return node != nullptr ? node->getLocalZOrder() : 0;
}

void ActorNode::setPosition(float x, float y) {
    if (node != nullptr) node->setPosition(x, y);
}

void ActorNode::setPosX(float x) {
    if (node != nullptr) node->setPositionX(x);
}

void ActorNode::setPosY(float y) {
    if (node != nullptr) node->setPositionY(y);
}

float ActorNode::getPosX() const {
    return node != nullptr ? node->getPositionX() : 0.f;
}

float ActorNode::getPosY() const {
    return node != nullptr ? node->getPositionY() : 0.f;
}
