#pragma once
#include "engine/action/ActionInterval.h"

namespace eng {

// Opacity 0 -> 255 whatever the start value (callers set it first to avoid a flash).
class FadeIn : public ActionInterval {
  public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    void update(float t) override;

  protected:
    FadeIn() = default;
};

}  // namespace eng
