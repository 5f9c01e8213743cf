/*
 * Hands the target and a stored raw pointer to a function from update(). Clones share that pointer
 * and nothing here frees it, so the pointee must outlive them all.
 */
#include "engine/action/CallFuncND.h"

namespace eng {

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> func, void* data) {
    CallFuncND* a = new CallFuncND();
    a->mFunc = std::move(func);
    a->mData = data;
    a->autorelease();
    return a;
}

CallFuncND* CallFuncND::clone() const {
    return create(mFunc, mData);
}

void CallFuncND::update(float t) {
    (void)t;
    if (mTarget && mFunc) mFunc(mTarget, mData);
}

}  // namespace eng
