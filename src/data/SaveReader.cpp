/*
 * Bounds-checks reads of the loaded buffer; after one failure, need() refuses everything until
 * begin().
 */
#include "data/SaveReader.h"

#include "core/IOUtilBinary.h"

bool SaveReader::sShort = false;

bool SaveReader::need(int n) {
    long long end = static_cast<long long>(IOUtilBinary::mCurOffset) + n;
    if (IOUtilBinary::mCurOffset < 0 || end > IOUtilBinary::mIoSize) sShort = true;
    return !sShort;
}
