#pragma once
#include "engine/action/ActionInterval.h"

namespace eng {

// Scales to (sx, sy), each axis from its own start value.
class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    ScaleTo() = default;
    float mEndX = 1.f, mEndY = 1.f;
    float mStartX = 1.f, mStartY = 1.f;
};

}  // namespace eng
