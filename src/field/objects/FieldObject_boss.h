#pragma once
// A boss: a big standing figure whose hit animation plays out (twice) before it is idle again.
// With a chest, the hit that knocks it out or takes its hit points from above 70 % to 70 % or
// less shows the chest, which the boss throws up and back; once landed it opens into a reward
// (200 coins, 2 tickets or 1 dia) and the boss may drop its next one. Knocked out, it fades; it is
// cleared once its chest is no longer out.

#include "field/objects/FieldObject.h"

class FieldObject_boss : public FieldObject {
  public:
    void setPositionAct(float x, bool place) override;
    bool isBoss() const override { return true; }
    // Pixels from the ground to the shadow.
    virtual float getShadowOffset() const { return -10.f; }

    int hitAniCount = 0;

  protected:
    explicit FieldObject_boss(int kind) : FieldObject(kind) {}
    bool onContact(b2Body* ball, b2Body* objectBody, bool loud) override;
    void onActState() override;
};
