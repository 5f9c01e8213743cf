/*
 * Holds objects that are each owed a release, using two vectors: one collects new entries while
 * drain works through the other.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace eng {

namespace {
std::vector<Ref*>& pending() {
    static std::vector<Ref*> objects;
    return objects;
}
std::vector<Ref*>& draining() {
    static std::vector<Ref*> objects;
    return objects;
}
}  // namespace

// There is no duplicate check: an object added twice is released twice.
void AutoreleasePool::addObject(Ref* object) {
    if (object) pending().push_back(object);
}

void AutoreleasePool::drain() {
    // Swap so objects autoreleased by destructors wait for the next drain; both buffers keep
    // their capacity.
    std::vector<Ref*>& now = draining();
    now.swap(pending());
    for (size_t i = 0; i < now.size(); ++i) {
        Ref* object = now[i];
        // The slot is cleared before the release, which may destroy the object, so contains no
        // longer matches this entry during its destructor.
        now[i] = nullptr;
        object->release();
    }
    now.clear();
}

size_t AutoreleasePool::getPendingCount() {
    return pending().size();
}

bool AutoreleasePool::contains(const Ref* object) {
    const std::vector<Ref*>& p = pending();
    if (std::find(p.begin(), p.end(), object) != p.end()) return true;
    const std::vector<Ref*>& d = draining();
    return std::find(d.begin(), d.end(), object) != d.end();
}

}  // namespace eng
