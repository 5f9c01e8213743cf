#pragma once
// Per-node updates, once per frame in scheduling order. Nodes are borrowed (a node unschedules
// itself in its destructor). Safe against changes from inside the pass: unscheduling (itself or
// others) takes effect at once, nodes scheduled during the pass start on the next frame, and a
// node is kept alive during its own update. Paused nodes are skipped.
#include <cstddef>
#include <vector>

namespace eng {

class Node;

class Scheduler {
  public:
    Scheduler();
    ~Scheduler();

    // Harmless when already scheduled.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    bool isScheduled(const Node* target) const;
    void unscheduleAll();
    size_t getScheduledCount() const;

    // dt in seconds.
    void update(float dt);

  private:
    void compact();
    std::vector<Node*> mTargets;  // null marks an entry removed during the pass
    bool mUpdating = false;
    bool mNeedsCompact = false;
};

}  // namespace eng
