/*
 * Accumulates the outcome of a hole: counters, score, par, time, longest distance and a list of
 * owned strokes. Setters saturate at the width of their storage instead of wrapping, and the add
 * methods go through them, so addValues can sum many results without wrapping a byte. Copies clone
 * the strokes, so each result deletes its own. The save form carries the numbers but not the
 * strokes.
 */
#include "data/HoleResult.h"

#include <cfloat>
#include <cmath>

#include "core/IOUtilBinary.h"

namespace {
int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float clampTime(float t) {
    // Written as a negated comparison because every ordered comparison with NaN is false; testing
    // t <= 0 would let NaN through.
    if (!(t > 0.0f)) return 0.0f;  // negative and NaN
    return t > FLT_MAX ? FLT_MAX : t;
}
}  // namespace

HoleResult::HoleResult(const HoleResult& other) {
    copyFrom(other);
}

HoleResult& HoleResult::operator=(const HoleResult& other) {
    // copyFrom clears this object's strokes first, so copying onto itself would lose them.
    if (this != &other) copyFrom(other);
    return *this;
}

HoleResult::~HoleResult() {
    clearShotDatas();
}

void HoleResult::copyFrom(const HoleResult& other) {
    clearShotDatas();
    mShotsCnt = other.mShotsCnt;
    mScore = other.mScore;
    mPar = other.mPar;
    mTimes = other.mTimes;
    mCntOB = other.mCntOB;
    mCntHzd = other.mCntHzd;
    mCntMllgn = other.mCntMllgn;
    mCoins = other.mCoins;
    mMaxDst = other.mMaxDst;
    for (int i = 0; i < other.getCntShotDatas(); ++i) {
        const ShotData* s = other.getShotData(i);
        // Null entries are kept as null so that stroke indices match the source.
        mShots.addElement(s ? new ShotData(*s) : nullptr);
    }
}

void HoleResult::initData() {
    mShotsCnt.set(0);
    mScore.set(0);
    mPar = 0;
    mTimes = 0.0f;
    mCntOB.set(0);
    mCntHzd.set(0);
    mCntMllgn.set(0);
    mCoins.set(0);
    mMaxDst = 0.0f;
    clearShotDatas();
}

int HoleResult::getShots(bool capped) const {
    int n = mShotsCnt.get();
    // Par 4 with 9 strokes gives 8; par 0 gives a cap of 0.
    if (capped && n > 2 * mPar) n = 2 * mPar;
    return n;
}

void HoleResult::setShots(int n) {
    mShotsCnt.set(static_cast<uint8_t>(clampInt(n, 0, 255)));
}
void HoleResult::setScore(int score) {
    // The signed score is kept as its two's complement byte: -2 is held as 254, and getScore casts
    // it back to -2.
    mScore.set(static_cast<uint8_t>(static_cast<int8_t>(clampInt(score, -128, 127))));
}
void HoleResult::setTimes(float t) {
    mTimes = clampTime(t);
}
void HoleResult::setCntOB(int n) {
    mCntOB.set(static_cast<uint8_t>(clampInt(n, 0, 255)));
}
void HoleResult::setCntHzd(int n) {
    mCntHzd.set(static_cast<uint8_t>(clampInt(n, 0, 255)));
}
void HoleResult::setCntMllgn(int n) {
    mCntMllgn.set(static_cast<uint8_t>(clampInt(n, 0, 255)));
}
void HoleResult::setCoins(int n) {
    mCoins.set(static_cast<uint16_t>(clampInt(n, 0, 65535)));
}

void HoleResult::setMaxDst(float d, bool onlyIfLonger) {
    // The negated test also drops a NaN distance.
    if (onlyIfLonger && !(d > mMaxDst)) return;
    mMaxDst = clampTime(d);
}

bool HoleResult::isDoublePar() const {
    // Uses the uncapped count; par 0 is excluded because any count would satisfy >= 0.
    return mPar != 0 && getShots() >= 2 * mPar;
}

void HoleResult::addShotData(ShotData* shot) {
    mShots.addElement(shot);
}

bool HoleResult::removeShotData(int i, bool free) {
    return mShots.removeElementAt(i, free);
}

void HoleResult::clearShotDatas() {
    mShots.removeAllElements(true);
}

// The strokes of o are not taken over. Sums saturate: 250 strokes plus 10 give 255, and a score of
// 120 plus 10 gives 127.
void HoleResult::addValues(const HoleResult& o) {
    addShots(o.getShots());
    setScore(getScore() + o.getScore());
    setPar(getPar() + o.getPar());
    addTimes(o.getTimes());
    addCntOB(o.getCntOB());
    addCntHzd(o.getCntHzd());
    addCntMllgn(o.getCntMllgn());
    addCoins(o.getCoins());
    setMaxDst(o.getMaxDst(), true);
}

void HoleResult::saveDatas() const {
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mShotsCnt.stored()));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mScore.stored()));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mPar));
    IOUtilBinary::setSaveData(mTimes);
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mCntOB.stored()));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mCntHzd.stored()));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mCntMllgn.stored()));
    IOUtilBinary::setSaveData(static_cast<unsigned short>(mCoins.stored()));
    IOUtilBinary::setSaveData(mMaxDst);
}

// Any byte or short fits its counter, so only the two floats are clamped after the read. Strokes
// already in the list stay there.
void HoleResult::loadDatas() {
    mShotsCnt.setStored(IOUtilBinary::getUByte());
    mScore.setStored(IOUtilBinary::getUByte());
    mPar = IOUtilBinary::getUByte();
    setTimes(IOUtilBinary::getFloat());
    mCntOB.setStored(IOUtilBinary::getUByte());
    mCntHzd.setStored(IOUtilBinary::getUByte());
    mCntMllgn.setStored(IOUtilBinary::getUByte());
    mCoins.setStored(IOUtilBinary::getUShort());
    float d = IOUtilBinary::getFloat();
    mMaxDst = clampTime(d);
}
