#pragma once
// The balloon (150 HP) carrying a treasure chest on a rope. It floats 300 pixels above the
// ground with a gentle bob; the chest and the rope hang from it by two revolute joints. Popping
// the balloon or hitting the chest cuts the rope: the balloon rises away, the chest falls and,
// once on the ground (state 3), opens into a reward; then the object is cleared. The object
// stays valid while its chest exists.

#include "field/objects/FieldObject.h"

class FieldObject_treasureBox : public FieldObject {
  public:
    FieldObject_treasureBox() : FieldObject(KIND_TREASURE_BOX) {}
    ~FieldObject_treasureBox() override;

    bool createObject(eng::Node* node, b2World* world, float x) override;
    void createSpeechs() override;
    void setPositionAct(float x, bool place) override;
    void clearObject() override;
    using FieldObject::actB2Object;
    void actB2Object() override;
    bool isValidOject() const override { return chestBody != nullptr; }
    void contactGroundKOChest(b2Body* groundBody) override;
    void setKO(bool force) override;
    // Destroys both joints (only outside a world step).
    void clearJoint();
    // Back to idle after a hit: the body at the sprite, upright, the masks of idle.
    void setActive();

    eng::Sprite* ropeSprite = nullptr;
    b2Body* ropeBody = nullptr;  // owned
    b2Joint* joints[2] = {};     // owned by the world, destroyed here

  protected:
    bool onContact(b2Body* ball, b2Body* objectBody, bool loud) override;
    void onEnterState(int s) override;
    void onActState() override;
    void hangChest();

    B2D_USER_DATA_* ropeUserData = nullptr;  // owned
};
