#pragma once
// Restarts a clone of an interval action each time it ends, carrying over the spare time. Never
// done; stop it or its target. A zero-duration inner action runs once per step.
#include "engine/action/ActionInterval.h"

namespace eng {

class RepeatForever : public ActionInterval {
  public:
    // Null when action is null.
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;

    ActionInterval* getInnerAction() const { return mInner; }

  protected:
    RepeatForever() = default;
    ActionInterval* mInner = nullptr;  // retained clone
};

}  // namespace eng
