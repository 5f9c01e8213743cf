#pragma once
// Intrusive reference count. Objects start at 1, owned by their creator; `autorelease` hands that
// reference to the AutoreleasePool, which releases it when the frame ends. Frame thread only.
#include <cstdint>

namespace eng {

class Ref {
  public:
    virtual ~Ref();

    void retain() { ++mReferenceCount; }
    // Deletes the object when the count reaches 0.
    void release() {
        // Inline for the common case: visits release every child they walked, every frame.
        if (mReferenceCount > 1) {
            --mReferenceCount;
            return;
        }
        releaseLast();
    }
    // Queues one release for the next pool drain. Returns this.
    Ref* autorelease();
    uint32_t getReferenceCount() const { return mReferenceCount; }

    // Live objects derived from Ref (for leak checks in tests).
    static int getLiveCount();

  protected:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

  private:
    void releaseLast();

    uint32_t mReferenceCount = 1;
};

// Releases a Ref and nulls the pointer.
template <typename T>
inline void safeRelease(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}

// Retains b, releases a, stores b in a.
template <typename T>
inline void safeAssign(T*& a, T* b) {
    if (b) b->retain();
    if (a) a->release();
    a = b;
}

}  // namespace eng
