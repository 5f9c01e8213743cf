#pragma once
// Boss 3: idle "normal", hit "hit"; its shadow sits -10 pixels from the ground.

#include "field/objects/FieldObject_boss.h"

class FieldObject_boss3 : public FieldObject_boss {
  public:
    FieldObject_boss3() : FieldObject_boss(KIND_BOSS0 + 3) {}
    const char* getAniHit() const override { return "hit"; }
    float getShadowOffset() const override { return -10.f; }
};
