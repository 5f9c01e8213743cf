// game.sav loader: any bytes either load whole or are rejected whole, and a loaded profile
// always saves back within the buffer.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FuzzSupport.h"
#include "core/IOUtilBinary.h"
#include "data/GameData.h"

namespace {

void loadOnce(const uint8_t* data, size_t size, bool fixHeader) {
    std::memset(IOUtilBinary::mIoBuffer, 0, sizeof IOUtilBinary::mIoBuffer);
    if (size) std::memcpy(IOUtilBinary::mIoBuffer, data, size);
    if (fixHeader) {
        // Make the data size agree with the length so that mutations reach the fields.
        const uint32_t dataSize = static_cast<uint32_t>(size - 8);
        for (int i = 0; i < 4; ++i)
            IOUtilBinary::mIoBuffer[4 + i] = static_cast<char>((dataSize >> (8 * i)) & 0xFF);
    }
    IOUtilBinary::mIoSize = static_cast<int>(size);
    IOUtilBinary::mCurOffset = 0;
    IOUtilBinary::mIsIO = false;
    GameData g;
    const int result = g.loadDatas();
    if (result == 1) {
        if (!IOUtilBinary::startIO(0)) std::abort();
        if (!g.saveDatas()) std::abort();  // a loaded profile must fit the next save
        IOUtilBinary::mCurOffset = 0;
        IOUtilBinary::saveDataFile("unused.sav");
    }
    IOUtilBinary::mIoSize = 0;
    GameData::releaseStatics();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUpOnce();
    if (size > static_cast<size_t>(IOUtilBinary::IO_BUFFER_SIZE)) return 0;  // never loaded
    loadOnce(data, size, false);
    if (size >= 8) loadOnce(data, size, true);
    return 0;
}
