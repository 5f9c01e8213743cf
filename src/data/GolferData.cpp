/*
 * Keeps one golfer slot and answers questions about the golfer catalogue. A slot is filled from a
 * catalogue row by initData or from the save buffer by loadDatas, and the setters clamp each
 * statistic before it goes into its scrambled holder. The training limit depends on the slot's
 * golfer id, so the id has to be in place before the training count is set. Saving and loading
 * move the same six bytes in the same order.
 */
#include "data/GolferData.h"

#include "core/IOUtilBinary.h"
#include "data/DataTables.h"
#include "data/TextTables.h"

namespace {
int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
// Ids outside the catalogue fall back to row 0, so the index stays in range for every int.
const DataTables::GolferRow& row(int id) {
    return DataTables::kGolfers[(id >= 0 && id < GolferData::CNT_GOLFER) ? id : 0];
}
}  // namespace

void GolferData::initData(int id) {
    const DataTables::GolferRow& r = row(id);
    mGolferID = static_cast<uint8_t>(id);
    mState = r.restrictLevel == 0 ? STATE_OWNED : STATE_NONE;
    setPower(r.power);
    setAccuracy(r.accuracy);
    setSpin(r.spin);
    mCntTraining.set(0);
}

// State 0 matches only by equality, since a zero mask would otherwise match everything: state 3
// gives true for 1, 2 and 3 but false for 0.
bool GolferData::isState(int state) const {
    return mState == state || (state != 0 && (mState & state) == state);
}

void GolferData::setPower(int v) {
    mPower.set(static_cast<uint8_t>(clampInt(v, 0, MAX_STAT)));
}
void GolferData::setAccuracy(int v) {
    mAccuracy.set(static_cast<uint8_t>(clampInt(v, 0, MAX_STAT)));
}
void GolferData::setSpin(int v) {
    mSpin.set(static_cast<uint8_t>(clampInt(v, 0, MAX_STAT)));
}
void GolferData::setCntTraining(int v) {
    mCntTraining.set(static_cast<uint8_t>(clampInt(v, 0, getTrainingLimit(mGolferID))));
}

void GolferData::saveDatas() const {
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mState));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mGolferID));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mPower.stored()));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mAccuracy.stored()));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mSpin.stored()));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mCntTraining.stored()));
}

void GolferData::loadDatas(int slot) {
    mState = IOUtilBinary::getUByte();
    IOUtilBinary::getUByte();  // the id is the slot's
    mGolferID = static_cast<uint8_t>(slot);
    uint8_t p = IOUtilBinary::getUByte();
    uint8_t a = IOUtilBinary::getUByte();
    uint8_t s = IOUtilBinary::getUByte();
    uint8_t t = IOUtilBinary::getUByte();
    // All six bytes are consumed before this return, so the next record in the buffer starts at
    // the right place even for a slot in state 0.
    if (mState == STATE_NONE) return;
    mPower.setStored(p);
    mAccuracy.setStored(a);
    mSpin.setStored(s);
    mCntTraining.setStored(t);
    // Edited bytes must not leave statistics outside their ranges.
    setPower(getPower());
    setAccuracy(getAccuracy());
    setSpin(getSpin());
    setCntTraining(getCntTraining());
}

const char* GolferData::getGolferName(int id) {
    return getGolferName(id, TextTables::getLanguage());
}
const char* GolferData::getGolferName(int id, int lang) {
    if (id < 0 || id >= CNT_GOLFER) return "";
    return DataTables::kGolferNames[DataTables::lang(lang)][id];
}
int GolferData::getRestrictLevel(int id) {
    return row(id).restrictLevel;
}
// Unlike the other row getters this gives 0 for an unknown id, and setCntTraining then clamps
// every count to 0.
int GolferData::getTrainingLimit(int id) {
    return (id >= 0 && id < CNT_GOLFER) ? row(id).trainingLimit : 0;
}
int GolferData::getBasePower(int id) {
    return row(id).power;
}
int GolferData::getBaseAccuracy(int id) {
    return row(id).accuracy;
}
int GolferData::getBaseSpin(int id) {
    return row(id).spin;
}
