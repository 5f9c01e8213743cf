#pragma once
#include "engine/action/ActionInterval.h"

namespace eng {

// Toggles visibility `blinks` times over the duration: in each slice the node is hidden for the
// first half and shown for the second. The original visibility comes back when it ends or stops.
class Blink : public ActionInterval {
  public:
    static Blink* create(float duration, int blinks);
    Blink* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  protected:
    Blink() = default;
    int mTimes = 1;
    bool mOriginalVisible = true;
};

}  // namespace eng
