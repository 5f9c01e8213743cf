#pragma once
#include "engine/action/ActionInterval.h"
#include "engine/base/Types.h"

namespace eng {

// Moves by a delta while hopping `jumps` parabolic hops of `height` points; ends exactly at
// start + delta.
class JumpBy : public ActionInterval {
  public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    JumpBy() = default;
    bool initJump(float duration, const Vec2& delta, float height, int jumps);
    Vec2 mStart;
    Vec2 mDelta;
    float mHeight = 0.f;
    int mJumps = 1;
};

}  // namespace eng
