#pragma once
#include <functional>

#include "engine/action/ActionInterval.h"

namespace eng {

class Node;

// Calls a function with the target node and a borrowed data pointer once when reached.
class CallFuncND : public ActionInstant {
  public:
    static CallFuncND* create(std::function<void(Node*, void*)> func, void* data);
    CallFuncND* clone() const override;
    void update(float t) override;

  protected:
    CallFuncND() = default;
    std::function<void(Node*, void*)> mFunc;
    void* mData = nullptr;
};

}  // namespace eng
