/*
 * Saves and restores a mission slot as two bytes, state then stars, in the same order both ways.
 */
#include "data/Mission.h"

#include "core/IOUtilBinary.h"

void Mission::saveDatas() const {
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mState));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mStars.stored()));
}

void Mission::loadDatas() {
    mState = IOUtilBinary::getUByte();
    mStars.setStored(IOUtilBinary::getUByte());
    setStar(getStar());
}
