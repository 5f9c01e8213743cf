/*
 * Saves and restores a caddie slot as two bytes, and looks up caddie names.
 */
#include "data/CaddieData.h"

#include "core/IOUtilBinary.h"
#include "data/DataTables.h"
#include "data/TextTables.h"

bool CaddieData::isState(int state) const {
    // A combined mask needs all its bits: state 3 matches 1, 2 and 3. Zero matches only state 0.
    return mState == state || (state != 0 && (mState & state) == state);
}

void CaddieData::saveDatas() const {
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mState));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mCaddieID));
}

void CaddieData::loadDatas(int slot) {
    mState = IOUtilBinary::getUByte();
    // Still read, so that the next read starts after this record.
    IOUtilBinary::getUByte();  // the id is the slot's
    mCaddieID = static_cast<uint8_t>(slot);
}

const char* CaddieData::getCaddieName(int id) {
    return getCaddieName(id, TextTables::getLanguage());
}
const char* CaddieData::getCaddieName(int id, int lang) {
    if (id < 0 || id >= CNT_CADDIE) return "";
    return DataTables::kCaddieNames[DataTables::lang(lang)][id];
}
