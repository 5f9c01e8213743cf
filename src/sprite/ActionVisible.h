#pragma once

#include "engine/action/ActionInterval.h"

// Shows or hides its target; duration 0, so it is a step of a sequence (fade out, then hide).
// Nothing happens when the target is gone.
class ActionVisible : public eng::ActionInterval {
  public:
    static ActionVisible* create(bool visible);
    ActionVisible* clone() const override;
    ActionVisible* copyWithZone() const { return clone(); }
    ~ActionVisible() override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

  protected:
    ActionVisible() = default;

  private:
    bool mVisible = true;
};
