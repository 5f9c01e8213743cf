/*
 * Passes the action's current target to a stored function from update(), whatever the progress
 * value; a null target or empty function is skipped.
 */
#include "engine/action/CallFuncN.h"

namespace eng {

CallFuncN* CallFuncN::create(std::function<void(Node*)> func) {
    CallFuncN* a = new CallFuncN();
    a->mFunc = std::move(func);
    a->autorelease();
    return a;
}

CallFuncN* CallFuncN::clone() const {
    return create(mFunc);
}

void CallFuncN::update(float t) {
    (void)t;
    if (mTarget && mFunc) mFunc(mTarget);
}

}  // namespace eng
