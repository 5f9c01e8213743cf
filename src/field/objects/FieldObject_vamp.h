#pragma once
// A vampire figure standing on the fairway (180 HP). Stands at the ground height; a hit shows "hit" and lets
// the ball through for 5 s; knocked out it fades and goes.

#include "field/objects/FieldObject.h"

class FieldObject_vamp : public FieldObject {
  public:
    FieldObject_vamp() : FieldObject(KIND_VAMP) {}
};
