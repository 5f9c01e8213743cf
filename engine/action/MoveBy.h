#pragma once
#include "engine/action/ActionInterval.h"
#include "engine/base/Types.h"

namespace eng {

// Moves the target by a delta over `duration` seconds, ending at start + delta exactly.
class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    MoveBy() = default;
    Vec2 mDelta;
    Vec2 mStart;
};

}  // namespace eng
