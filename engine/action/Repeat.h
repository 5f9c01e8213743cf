#pragma once
// Runs a clone of an action `times` times (each pass ends on its end value and restarts from the
// target's state then). A zero-duration inner action runs all its passes in one step.
#include "engine/action/ActionInterval.h"

namespace eng {

class Repeat : public ActionInterval {
  public:
    // Null when action is null; times 0 runs nothing.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  protected:
    Repeat() = default;
    FiniteTimeAction* mInner = nullptr;  // retained clone
    unsigned int mTimes = 0;
    unsigned int mDoneCount = 0;
    bool mInnerStarted = false;
};

}  // namespace eng
