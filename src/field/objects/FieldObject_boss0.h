#pragma once
// Boss 0: idle "normal", hit "hit"; its shadow sits 0 pixels from the ground.

#include "field/objects/FieldObject_boss.h"

class FieldObject_boss0 : public FieldObject_boss {
  public:
    FieldObject_boss0() : FieldObject_boss(KIND_BOSS0 + 0) {}
    const char* getAniHit() const override { return "hit"; }
    float getShadowOffset() const override { return 0.f; }
};
