#pragma once
// Runs every node's actions once per frame (after the scheduled updates). Retains each action
// while it runs; the targets are borrowed, and a node's destructor removes its actions. Actions may
// stop actions, run new ones or remove their target from inside a step: removals during the pass
// are deferred, additions start stepping on the next frame, and the target is kept alive for its
// own step. Actions of a paused node do not advance.
#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();

    // Starts `action` on `target` (asserts when either is null or the action runs already).
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    // First action of the target with that tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    // Null when none.
    Action* getActionByTag(int tag, const Node* target) const;
    int getNumberOfRunningActionsInTarget(const Node* target) const;
    int getNumberOfRunningActions() const;

    void update(float dt);

    // For a node's destructor: drops its actions without calling stop() (the node is half gone).
    void forgetTarget(Node* target);

  private:
    struct Entry {
        Action* action;  // retained
        Node* target;    // borrowed
        bool alive;
    };
    void markDead(size_t index, bool callStop);
    void compact();

    std::vector<Entry> mEntries;
    bool mUpdating = false;
    bool mNeedsCompact = false;
    std::vector<Action*> mReleaseBuffer;  // reused by compact()
};

}  // namespace eng
