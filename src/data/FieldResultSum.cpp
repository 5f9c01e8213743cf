/*
 * Holds one round's score, time and longest flight plus a play count, and can refuse a worse
 * round. Values are limited both when set and when loaded, so damaged numbers do not reach later
 * comparisons.
 */
#include "data/FieldResultSum.h"

#include <cfloat>

#include "core/IOUtilBinary.h"

namespace {
float clampNonNegative(float t) {
    // The negated test also catches NaN, which fails every comparison; infinity becomes FLT_MAX.
    if (!(t > 0.0f)) return 0.0f;
    return t > FLT_MAX ? FLT_MAX : t;
}
}  // namespace

void FieldResultSum::initData() {
    mScore.set(0);
    mTime = 0.0f;
    mMaxDst = 0.0f;
    mCntPlay = 0;
}

void FieldResultSum::setScore(int score) {
    int s = score < -128 ? -128 : (score > 127 ? 127 : score);
    // The signed score travels in an unsigned byte: -3 is held as 253, and getScore casts it back
    // to -3.
    mScore.set(static_cast<uint8_t>(static_cast<int8_t>(s)));
}

void FieldResultSum::setTime(float t) {
    mTime = clampNonNegative(t);
}
void FieldResultSum::setMaxDst(float d) {
    mMaxDst = clampNonNegative(d);
}

void FieldResultSum::setData(int fieldID, int score, float time, float maxDst, bool onlyIfBetter) {
    if (onlyIfBetter) {
        int stored = getScore();
        // Lower scores win, and a round equal in all three values replaces the stored one.
        if (score > stored) return;
        if (score == stored && time > mTime) return;
        if (score == stored && time == mTime && maxDst < mMaxDst) return;
    }
    setFIeldID(fieldID);
    setScore(score);
    setTime(time);
    setMaxDst(maxDst);
}

void FieldResultSum::setData(const FieldResultSum& o, bool onlyIfBetter) {
    setData(o.getFIeldID(), o.getScore(), o.getTIme(), o.getMaxDst(), onlyIfBetter);
}

void FieldResultSum::saveDatas() const {
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mFieldID));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mScore.stored()));
    IOUtilBinary::setSaveData(mTime);
    IOUtilBinary::setSaveData(mMaxDst);
    IOUtilBinary::setSaveData(static_cast<unsigned int>(mCntPlay));
}

void FieldResultSum::loadDatas() {
    // Reads must follow the order of saveDatas: 1 + 1 + 4 + 4 + 4 bytes.
    mFieldID = IOUtilBinary::getUByte();
    mScore.setStored(IOUtilBinary::getUByte());
    mTime = clampNonNegative(IOUtilBinary::getFloat());
    mMaxDst = clampNonNegative(IOUtilBinary::getFloat());
    mCntPlay = IOUtilBinary::getUInt();
}
