#pragma once
// Base of every action. An action runs on one target node through the ActionManager, which
// retains it until it is done or stopped; the target is borrowed (a destroyed node removes its
// actions first). Tags are any int32 value: a fresh action has no tag at all.
#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy, not started (sequences and repeats clone what they are given).
    virtual Action* clone() const = 0;
    virtual bool isDone() const;
    // Called by the manager when the action starts; remembers the target.
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is stopped; forgets the target.
    virtual void stop();
    // dt in seconds since the last step.
    virtual void step(float dt);
    // t from 0 to 1 (1 = the end value, exactly).
    virtual void update(float t);

    // Null when not running (or after the target went away).
    Node* getTarget() const { return mTarget; }
    int getTag() const { return mTag; }
    void setTag(int tag) {
        mTag = tag;
        mHasTag = true;
    }
    bool hasTag() const { return mHasTag; }

  protected:
    Action() = default;
    Node* mTarget = nullptr;

  private:
    friend class ActionManager;
    int mTag = INVALID_TAG;
    bool mHasTag = false;
};

// An action with a duration in seconds (0 allowed: it completes in the step it starts).
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return mDuration; }
    void setDuration(float duration) { mDuration = duration < 0.f ? 0.f : duration; }
    FiniteTimeAction* clone() const override = 0;
    // Built-in actions are not reversible (null); custom actions may override.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

  protected:
    FiniteTimeAction() = default;
    float mDuration = 0.f;
};

}  // namespace eng
