/*
 * Keeps one list of running actions and steps them on update(). Removal has two phases: markDead()
 * clears an entry's alive flag, and compact() later erases dead entries and releases their
 * actions. During update() compact() returns at once, so indexes stay valid and a removed action's
 * memory lasts until the outermost pass ends. Searches therefore have to skip entries that are not
 * alive. A target's mActionCount follows its live entries: up in addAction(), down in markDead().
 */
#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

ActionManager::ActionManager() {
    mEntries.reserve(1024);
    mReleaseBuffer.reserve(256);
}

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target) {
    ENG_ASSERT(action && target, "addAction: null action or target");
    if (!action || !target) return;
    for (const Entry& e : mEntries) {
        if (e.alive && e.action == action) {
            ENG_ASSERT(false, "addAction: the action is already running");
            return;
        }
    }
    // This reference belongs to the entry and is given back by compact(). An action stopped and
    // added again within one pass has a dead and a live entry, each with its own reference.
    action->retain();
    mEntries.push_back({action, target, true});
    ++target->mActionCount;
    action->startWithTarget(target);
}

void ActionManager::markDead(size_t index, bool callStop) {
    Entry& e = mEntries[index];
    if (!e.alive) return;
    // The flag drops before stop() runs, so a nested removal of the same entry returns above and
    // the count falls only once. The action is copied out because stop() may add actions and
    // reallocate mEntries, which would leave e dangling.
    e.alive = false;
    --e.target->mActionCount;
    mNeedsCompact = true;
    Action* action = e.action;
    if (callStop) {
        action->stop();
    } else {
        action->mTarget = nullptr;
    }
}

void ActionManager::compact() {
    if (mUpdating) return;
    mNeedsCompact = false;
    size_t w = 0;
    for (size_t r = 0; r < mEntries.size(); ++r) {
        if (mEntries[r].alive) {
            // Live entries slide down in order: with A live, B dead and C live, A and C stay and B
            // goes to the release buffer.
            mEntries[w++] = mEntries[r];
        } else {
            mReleaseBuffer.push_back(mEntries[r].action);
        }
    }
    mEntries.resize(w);
    // Releasing may run destructors that stop more actions; take the buffer first.
    std::vector<Action*> doomed;
    doomed.swap(mReleaseBuffer);
    for (Action* a : doomed) a->release();
    doomed.clear();
    if (mReleaseBuffer.capacity() < doomed.capacity()) mReleaseBuffer.swap(doomed);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].alive && mEntries[i].action == action) {
            markDead(i, true);
            break;
        }
    }
    if (mNeedsCompact) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < mEntries.size(); ++i) {
        const Entry& e = mEntries[i];
        if (e.alive && e.target == target && e.action->hasTag() && e.action->getTag() == tag) {
            markDead(i, true);
            break;
        }
    }
    if (mNeedsCompact) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target || target->mActionCount <= 0) return;
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].alive && mEntries[i].target == target) markDead(i, true);
    }
    if (mNeedsCompact) compact();
}

void ActionManager::forgetTarget(Node* target) {
    if (!target || target->mActionCount <= 0) return;
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].alive && mEntries[i].target == target) markDead(i, false);
    }
    if (mNeedsCompact) compact();
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < mEntries.size(); ++i) markDead(i, true);
    if (mNeedsCompact) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : mEntries) {
        if (e.alive && e.target == target && e.action->hasTag() && e.action->getTag() == tag) return e.action;
    }
    return nullptr;
}

int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return target ? target->mActionCount : 0;
}

int ActionManager::getNumberOfRunningActions() const {
    int n = 0;
    for (const Entry& e : mEntries) n += e.alive ? 1 : 0;
    return n;
}

void ActionManager::update(float dt) {
    const bool outer = !mUpdating;
    mUpdating = true;
    // Fixed up front so that actions added during the pass wait for the next one. Entries are read
    // by index because a step may grow the vector and move them.
    const size_t count = mEntries.size();
    for (size_t i = 0; i < count; ++i) {
        if (!mEntries[i].alive) continue;
        Node* target = mEntries[i].target;
        if (target->isPaused()) continue;
        Action* action = mEntries[i].action;
        // Keep both alive through the step: it may stop itself or free its target.
        target->retain();
        action->step(dt);
        // The step may have removed this entry already; testing alive keeps stop() from running
        // twice.
        if (mEntries[i].alive && action->isDone()) markDead(i, true);
        target->release();
    }
    // A nested update() leaves the flag set, so only the outermost call compacts.
    if (outer) {
        mUpdating = false;
        if (mNeedsCompact) compact();
    }
}

}  // namespace eng
