#pragma once
// One golfer slot of the profile: ownership state and the trainable statistics.
// Statistics and the training count are held scrambled (see Scramble.h).

#include <cstdint>

#include "data/Scramble.h"

class GolferData {
  public:
    static constexpr int CNT_GOLFER = 13;
    static constexpr int MAX_STAT = 200;

    enum State : uint8_t { STATE_NONE = 0, STATE_OWNED = 1, STATE_SELECTED = 2 };

    GolferData() { initData(0); }

    // Resets the slot to catalogue golfer `id` (0..12): table statistics, no training; owned only
    // when the golfer needs no level (golfer 0).
    void initData(int id);

    int getState() const { return mState; }
    void setState(int state) { mState = static_cast<uint8_t>(state); }
    // True when the state equals `state`, or `state` is non-zero and all its bits are set.
    bool isState(int state) const;
    int getGolferID() const { return mGolferID; }
    void setGolferID(int id) { mGolferID = static_cast<uint8_t>(id); }

    // Statistics: 100 is neutral; setters clamp to 0..200.
    int getPower() const { return mPower.get(); }
    void setPower(int v);
    int addPower(int n) {
        setPower(getPower() + n);
        return getPower();
    }
    int getAccuracy() const { return mAccuracy.get(); }
    void setAccuracy(int v);
    int addAccuracy(int n) {
        setAccuracy(getAccuracy() + n);
        return getAccuracy();
    }
    int getSpin() const { return mSpin.get(); }
    void setSpin(int v);
    int addSpin(int n) {
        setSpin(getSpin() + n);
        return getSpin();
    }
    // Trainings done; clamped to 0..the golfer's training limit.
    int getCntTraining() const { return mCntTraining.get(); }
    void setCntTraining(int v);
    int addCntTraining(int n) {
        setCntTraining(getCntTraining() + n);
        return getCntTraining();
    }

    // Writes / reads the 6-byte save form through the save buffer. A slot read in state 0 keeps
    // its in-memory statistics; the id becomes `slot` whatever the file says.
    void saveDatas() const;
    void loadDatas(int slot);

    // Catalogue (ids outside 0..12 give golfer 0's row or 0).
    static const char* getGolferName(int id);
    static const char* getGolferName(int id, int lang);
    static int getRestrictLevel(int id);
    static int getTrainingLimit(int id);
    static int getBasePower(int id);
    static int getBaseAccuracy(int id);
    static int getBaseSpin(int id);

  private:
    uint8_t mState = 0;
    uint8_t mGolferID = 0;
    Scrambled<uint8_t> mPower;
    Scrambled<uint8_t> mAccuracy;
    Scrambled<uint8_t> mSpin;
    Scrambled<uint8_t> mCntTraining;
};
