#pragma once

#include <type_traits>

// A fixed array of pointer slots that the owner reads and writes by index. It never deletes
// what the slots point to; the destructor frees the slot array only.
template <typename T>
class XArray {
    static_assert(std::is_pointer_v<T>, "XArray holds pointers");

  public:
    // n slots, all null (a negative n gives none).
    explicit XArray(int n) : mCount(n > 0 ? n : 0) { mArray = mCount > 0 ? new T[mCount]() : nullptr; }
    virtual ~XArray() { XArray::clearArray(true); }

    XArray(const XArray&) = delete;
    XArray& operator=(const XArray&) = delete;

    // Frees the slot array when `release` (otherwise whoever took mArray owns it); in every
    // case the slot pointer becomes null and the count 0.
    virtual void clearArray(bool release) {
        if (release) delete[] mArray;
        mArray = nullptr;
        mCount = 0;
    }

    int size() const { return mCount; }
    // Bounds-checked slot access: null / false outside [0, count).
    T get(int i) const { return (i >= 0 && i < mCount) ? mArray[i] : nullptr; }
    bool set(int i, T p) {
        if (i < 0 || i >= mCount) return false;
        mArray[i] = p;
        return true;
    }
    T& operator[](int i) { return mArray[i]; }
    const T& operator[](int i) const { return mArray[i]; }

    T* mArray = nullptr;
    int mCount = 0;
};
