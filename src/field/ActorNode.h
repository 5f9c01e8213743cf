#pragma once
// The node an actor (golfer or caddie) is drawn in, and the placement both offer on it.
// Field-layer pixels; the node belongs to the scene graph and is borrowed here. Every operation
// does nothing (or returns 0 / false) before the node exists.

namespace eng {
class Node;
}

class ActorNode {
  public:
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
    float scale = 1.f;
};
