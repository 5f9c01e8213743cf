/*
 * Tracks progress through an 18-hole round and totals it. An index, a finished flag and a fixed
 * array of hole records hold the state; nextHole clears the flag and moves the index on, and the
 * totals cover just the holes countedHoles admits. Saving and loading share one field order, so a
 * change to one needs the same change in the other.
 */
#include "data/FieldResult.h"

#include "core/IOUtilBinary.h"
#include "data/SaveReader.h"

void FieldResult::initData() {
    mFieldID = -1;
    mStateField = 0;
    initHoleDatas();
}

void FieldResult::setIndexHole(int i, bool capped) {
    int hi = capped ? CNT_HOLE - 1 : 255;
    mIndexHole.set(static_cast<uint8_t>(i < 0 ? 0 : (i > hi ? hi : i)));
}

bool FieldResult::nextHole(bool capped) {
    mFinishHole = false;
    // With the cap, hole 16 still moves to 17 but 17 stays; the flag is already cleared in both
    // cases.
    if (capped && getIndexHole() > CNT_HOLE - 2) return false;
    setIndexHole(getIndexHole() + 1, false);
    return true;
}

HoleResult* FieldResult::getHoleResult(int i) {
    return (i >= 0 && i < CNT_HOLE) ? &mHoles[i] : nullptr;
}
const HoleResult* FieldResult::getHoleResult(int i) const {
    return (i >= 0 && i < CNT_HOLE) ? &mHoles[i] : nullptr;
}

void FieldResult::setHoleResult(int i, const HoleResult& hole) {
    if (HoleResult* h = getHoleResult(i)) *h = hole;
}

int FieldResult::countedHoles() const {
    // Index 4 with the flag set gives 5, so holes 0 to 4 are summed. An uncapped index can pass
    // 17, and the limit keeps the sums inside mHoles.
    int n = getIndexHole() + (mFinishHole ? 1 : 0);
    return n > CNT_HOLE ? CNT_HOLE : n;
}

float FieldResult::getFieldTime() const {
    float t = 0.0f;
    for (int i = 0; i < countedHoles(); ++i) t += mHoles[i].getTimes();
    return t;
}

int FieldResult::getFIeldScore() const {
    int s = 0;
    for (int i = 0; i < countedHoles(); ++i) s += mHoles[i].getScore();
    return s;
}

void FieldResult::initHoleResult(int i) {
    if (HoleResult* h = getHoleResult(i)) h->initData();
}

void FieldResult::initHoleResultAll() {
    mIndexHole.set(0);
    for (HoleResult& h : mHoles) h.initData();
}

void FieldResult::initHoleDatas() {
    initHoleResultAll();
    mFinishHole = false;
}

void FieldResult::saveDatas() const {
    IOUtilBinary::setSaveData(static_cast<char>(mFieldID));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mStateField));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mIndexHole.stored()));
    IOUtilBinary::setSaveData(mFinishHole);
    IOUtilBinary::setSaveData(static_cast<int>(CNT_HOLE));
    for (const HoleResult& h : mHoles) h.saveDatas();
}

void FieldResult::loadDatas(int course) {
    int id = IOUtilBinary::getByte();
    mFieldID = static_cast<int8_t>((id == -1 || id == course) ? id : -1);
    mStateField = IOUtilBinary::getUByte();
    mIndexHole.setStored(IOUtilBinary::getUByte());
    // Setting the decoded index again clamps whatever the file held.
    setIndexHole(getIndexHole(), true);
    mFinishHole = IOUtilBinary::getBoolean();
    int holes = IOUtilBinary::getInt();
    for (int i = 0; i < holes; ++i) {
        if (!SaveReader::need(16)) break;
        if (i < CNT_HOLE) {
            mHoles[i].loadDatas();
        } else {
            // Skipping surplus records keeps the read cursor in step with the data that follows.
            IOUtilBinary::skipBytes(16);
        }
    }
    if (mFinishHole) nextHole(true);
}
