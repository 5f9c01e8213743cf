#pragma once
// The one pool of pending releases. The Director drains it at the end of each frame; tests call
// `drain()` directly. Draining releases in the order objects were added; objects autoreleased while
// draining are kept for the next drain.
#include <cstddef>
#include <vector>

namespace eng {

class Ref;

class AutoreleasePool {
  public:
    static void addObject(Ref* object);
    static void drain();
    // Objects waiting for the next drain.
    static size_t getPendingCount();
    // True when `object` is waiting in the pool.
    static bool contains(const Ref* object);
};

}  // namespace eng
