#pragma once
#include <cstdint>

#include "engine/action/ActionInterval.h"

namespace eng {

// Opacity from the target's current value to `opacity` (0..255).
class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    FadeTo() = default;
    uint8_t mTo = 255;
    uint8_t mFrom = 255;
};

}  // namespace eng
