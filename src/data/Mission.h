#pragma once
// One mission slot of the profile: state bits and stars (0..3, held scrambled).

#include <cstdint>

#include "data/Scramble.h"

class Mission {
  public:
    enum State : int {
        STATE_LOCK = 0,
        STATE_NEW_OPEN = 1,
        STATE_OPEN = 2,
        STATE_NEW = 4,
        STATE_CLEAR = 8,
        STATE_FINAL_REACHED = 64,
        STATE_FINAL_WAIT = 128,
    };

    Mission() = default;
    virtual ~Mission() = default;

    void initData() {
        mState = 0;
        mStars.set(0);
    }
    int getState() const { return mState; }
    void setState(int s) { mState = static_cast<uint8_t>(s); }
    // Equal to `v`, or `v` non-zero and all its bits set.
    bool isState(int v) const { return mState == v || (v != 0 && (mState & v) == v); }
    int getStar() const { return mStars.get(); }
    void setStar(int n) { mStars.set(static_cast<uint8_t>(n < 0 ? 0 : (n > 3 ? 3 : n))); }

    // Save form: state, stars (stored byte). Loaded stars are clamped to 0..3.
    void saveDatas() const;
    void loadDatas();

  private:
    uint8_t mState = 0;
    Scrambled<uint8_t> mStars;
};
