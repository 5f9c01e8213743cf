#pragma once

#include "engine/action/ActionInterval.h"

// Fades the target and every descendant in (opacity 0 -> 255) or out (255 -> 0) over `duration`
// seconds, children first. Nodes added during the fade join from the next step on.
class ActionFade : public eng::ActionInterval {
  public:
    static ActionFade* create(float duration, bool fadeOut);
    ActionFade* clone() const override;
    ActionFade* copyWithZone() const { return clone(); }
    // The same duration, the opposite direction.
    ActionFade* reverse() const override;
    ~ActionFade() override;
    void update(float t) override;
    bool isFadeOut() const { return mFadeOut; }

  protected:
    ActionFade() = default;

  private:
    bool mFadeOut = false;
};
