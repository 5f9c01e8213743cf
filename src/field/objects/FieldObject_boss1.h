#pragma once
// Boss 1: idle "normal", hit "normal"; its shadow sits -10 pixels from the ground.

#include "field/objects/FieldObject_boss.h"

class FieldObject_boss1 : public FieldObject_boss {
  public:
    FieldObject_boss1() : FieldObject_boss(KIND_BOSS0 + 1) {}
    const char* getAniHit() const override { return "normal"; }
    float getShadowOffset() const override { return -10.f; }
};
