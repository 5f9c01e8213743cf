/*
 * Sets its target's visibility from update, whatever the progress value, so a repeated call just
 * sets the same state again. A clone carries over only that state, not the target.
 */
#include "sprite/ActionVisible.h"

#include "engine/scene/Node.h"

namespace {
struct ActionVisibleMaker : ActionVisible {};
}  // namespace

ActionVisible* ActionVisible::create(bool visible) {
    ActionVisible* a = new ActionVisibleMaker();
    a->initWithDuration(0.f);
    a->mVisible = visible;
    a->autorelease();
    return a;
}

ActionVisible* ActionVisible::clone() const {
    return create(mVisible);
}

ActionVisible::~ActionVisible() = default;

void ActionVisible::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
}

void ActionVisible::update(float t) {
    (void)t;
    if (mTarget) mTarget->setVisible(mVisible);
}
