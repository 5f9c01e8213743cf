#pragma once
// A samurai figure (200 HP): a standing figure whose hit animation plays once.

#include "field/objects/FieldObject.h"

class FieldObject_samurai : public FieldObject {
  public:
    FieldObject_samurai() : FieldObject(KIND_SAMURAI) {}

  protected:
    bool onContact(b2Body* ball, b2Body* objectBody, bool loud) override;
};
