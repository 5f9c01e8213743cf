// option.sav loader: any bytes give switches of 0/1 and a language inside the tables.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "data/OptionDatas.h"
#include "data/TextTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUpOnce();
    OptionDatas o;
    o.setLoadData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const int lang = TextTables::getLanguage();
    if (lang < 0 || lang > 3) std::abort();
    if (o.getLang() < -1 || o.getLang() > 3) std::abort();
    if (o.getPlaySound() > 1 || o.getPlayMusic() > 1 || o.getVibrate() > 1 || o.getNotice() > 1) std::abort();
    return 0;
}
