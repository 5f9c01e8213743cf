#pragma once
// The summary of a finished round (last-five list, best round per course).

#include <cstdint>

#include "data/Scramble.h"

class FieldResultSum {
  public:
    FieldResultSum() = default;
    FieldResultSum(const FieldResultSum&) = default;
    FieldResultSum& operator=(const FieldResultSum&) = default;
    virtual ~FieldResultSum() = default;

    // Score 0, time 0, distance 0, play count 0.
    virtual void initData();
    // With `onlyIfBetter` the stored round stays when the new one is worse (higher score, then
    // longer time, then shorter longest flight). The play count is never touched.
    virtual void setData(int fieldID, int score, float time, float maxDst, bool onlyIfBetter);
    virtual void setData(const FieldResultSum& other, bool onlyIfBetter);
    // 14-byte save form.
    virtual void saveDatas() const;
    virtual void loadDatas();

    int getFIeldID() const { return mFieldID; }
    void setFIeldID(int id) { mFieldID = static_cast<uint8_t>(id); }
    int getScore() const { return static_cast<int8_t>(mScore.get()); }
    void setScore(int score);
    int addScore(int n) {
        setScore(getScore() + n);
        return getScore();
    }
    float getTIme() const { return mTime; }
    // Clamped to 0..largest float.
    void setTime(float t);
    float getMaxDst() const { return mMaxDst; }
    void setMaxDst(float d);
    uint32_t getCntPlay() const { return mCntPlay; }
    void setCntPlay(uint32_t n) { mCntPlay = n; }
    uint32_t addCntPlay(uint32_t n = 1) {
        mCntPlay += n;
        return mCntPlay;
    }

  private:
    uint8_t mFieldID = 0;
    Scrambled<uint8_t> mScore;
    float mTime = 0.0f;
    float mMaxDst = 0.0f;
    uint32_t mCntPlay = 0;
};
