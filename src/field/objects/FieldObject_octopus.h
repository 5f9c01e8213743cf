#pragma once
// An octopus floating on a water hazard (150 HP): placed on the water surface (or 90 pixels
// above the ground where there is none); reacts like a standing figure, with sound 65.

#include "field/objects/FieldObject.h"

class FieldObject_octopus : public FieldObject {
  public:
    FieldObject_octopus() : FieldObject(KIND_OCTOPUS) {}
    void setPositionAct(float x, bool place) override;

  protected:
    bool onContact(b2Body* ball, b2Body* objectBody, bool loud) override;
};
