// Untrusted bytes as a save file and as text: loading, header checks, every reader and skip the
// input itself chooses, caller-buffer reads of an exact-size block, and the UTF-8 and split
// walks. Nothing may read outside its data or fail to end.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/FileAccess.h"
#include "core/IOUtilBinary.h"
#include "core/JString.h"
#include "core/StdFileAccess.h"

namespace {

// mkdtemp overwrites the X characters in place, so this must be a writable array; from then on it
// holds the real path that removeDir passes to rmdir.
char sDir[] = "/tmp/golffuzz-XXXXXX";

// Runs at exit. rmdir only removes an empty directory, so the save has to go first.
void removeDir() {
    IOUtilBinary::saveData("fuzz.sav", nullptr, 0);  // the file and its backup
    rmdir(sDir);
}

// The lambda runs on the first call only, so one directory serves the whole process. The object is
// never deleted, which keeps it valid while the exit handler still needs it.
StdFileAccess& files() {
    static StdFileAccess* access = [] {
        if (!mkdtemp(sDir)) std::abort();
        auto* a = new StdFileAccess(sDir, sDir);
        FileAccess::install(a);
        std::atexit(removeDir);
        return a;
    }();
    return *access;
}

// Each input byte picks one operation by its remainder modulo 12, and some also take their
// argument from it: byte 30 gives 30 % 12 = 6 and so skipArrays(30 % 9), which is skipArrays(3).
// At most 256 operations run per input.
void readAsScript(const uint8_t* data, size_t size) {
    IOUtilBinary::mCurOffset = 0;
    unsigned version, dataSize;
    IOUtilBinary::startLoadData(version, dataSize);
    int values[8];
    for (size_t i = 0; i < size && i < 256; ++i) {
        switch (data[i] % 12) {
            case 0:
                IOUtilBinary::getByte();
                break;
            case 1:
                IOUtilBinary::getShort();
                break;
            case 2:
                IOUtilBinary::getInt();
                break;
            case 3:
                IOUtilBinary::getLong();
                break;
            case 4:
                IOUtilBinary::getDouble();
                break;
            case 5:
                IOUtilBinary::getIntArray(values, 8);
                break;
            case 6:
                IOUtilBinary::skipArrays(data[i] % 9);
                break;
            case 7:
                IOUtilBinary::skipArray2s(data[i] % 5);
                break;
            case 8:
                IOUtilBinary::skipArray3s(4);
                break;
            case 9:
                // The signed cast yields backward skips as well: byte 9 asks for 9000, byte 249
                // for -7000.
                IOUtilBinary::skipBytes(static_cast<int8_t>(data[i]) * 1000);
                break;
            case 10:
                IOUtilBinary::isNullObject();
                break;
            default:
                IOUtilBinary::getFloat();
                break;
        }
        // Checked after each operation, so an abort points at the one just run. The offset may end
        // up to 8 past the loaded size, but never below zero.
        if (IOUtilBinary::mCurOffset < 0 || IOUtilBinary::mCurOffset > IOUtilBinary::mIoSize + 8)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    files();
    const char* bytes = reinterpret_cast<const char*>(data);
    IOUtilBinary::saveData("fuzz.sav", bytes ? bytes : "", static_cast<int>(size));
    IOUtilBinary::mIsIO = false;
    IOUtilBinary::chkGameSaveFile("fuzz.sav", false);
    if (IOUtilBinary::loadDataFile("fuzz.sav") > 0) readAsScript(data, size);

    // A heap block of exactly the input's size lets a memory checker notice a read even one byte
    // past the end, which a larger shared buffer would hide.
    std::unique_ptr<char[]> block(new char[size > 0 ? size : 1]);
    if (size > 0) std::memcpy(block.get(), data, size);
    IOUtilBinary::chkFileData(block.get(), static_cast<int>(size));
    // getLong moves pos itself; once it leaves pos where it was, the break ends the loop, which
    // would otherwise spin forever.
    for (int pos = 0; pos < static_cast<int>(size);) {
        const int before = pos;
        IOUtilBinary::getLong(block.get(), pos, static_cast<int>(size));
        if (pos == before) break;
    }

    const std::string text(bytes ? bytes : "", size);
    std::unique_ptr<char[]> cut(JString::substringUCode(text.c_str(), 0, 7, "..."));
    int count = 0;
    // The caller owns both the tokens and the array holding them, so each token is freed before
    // the array.
    char** tokens = JString::split(text.c_str(), nullptr, count, ",");
    for (int i = 0; i < count; ++i) delete[] tokens[i];
    delete[] tokens;
    JString s(text.c_str());
    // One replacement equals the search text and another is null, so a replace that rescanned its
    // own output would not end.
    const char* values[] = {"1", "##", nullptr};
    s.replaceStrs("##", values, 3);
    s.replaceAll("#", "##");
    return 0;
}
