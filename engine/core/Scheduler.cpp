/*
 * Calls update on registered nodes in the order they were scheduled. The flag on each node mirrors
 * its place in the list, so a double schedule is caught without a search. During a pass, removals
 * only null their slot, which keeps the indices valid, and the outermost pass compacts the list at
 * its end.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace eng {

Scheduler::Scheduler() {
    mTargets.reserve(256);
}

Scheduler::~Scheduler() {
    unscheduleAll();
}

void Scheduler::scheduleUpdate(Node* target) {
    if (!target || target->mUpdateScheduled) return;
    target->mUpdateScheduled = true;
    mTargets.push_back(target);
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (!target || !target->mUpdateScheduled) return;
    target->mUpdateScheduled = false;
    auto it = std::find(mTargets.begin(), mTargets.end(), target);
    if (it == mTargets.end()) return;
    if (mUpdating) {
        *it = nullptr;
        mNeedsCompact = true;
    } else {
        mTargets.erase(it);
    }
}

bool Scheduler::isScheduled(const Node* target) const {
    return target && target->mUpdateScheduled;
}

void Scheduler::unscheduleAll() {
    for (Node*& t : mTargets) {
        if (t) t->mUpdateScheduled = false;
        if (mUpdating) t = nullptr;
    }
    if (mUpdating) {
        mNeedsCompact = true;
    } else {
        mTargets.clear();
    }
}

size_t Scheduler::getScheduledCount() const {
    return static_cast<size_t>(
        std::count_if(mTargets.begin(), mTargets.end(), [](Node* n) { return n != nullptr; }));
}

void Scheduler::compact() {
    mTargets.erase(std::remove(mTargets.begin(), mTargets.end(), nullptr), mTargets.end());
    mNeedsCompact = false;
}

void Scheduler::update(float dt) {
    // A nested call must not compact, because the outer loop still indexes the list.
    const bool outer = !mUpdating;
    mUpdating = true;
    const size_t count = mTargets.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed rather than iterated, since an update may schedule nodes and reallocate the
        // vector.
        Node* target = mTargets[i];
        if (!target || target->isPaused()) continue;
        target->retain();
        target->update(dt);
        target->release();
    }
    if (outer) {
        mUpdating = false;
        if (mNeedsCompact) compact();
    }
}

}  // namespace eng
