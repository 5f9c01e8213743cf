#pragma once
// The rice ball (100 HP): hops 100 pixels right twice, rests, hops back, rests, for ever. Its
// dynamic body follows the hopping node while idle; hit, it lets the ball through (ground only)
// and hops again after 5 s; knocked out it falls through the ground and goes.

#include "field/objects/FieldObject.h"

class FieldObject_gimbab : public FieldObject {
  public:
    FieldObject_gimbab() : FieldObject(KIND_GIMBAB) {}
    void createSpeechs() override;
    void setPositionAct(float x, bool place) override;
    using FieldObject::actB2Object;
    void actB2Object() override;
    void setKO(bool force) override;

  protected:
    bool onContact(b2Body* ball, b2Body* objectBody, bool loud) override;
    void onEnterState(int s) override;
    void onActState() override;
};
