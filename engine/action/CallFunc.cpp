/*
 * Turns a stored function into an action: update() ignores the progress value and makes the call,
 * unless the target is null or the function empty.
 */
#include "engine/action/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> func) {
    CallFunc* a = new CallFunc();
    a->mFunc = std::move(func);
    a->autorelease();
    return a;
}

CallFunc* CallFunc::clone() const {
    return create(mFunc);
}

void CallFunc::update(float t) {
    (void)t;
    if (mTarget && mFunc) mFunc();
}

}  // namespace eng
