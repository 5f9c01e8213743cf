/*
 * Default action behaviour: done at once, steps do nothing, and the target is held only from start
 * to stop.
 */
#include "engine/action/Action.h"

namespace eng {

bool Action::isDone() const {
    return true;
}

void Action::startWithTarget(Node* target) {
    mTarget = target;
}

void Action::stop() {
    mTarget = nullptr;
}

void Action::step(float dt) {
    (void)dt;
}

void Action::update(float t) {
    (void)t;
}

}  // namespace eng
