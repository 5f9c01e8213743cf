#pragma once
// Boss 2: idle "normal", hit "normal"; its shadow sits -10 pixels from the ground.

#include "field/objects/FieldObject_boss.h"

class FieldObject_boss2 : public FieldObject_boss {
  public:
    FieldObject_boss2() : FieldObject_boss(KIND_BOSS0 + 2) {}
    const char* getAniHit() const override { return "normal"; }
    float getShadowOffset() const override { return -10.f; }
};
