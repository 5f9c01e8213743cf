#pragma once
#include "engine/action/ActionInterval.h"

namespace eng {

// Opacity 255 -> 0 whatever the start value.
class FadeOut : public ActionInterval {
  public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    void update(float t) override;

  protected:
    FadeOut() = default;
};

}  // namespace eng
