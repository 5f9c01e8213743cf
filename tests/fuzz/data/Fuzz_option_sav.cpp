// option.sav loader, through the file as the game reads it: any bytes give switches of 0/1 and
// a language inside the tables, and what was loaded saves and loads back the same.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/IOUtilBinary.h"
#include "data/OptionDatas.h"
#include "data/TextTables.h"

namespace {

// The file's bytes applied as the game applies them; false when there was nothing to read.
bool loadFile(OptionDatas& o) {
    int size = 0;
    char* block = IOUtilBinary::loadData("option.sav", nullptr, size);
    const bool read = block != nullptr && size > 0;
    if (read) o.setLoadData(block, size);
    delete[] block;
    return read;
}

void checkRanges(const OptionDatas& o) {
    const int lang = TextTables::getLanguage();
    if (lang < 0 || lang > 3) std::abort();
    if (o.getLang() < -1 || o.getLang() > 3) std::abort();
    if (o.getPlaySound() > 1 || o.getPlayMusic() > 1 || o.getVibrate() > 1 || o.getNotice() > 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUpOnce();
    OptionDatas direct;
    direct.setLoadData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    checkRanges(direct);

    if (!IOUtilBinary::saveData("option.sav", reinterpret_cast<const char*>(data), static_cast<int>(size)))
        std::abort();
    OptionDatas first;
    const bool read = loadFile(first);
    if (read != (size > 0)) std::abort();
    if (!read) return 0;
    checkRanges(first);
    const int language = TextTables::getLanguage();

    char buffer[128];
    int saved = 0;
    first.getSaveData(buffer, saved);
    if (saved != 24 || !IOUtilBinary::saveData("option.sav", buffer, saved)) std::abort();
    OptionDatas second;
    if (!loadFile(second)) std::abort();
    if (second.getPlaySound() != first.getPlaySound() || second.getPlayMusic() != first.getPlayMusic() ||
        second.getVibrate() != first.getVibrate() || second.getNotice() != first.getNotice() ||
        TextTables::getLanguage() != language || second.getLang() != TextTables::normalize(language))
        std::abort();
    return 0;
}
