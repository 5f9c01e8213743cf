#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

// A growable list of pointers. It never deletes its elements on its own: each removal says
// whether the removed elements are deleted too (`del`). Elements may be null. Positions outside
// the list are answered with null / false / nothing, never a fault.
template <typename T>
class XVector {
    static_assert(std::is_pointer_v<T>, "XVector holds pointers");

  public:
    XVector() = default;
    virtual ~XVector() = default;  // releases the storage only

    int size() const { return static_cast<int>(mData.size()); }
    bool isEmpty() const { return mData.empty(); }

    void addElement(T p) { mData.push_back(p); }

    // The element at i, or null outside [0, size).
    T elementAt(int i) const { return inRange(i) ? mData[static_cast<size_t>(i)] : nullptr; }

    // Inserts before position i when 0 <= i <= size; otherwise nothing.
    void InsertElementAt(T p, int i) {
        if (i >= 0 && i <= size()) mData.insert(mData.begin() + i, p);
    }

    // Replaces the element at i (the old one is not deleted); true when replaced.
    bool setElement(T p, int i) {
        if (!inRange(i)) return false;
        mData[static_cast<size_t>(i)] = p;
        return true;
    }

    // Removes the element at i, deleting it when `del`; false when i is out of range. The gap
    // is closed before the delete, so a destructor that looks at the list sees it consistent.
    bool removeElementAt(int i, bool del) {
        if (!inRange(i)) return false;
        T p = mData[static_cast<size_t>(i)];
        mData.erase(mData.begin() + i);
        if (del && p) delete p;
        return true;
    }

    // Removes the first element equal to p (deleting p when `del`); its index, or -1.
    int removeElement(T p, bool del) {
        const int i = indexOf(p);
        if (i < 0) return -1;
        mData.erase(mData.begin() + i);
        if (del && p) delete p;
        return i;
    }

    // Empties the list (capacity stays); with `del` every non-null element is deleted in order.
    void removeAllElements(bool del) {
        if (del) {
            for (size_t i = 0; i < mData.size(); ++i) {
                T p = mData[i];
                mData[i] = nullptr;
                if (p) delete p;
            }
        }
        mData.clear();
    }

    // Index of the first element equal to p, or -1.
    int indexOf(T p) const {
        for (size_t i = 0; i < mData.size(); ++i)
            if (mData[i] == p) return static_cast<int>(i);
        return -1;
    }

    auto begin() const { return mData.begin(); }
    auto end() const { return mData.end(); }
    int capacity() const { return static_cast<int>(mData.capacity()); }

  private:
    bool inRange(int i) const { return i >= 0 && i < size(); }

    std::vector<T> mData;
};
