#pragma once
#include <cstdint>

#include "engine/action/ActionInterval.h"
#include "engine/base/Types.h"

namespace eng {

// Colour from the target's current colour to (r, g, b).
class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    TintTo() = default;
    Color3B mTo;
    Color3B mFrom;
};

}  // namespace eng
