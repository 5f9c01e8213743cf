#pragma once
// An action spread over its duration with linear timing. Subclass it for custom actions:
// override startWithTarget (call the base first), update(t), clone and optionally reverse.
// The first step after the start is at t = 0; the step that reaches the duration calls update(1)
// and the action is done. A duration of 0 gives update(1) on the first step. Elapsed time is kept
// in double so long actions (days of blinking) keep their precision.
#include "engine/action/Action.h"

namespace eng {

class ActionInterval : public FiniteTimeAction {
  public:
    bool initWithDuration(float duration);

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    // Seconds since the start.
    double getElapsed() const { return mElapsed; }

  protected:
    ActionInterval() = default;
    double mElapsed = 0.0;
    bool mFirstTick = true;
    bool mFinished = false;
};

// An action with no duration; one step runs it.
class ActionInstant : public FiniteTimeAction {
  public:
    bool isDone() const override { return mDone; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;

  protected:
    ActionInstant() = default;
    bool mDone = false;
};

}  // namespace eng
