#pragma once
#include "engine/action/ActionInterval.h"

namespace eng {

// Does nothing for `duration` seconds.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    void update(float t) override { (void)t; }

  protected:
    DelayTime() = default;
};

}  // namespace eng
