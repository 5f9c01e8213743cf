#pragma once
// The dash arrow: a plain obstacle standing on the ground. It never reacts to the ball and
// never dies (999 HP, no gauge).

#include "field/objects/FieldObject.h"

class FieldObject_arrow : public FieldObject {
  public:
    FieldObject_arrow() : FieldObject(KIND_ARROW) {}

  protected:
    bool onContact(b2Body*, b2Body*, bool) override { return false; }
};
