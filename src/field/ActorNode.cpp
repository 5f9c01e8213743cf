/*
 * Builds an actor's scene node with its shadow and passes placement calls on to it.
 * `createNodeWithShadow` fills `node`, and the setters and getters test that pointer first, so
 * they may be called earlier. Position, visibility and z order live in the node alone, while the
 * scale is also kept here.
 */
#include "field/ActorNode.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "sprite/JSprite.h"

JSprite* ActorNode::createKindStrip(const std::vector<eng::SpriteFrame*>& frames, eng::Node* parent, float x,
                                    float y, bool visible) {
    JSprite* s = frames.empty() ? nullptr : JSprite::spriteWithSpriteFrames(frames, false, 0.f);
    if (s == nullptr) return nullptr;
    s->setPosition(x, y);
    s->setVisible(visible);
    if (parent != nullptr) parent->addChild(s, 0);
    return s;
}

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
    // The old parent may hold the last reference, so the extra one keeps the node alive between
    // removal and adding.
    node->retain();
    node->removeFromParentAndCleanup(false);
    parent->addChild(node, behind ? -99 : 0);
    node->release();
}

void ActorNode::reorder(int z) {
    // Order is a matter of the parent, so a node outside the tree keeps its z.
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

void ActorNode::createNodeWithShadow(eng::Node* parent, float x, float y, float s, float w, float h) {
    scale = s;
    node = eng::Node::create();
    node->setContentSize(eng::Size(w, h));
    node->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    node->setPosition(x, y);
    node->setScale(s);
    if (parent != nullptr) parent->addChild(node, 0);
    shadow = eng::Sprite::createWithSpriteFrameName("shadow.png");
    if (shadow != nullptr) {
        shadow->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        // The shadow shares the node's bottom centre: for a width of 100 it sits at x 50. Its z of
        // -1 puts it behind children added at 0.
        shadow->setPosition(w / 2.f, 0.f);
        node->addChild(shadow, -1);
    }
}
