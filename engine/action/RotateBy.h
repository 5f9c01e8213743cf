#pragma once
#include "engine/action/ActionInterval.h"

namespace eng {

// Rotates by a delta in degrees clockwise.
class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float deltaDegrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    RotateBy() = default;
    float mDelta = 0.f;
    float mStart = 0.f;
};

}  // namespace eng
