#pragma once
// Runs actions together; lasts as long as the longest. Steps are cloned; null entries skipped.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/action/ActionInterval.h"

namespace eng {

class Spawn : public ActionInterval {
  public:
    // Null when no non-null action is given.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    ~Spawn() override;

    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  protected:
    Spawn() = default;
    std::vector<FiniteTimeAction*> mActions;  // retained clones
    std::vector<bool> mDone;
};

}  // namespace eng
