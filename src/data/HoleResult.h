#pragma once
// The result of one hole: counters (held scrambled), par, time, longest flight and the strokes.

#include <cstdint>

#include "core/XVector.h"
#include "data/Scramble.h"
#include "data/ShotData.h"

class HoleResult {
  public:
    HoleResult() = default;
    HoleResult(const HoleResult& other);
    HoleResult& operator=(const HoleResult& other);
    virtual ~HoleResult();

    // All counters 0, par 0, shots deleted.
    void initData();

    // Strokes; with `capped`, at most 2 × par.
    int getShots(bool capped = false) const;
    void setShots(int n);
    int addShots(int n) {
        setShots(getShots() + n);
        return getShots();
    }
    int getScore() const { return static_cast<int8_t>(mScore.get()); }
    void setScore(int score);
    int getPar() const { return mPar; }
    void setPar(int par) { mPar = static_cast<uint8_t>(par < 0 ? 0 : (par > 255 ? 255 : par)); }
    // Seconds; negative or NaN stores 0.
    float getTimes() const { return mTimes; }
    void setTimes(float t);
    float addTimes(float t) {
        setTimes(mTimes + t);
        return mTimes;
    }
    int getCntOB() const { return mCntOB.get(); }
    void setCntOB(int n);
    int addCntOB(int n) {
        setCntOB(getCntOB() + n);
        return getCntOB();
    }
    int getCntHzd() const { return mCntHzd.get(); }
    void setCntHzd(int n);
    int addCntHzd(int n) {
        setCntHzd(getCntHzd() + n);
        return getCntHzd();
    }
    int getCntMllgn() const { return mCntMllgn.get(); }
    void setCntMllgn(int n);
    int addCntMllgn(int n) {
        setCntMllgn(getCntMllgn() + n);
        return getCntMllgn();
    }
    int getCoins() const { return mCoins.get(); }
    void setCoins(int n);
    int addCoins(int n) {
        setCoins(getCoins() + n);
        return getCoins();
    }
    float getMaxDst() const { return mMaxDst; }
    // With `onlyIfLonger` a distance not longer than the stored one is ignored.
    void setMaxDst(float d, bool onlyIfLonger = false);

    // False when par is 0; else shots ≥ 2 × par.
    bool isDoublePar() const;

    // Strokes; the list owns them.
    void addShotData(ShotData* shot);
    ShotData* getShotData(int i) const { return mShots.elementAt(i); }
    int getCntShotDatas() const { return static_cast<int>(mShots.size()); }
    int getLastIdxShotDatas() const { return getCntShotDatas() - 1; }
    ShotData* getLastShotData() const { return getShotData(getLastIdxShotDatas()); }
    bool removeShotData(int i, bool free);
    bool removeLastShotData(bool free) { return removeShotData(getLastIdxShotDatas(), free); }
    void clearShotDatas();

    // Adds counts, score, par and time of `other`; keeps the longer maximum distance.
    void addValues(const HoleResult& other);

    // 16-byte save form (no shots).
    void saveDatas() const;
    void loadDatas();

  private:
    void copyFrom(const HoleResult& other);

    Scrambled<uint8_t> mShotsCnt;
    Scrambled<uint8_t> mScore;  // signed value in the byte
    uint8_t mPar = 0;
    float mTimes = 0.0f;
    Scrambled<uint8_t> mCntOB;
    Scrambled<uint8_t> mCntHzd;
    Scrambled<uint8_t> mCntMllgn;
    Scrambled<uint16_t> mCoins;
    float mMaxDst = 0.0f;
    XVector<ShotData*> mShots;
};
