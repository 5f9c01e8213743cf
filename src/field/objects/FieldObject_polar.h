#pragma once
// A polar bear figure (240 HP). Stands at the ground height; a hit shows "hit" and lets the
// ball through for 5 s; knocked out it fades and goes.

#include "field/objects/FieldObject.h"

class FieldObject_polar : public FieldObject {
  public:
    FieldObject_polar() : FieldObject(KIND_POLAR) {}
};
