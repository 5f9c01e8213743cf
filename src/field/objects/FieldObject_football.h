#pragma once
// A football player figure (220 HP). Stands at the ground height; a hit shows "hit" and lets the
// ball through for 5 s; knocked out it fades and goes.

#include "field/objects/FieldObject.h"

class FieldObject_football : public FieldObject {
  public:
    FieldObject_football() : FieldObject(KIND_FOOTBALL) {}
};
