#pragma once
// The node an actor (golfer or caddie) is drawn in, and the placement both offer on it.
// Field-layer pixels; the node belongs to the scene graph and is borrowed here. Every operation
// does nothing (or returns 0 / false) before the node exists.

#include <vector>

namespace eng {
class Node;
class Sprite;
class SpriteFrame;
}  // namespace eng
class JSprite;

class ActorNode {
  public:
    // A still sprite over `frames` (one per kind: the catalogue's strip) at (x, y) on `parent`
    // (may be null); null when `frames` is empty. Autoreleased, or owned by the parent.
    static JSprite* createKindStrip(const std::vector<eng::SpriteFrame*>& frames, eng::Node* parent, float x,
                                    float y, bool visible);

    void setScale(float s);
    void initScale() { setScale(1.f); }
    float getScale() const { return scale; }
    void setVisible(bool visible);
    bool isVisible() const;
    // Moves the node under `parent`, behind its children (z -99) or at z 0.
    void setParent(eng::Node* parent, bool behind);
    void reorder(int z);
    int getZOrder() const;
    eng::Node* getSpriteNode() const { return node; }
    void setPosition(float x, float y);
    void setPosX(float x);
    void setPosY(float y);
    float getPosX() const;
    float getPosY() const;

    eng::Node* node = nullptr;
    eng::Sprite* shadow = nullptr;  // the node's child
    float scale = 1.f;

  protected:
    // The actor's node (w x h, anchor (0.5, 0)) at (x, y) and scale `s` on `parent` (may be
    // null), with its shadow behind the motions.
    void createNodeWithShadow(eng::Node* parent, float x, float y, float s, float w, float h);
};
