/*
 * Replaces the global operator new and delete so that each allocation made through them raises one
 * atomic counter, which allocationCount() reads. Memory comes from malloc and goes back through
 * free, so the two sides must change together.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};

void* counted(std::size_t size) {
    ++gAllocations;
    // malloc(0) may return null, which the next line would take for exhausted memory, so 0 bytes
    // become 1.
    void* p = std::malloc(size ? size : 1);
    if (!p) std::abort();
    return p;
}
}  // namespace

long allocationCount() {
    return gAllocations.load();
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    return counted(size);
}
void* operator new[](std::size_t size) {
    return counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
