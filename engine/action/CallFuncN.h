#pragma once
#include <functional>

#include "engine/action/ActionInterval.h"

namespace eng {

class Node;

// Calls a function with the target node once when reached.
class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(std::function<void(Node*)> func);
    CallFuncN* clone() const override;
    void update(float t) override;

  protected:
    CallFuncN() = default;
    std::function<void(Node*)> mFunc;
};

}  // namespace eng
