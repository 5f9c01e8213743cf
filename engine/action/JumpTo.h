#pragma once
#include "engine/action/JumpBy.h"

namespace eng {

// JumpBy towards an end point (parent space).
class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;

  protected:
    JumpTo() = default;
    Vec2 mEnd;
};

}  // namespace eng
