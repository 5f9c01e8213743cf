/*
 * Out-of-line part of the reference count: the last release, the hand-over to the pool and the
 * live-object count.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace eng {

static int sLiveRefs = 0;

Ref::Ref() {
    ++sLiveRefs;
}

Ref::~Ref() {
    --sLiveRefs;
    // Count 1 passes too: an object nobody else retained may be destroyed without a release.
    ENG_ASSERT(mReferenceCount == 0 || mReferenceCount == 1, "Ref deleted while still referenced");
}

void Ref::releaseLast() {
    ENG_ASSERT(mReferenceCount > 0, "release of a dead Ref");
    // Decrementing 0 would wrap the unsigned count to its maximum.
    if (mReferenceCount == 0) return;
    if (--mReferenceCount == 0) {
#ifndef NDEBUG
        ENG_ASSERT(!AutoreleasePool::contains(this), "Ref freed while waiting in the autorelease pool");
#endif
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::addObject(this);
    return this;
}

int Ref::getLiveCount() {
    return sLiveRefs;
}

}  // namespace eng
