#pragma once
#include "engine/action/ActionInterval.h"

namespace eng {

// Rotates to an angle in degrees clockwise, the whole way (no shortest-path reduction: "to 1000"
// from 0 turns 1000 degrees).
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    RotateTo() = default;
    float mEnd = 0.f;
    float mStart = 0.f;
};

}  // namespace eng
