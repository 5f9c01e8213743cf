#pragma once
#include <functional>

#include "engine/action/ActionInterval.h"

namespace eng {

// Calls a function once when reached. The function may stop actions or remove the target.
class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> func);
    CallFunc* clone() const override;
    void update(float t) override;

  protected:
    CallFunc() = default;
    std::function<void()> mFunc;
};

}  // namespace eng
