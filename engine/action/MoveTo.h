#pragma once
#include "engine/action/ActionInterval.h"
#include "engine/base/Types.h"

namespace eng {

// Moves the target's position to a point (parent space) over `duration` seconds.
class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    MoveTo() = default;
    Vec2 mEnd;
    Vec2 mStart;
};

}  // namespace eng
