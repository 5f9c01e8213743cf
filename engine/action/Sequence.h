#pragma once
// Runs actions one after another. Each step ends on its own end value before the next starts;
// zero-duration steps complete in the tick they are reached; one large dt runs every step it
// covers. The steps are cloned, so the given actions can be reused. Null entries are skipped.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/action/ActionInterval.h"

namespace eng {

class Sequence : public ActionInterval {
  public:
    // Null when no non-null action is given.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    ~Sequence() override;

    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  protected:
    Sequence() = default;
    std::vector<FiniteTimeAction*> mActions;  // retained clones
    std::vector<double> mEnds;                // cumulative end times
    int mCurrent = -1;                        // step now running, -1 before the first
};

}  // namespace eng
