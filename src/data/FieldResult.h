#pragma once
// The running record of one course round: where the player stands and the 18 hole results.

#include <cstdint>

#include "data/HoleResult.h"
#include "data/Scramble.h"

class FieldResult {
  public:
    static constexpr int CNT_HOLE = 18;

    FieldResult() { initData(); }
    FieldResult(const FieldResult&) = default;
    FieldResult& operator=(const FieldResult&) = default;
    virtual ~FieldResult() = default;

    // Course id -1, state 0, then initHoleDatas.
    virtual void initData();
    // Save form: id, state, hole (stored byte), finished flag, int 18, 18 hole records.
    virtual void saveDatas() const;
    // Reads the save form. `course` is the record's own course (-1 for none): a course id byte
    // other than -1 or `course` reads as -1, the hole is clamped to 0..17, holes beyond 18 are
    // skipped. A record saved right after a hole-out continues at the next hole.
    virtual void loadDatas(int course = -1);

    int getFIeldID() const { return mFieldID; }
    void setFIeldID(int id) { mFieldID = static_cast<int8_t>(id); }
    int getStateField() const { return mStateField; }
    void setStateField(int s) { mStateField = static_cast<uint8_t>(s); }
    bool isStateField(int s) const { return mStateField == s || (s != 0 && (mStateField & s) == s); }

    int getIndexHole() const { return mIndexHole.get(); }
    // Clamped to 0..17 when `capped`, else 0..255.
    void setIndexHole(int i, bool capped = true);
    void setFinishHole(bool b) { mFinishHole = b; }
    bool isFinishHole() const { return mFinishHole; }
    // Clears the finished flag; with `capped` stays (false) above hole 16, else moves on.
    bool nextHole(bool capped = true);

    // Null outside 0..17.
    HoleResult* getHoleResult(int i);
    const HoleResult* getHoleResult(int i) const;
    HoleResult* getHoleResult() { return getHoleResult(getIndexHole()); }
    void setHoleResult(int i, const HoleResult& hole);

    // Sums over the holes before the current one, plus the current one when it is finished.
    float getFieldTime() const;
    int getFIeldScore() const;

    void initHoleResult(int i);
    // Current hole 0, every hole reset.
    void initHoleResultAll();
    // Also clears the finished flag.
    void initHoleDatas();

  private:
    int countedHoles() const;

    int8_t mFieldID = -1;
    uint8_t mStateField = 0;
    Scrambled<uint8_t> mIndexHole;
    bool mFinishHole = false;
    HoleResult mHoles[CNT_HOLE];
};
