#pragma once
// The jelly (never dies, no gauge): catches the ball that touches it, holds it still, bounces it
// in place, then throws it on at (±10..19, 10..19) m/s and goes back to idle.

#include "field/objects/FieldObject.h"

class FieldObject_jelly : public FieldObject {
  public:
    FieldObject_jelly() : FieldObject(KIND_JELLY) {}
    void createSpeechs() override;
    void clearObject() override;
    // The ball being held; null when none.
    b2Body* getCaughtBall() const { return ballBody; }

  protected:
    bool onContact(b2Body* ball, b2Body* objectBody, bool loud) override;
    void onEnterState(int s) override;
    void onActState() override;
    void releaseBall(bool throwIt);

    b2Body* ballBody = nullptr;  // borrowed: the round owns the ball
};
