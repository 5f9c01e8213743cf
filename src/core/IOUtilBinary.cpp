/*
 * Stores numbers and arrays as little-endian bytes and moves them between memory and files in the
 * writable directory. A save runs startIO, startSaveData, setSaveData calls, endSaveData and then
 * saveDataFile; a load runs loadDataFile, startLoadData and then getters in the same order as the
 * writes, because fields carry no type marks. Both directions share one static buffer and one
 * cursor, so they cannot overlap, and mIsIO keeps a load out while a save is open. A second set of
 * overloads applies the same encoding to a buffer and position owned by the caller.
 */
#include "core/IOUtilBinary.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "core/FileAccess.h"
#include "core/GameUtil.h"

// The 8 spare bytes let a field that starts on the last loaded byte be read at full width without
// leaving the array.
char IOUtilBinary::mIoBuffer[IOUtilBinary::IO_BUFFER_SIZE + 8];
// Shared by reading and writing; at the end of a save it is also the file length.
int IOUtilBinary::mCurOffset = 0;
// Set by loadDataFile and not changed by writes, so it bounds reads only.
int IOUtilBinary::mIoSize = 0;
bool IOUtilBinary::mIsIO = false;
// Sticky for the whole save: one refused field makes saveDataFile write nothing.
bool IOUtilBinary::sSaveFailed = false;

namespace {

// Backs the pointer that getFilePath returns. loadData goes through getFilePath too, so a pointer
// kept across either call shows the newer path.
std::string sFilePath;

// The name is appended without a separator, and a null name gives the directory itself.
std::string writablePath(const char* name) {
    return FileAccess::get()->getWritablePath() + (name ? name : "");
}

// ---- encoding ----

void putLE(char* at, unsigned long long v, int width) {
    // Shifting instead of copying memory fixes the file layout whatever the byte order of the
    // device: 0x0102 with width 2 is stored as 02 01. Higher bytes of v are dropped.
    for (int i = 0; i < width; ++i) at[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

unsigned long long getLE(const char* at, int width) {
    unsigned long long v = 0;
    for (int i = 0; i < width; ++i)
        v |= static_cast<unsigned long long>(static_cast<unsigned char>(at[i])) << (8 * i);
    return v;
}

// Negative integers are sign-extended to 64 bits here and cut back by putLE: short -2 becomes
// FF..FE and is stored as FE FF. Floating-point values keep their exact bit pattern through
// memcpy, where a cast would convert the number.
template <typename T>
unsigned long long bitsOf(T value) {
    if constexpr (std::is_same_v<T, float>) {
        unsigned int b;
        std::memcpy(&b, &value, 4);
        return b;
    } else if constexpr (std::is_same_v<T, double>) {
        unsigned long long b;
        std::memcpy(&b, &value, 8);
        return b;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? 1u : 0u;
    } else {
        return static_cast<unsigned long long>(value);
    }
}

template <typename T>
T fromBits(unsigned long long bits) {
    if constexpr (std::is_same_v<T, float>) {
        const unsigned int b = static_cast<unsigned int>(bits);
        float f;
        std::memcpy(&f, &b, 4);
        return f;
    } else if constexpr (std::is_same_v<T, double>) {
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    } else if constexpr (std::is_same_v<T, bool>) {
        return bits != 0;
    } else {
        return static_cast<T>(bits);  // two's complement narrowing
    }
}

// ---- the static buffer ----

int loadedSize() {
    return std::clamp(IOUtilBinary::mIoSize, 0, IOUtilBinary::IO_BUFFER_SIZE);
}

void clampCursor() {
    IOUtilBinary::mCurOffset = std::clamp(IOUtilBinary::mCurOffset, 0, loadedSize());
}

// The sum is made in 64 bits because a count read from a file times an element width can exceed
// int. Negative n moves back, at most to 0.
void skip64(long long n) {
    const long long to = static_cast<long long>(IOUtilBinary::mCurOffset) + n;
    IOUtilBinary::mCurOffset = static_cast<int>(std::clamp<long long>(to, 0, loadedSize()));
}

// A read at or past the end returns zero and leaves the cursor alone. A field cut off by the end
// gets zeros for its missing high bytes, and the cursor then stands beyond the loaded size until
// clampCursor or skip64 pulls it back.
template <typename T>
T readField() {
    const int at = IOUtilBinary::mCurOffset;
    if (at < 0 || at >= loadedSize()) return T{};
    // The spare tail beyond the loaded bytes is zero, so at most 7 bytes of it are read here.
    const T v = fromBits<T>(getLE(IOUtilBinary::mIoBuffer + at, sizeof(T)));
    IOUtilBinary::mCurOffset = at + static_cast<int>(sizeof(T));
    return v;
}

// Reads the layout of the array setSaveData: a presence byte, an int count, then the elements. The
// result is the stored count, not the number copied, so callers must limit their own loops to cap.
// With 5 ints stored and cap 3, three are copied, 8 bytes are skipped and 5 is returned; the
// cursor lands behind the array either way. A null out skips all elements.
template <typename T>
int readArray(T* out, int cap) {
    if (IOUtilBinary::getByte() == 0) return 0;
    const int n = IOUtilBinary::getInt();
    if (n <= 0) return n;
    const int stored = out ? std::min(n, std::max(cap, 0)) : 0;
    for (int i = 0; i < stored; ++i) out[i] = readField<T>();
    skip64(static_cast<long long>(n - stored) * static_cast<long long>(sizeof(T)));
    return n;
}

template <typename T>
int readCallerBuffer(const char* buf, int& pos, int size, T* out) {
    *out = T{};
    if (!buf || pos < 0) return 0;
    // A size of 0 or less means no bound is known; the caller then has to guarantee sizeof(T)
    // readable bytes at pos.
    if (size > 0 && pos >= size) return 0;
    char bytes[8] = {};
    for (int i = 0; i < static_cast<int>(sizeof(T)); ++i)
        if (size <= 0 || pos + i < size) bytes[i] = buf[pos + i];
    *out = fromBits<T>(getLE(bytes, sizeof(T)));
    // Advances by the full width even when the value was cut short, so the next bounded read finds
    // pos at or past size and returns 0.
    pos += static_cast<int>(sizeof(T));
    return 1;
}

// ---- files ----

bool writeAll(int fd, const char* data, size_t len) {
    while (len > 0) {
        // write may accept only part of the data, so the loop continues from where it stopped; an
        // interrupted call is repeated.
        const ssize_t n = ::write(fd, data, len);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // No progress counts as failure, otherwise the loop could run forever.
        if (n == 0) return false;
        data += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

void syncDirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // Keeps the slash so that a file directly under the root yields "/" and not an empty name.
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // best effort: the rename itself has already succeeded
    ::close(fd);
}

// Temporary file in the same directory, synced, then renamed over the target, so that a kill
// or a full disk during the write leaves the old file whole.
bool replaceFile(const std::string& path, const char* data, size_t len) {
    const std::string tmp = path + ".tmp";
    // The temporary name is fixed per target, so O_TRUNC clears what an interrupted save may have
    // left there.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // The sync must come before the rename; otherwise the new name could reach the disk ahead of
    // its contents.
    bool ok = writeAll(fd, data, len) && ::fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is released even when writing
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

}  // namespace

// ---- whole files ----

const char* IOUtilBinary::getFilePath(const char* name, bool resource) {
    sFilePath = resource ? FileAccess::get()->fullPathForResource(name ? name : "") : writablePath(name);
    return sFilePath.c_str();
}

// An empty name is refused because its path would be the writable directory itself; deleteFile and
// moveFile rely on this check.
bool IOUtilBinary::isExistFile(const char* name) {
    if (!name || !*name) return false;
    return FileAccess::get()->isFileExist(writablePath(name));
}

bool IOUtilBinary::deleteFile(const char* name) {
    if (!isExistFile(name)) return false;
    return ::unlink(writablePath(name).c_str()) == 0;
}

// A file already at the target is replaced, as rename does.
bool IOUtilBinary::moveFile(const char* from, const char* to) {
    if (!isExistFile(from) || !to || !*to) return false;
    const std::string target = writablePath(to);
    if (::rename(writablePath(from).c_str(), target.c_str()) != 0) return false;
    syncDirectoryOf(target);
    return true;
}

// On entry size is the capacity of buf, on return the number of bytes loaded, 0 on failure. When
// buf is null or too small the result is a new[] array, so the caller must compare it with buf and
// release it if it differs; buf itself is not released here.
char* IOUtilBinary::loadData(const char* name, char* buf, int& size, bool resource) {
    const int room = size;
    size = 0;
    if (!name || !*name) return buf;
    std::vector<char> bytes;
    const std::string path = getFilePath(name, resource);
    if (!FileAccess::get()->getFileData(path, bytes) || bytes.empty()) return buf;
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return buf;
    const int len = static_cast<int>(bytes.size());
    char* out = (buf && room >= len) ? buf : new char[static_cast<size_t>(len)];
    std::memcpy(out, bytes.data(), bytes.size());
    size = len;
    return out;
}

// Null data means delete, which also succeeds when there was no such file. Non-null data with len
// 0 writes an empty file, which loadData later reports as size 0.
bool IOUtilBinary::saveData(const char* name, const char* data, int len) {
    if (!name || !*name) return false;
    if (!data) {
        deleteFile(name);
        return !isExistFile(name);
    }
    if (len < 0) return false;
    return replaceFile(writablePath(name), data, static_cast<size_t>(len));
}

int IOUtilBinary::loadDataFile(const char* name) {
    if (mIsIO) return 0;
    // Cleared before anything can fail, so that after a failed load the getters return zeros and
    // not data of the previous file.
    mIoSize = 0;
    std::vector<char> bytes;
    if (!name || !FileAccess::get()->getFileData(writablePath(name), bytes) || bytes.empty()) return 0;
    if (bytes.size() > static_cast<size_t>(IO_BUFFER_SIZE)) {
        GameUtil::logE("IOUtilBinary: file longer than the save buffer, not loaded");
        return 0;
    }
    std::memcpy(mIoBuffer, bytes.data(), bytes.size());
    // readField counts on zeros behind the loaded bytes, and a longer file may have been in the
    // buffer before.
    std::memset(mIoBuffer + bytes.size(), 0, sizeof mIoBuffer - bytes.size());
    mIoSize = static_cast<int>(bytes.size());
    mCurOffset = 0;
    mIsIO = false;
    return mIoSize;
}

// Writes the bytes from 0 up to the cursor, so the cursor must stand at the end of the data. The
// open save is finished on failure too, which lets the next startIO succeed.
bool IOUtilBinary::saveDataFile(const char* name) {
    const bool ok = !sSaveFailed && mCurOffset > 0 && mCurOffset <= IO_BUFFER_SIZE &&
                    saveData(name, mIoBuffer, mCurOffset);
    mIsIO = false;
    sSaveFailed = false;
    return ok;
}

// Checks the header made by startSaveData: version at 0, payload size at 4, payload from 8. A
// payload of 10 bytes needs len 18 or more; extra bytes are accepted, a size of 0 is not.
bool IOUtilBinary::chkFileData(const char* data, int len) {
    if (!data || len < 8) return false;
    const unsigned long long size = getLE(data + 4, 4);
    return size != 0 && static_cast<unsigned long long>(len) >= size + 8;
}

bool IOUtilBinary::chkGameSaveFile(const char* name, bool deleteBad) {
    int size = 0;
    // With a null buffer and size 0 the block is either null or a new[] array, so delete[] fits
    // both.
    char* block = loadData(name, nullptr, size, false);
    const bool good = size >= 1 && chkFileData(block, size);
    delete[] block;
    if (!good && deleteBad) deleteFile(name);
    return good;
}

// ---- save buffer: writing ----

namespace {

// Room for `width` more bytes at the cursor; a field that does not fit fails the whole save.
char* reserve(int width) {
    int& at = IOUtilBinary::mCurOffset;
    if (IOUtilBinary::isSaveFailed()) return nullptr;
    // Subtracting width from the limit avoids an overflow of at + width. The cursor moves only
    // when the field fits.
    if (at < 0 || at > IOUtilBinary::IO_BUFFER_SIZE - width) return nullptr;
    char* p = IOUtilBinary::mIoBuffer + at;
    at += width;
    return p;
}

template <typename T>
bool writeField(T value) {
    char* p = reserve(sizeof(T));
    if (!p) return false;
    putLE(p, bitsOf(value), sizeof(T));
    return true;
}

}  // namespace

// Fails while another save is open. With a non-zero offset the bytes before it stay as they are in
// the buffer and become part of the file.
bool IOUtilBinary::startIO(int offset) {
    if (mIsIO) return false;
    mIsIO = true;
    sSaveFailed = false;
    mCurOffset = std::clamp(offset, 0, IO_BUFFER_SIZE);
    return true;
}

// The zero reserves the size field that endSaveData fills in once the payload length is known.
void IOUtilBinary::startSaveData(unsigned int version) {
    setSaveData(version);
    setSaveData(0u);
}

void IOUtilBinary::setSaveVersion(unsigned int version) {
    setSaveData(version);
}

// Makes a scalar and an array writer per type. A null array is a single 0 byte; otherwise come a 1
// byte, the int count and the elements, so three ints take 1 + 4 + 12 = 17 bytes. A negative n is
// stored as an empty array, which readers can tell from null by the presence byte.
#define GOLF_FIELD_WRITER(T)                                                \
    void IOUtilBinary::setSaveData(T value) {                               \
        if (!writeField<T>(value)) sSaveFailed = true;                      \
    }                                                                       \
    void IOUtilBinary::setSaveData(const T* values, int n) {                \
        if (!values) {                                                      \
            setSaveData(static_cast<char>(0));                              \
            return;                                                         \
        }                                                                   \
        if (n < 0) n = 0;                                                   \
        setSaveData(static_cast<char>(1));                                  \
        setSaveData(n);                                                     \
        for (int i = 0; i < n && !sSaveFailed; ++i) setSaveData(values[i]); \
    }

GOLF_FIELD_WRITER(char)
GOLF_FIELD_WRITER(unsigned char)
GOLF_FIELD_WRITER(short)
GOLF_FIELD_WRITER(unsigned short)
GOLF_FIELD_WRITER(int)
GOLF_FIELD_WRITER(unsigned int)
GOLF_FIELD_WRITER(long long)
GOLF_FIELD_WRITER(unsigned long long)
GOLF_FIELD_WRITER(float)
GOLF_FIELD_WRITER(double)
GOLF_FIELD_WRITER(bool)
#undef GOLF_FIELD_WRITER

void IOUtilBinary::endSaveData(int size, int at) {
    // `at` is the offset of the size field, 4 for a block that starts at 0. With size 0 the
    // payload is measured from behind that field to the cursor: cursor 18 gives 18 - 4 - 4 = 10.
    if (at < 0) at = 4;
    if (size == 0) size = mCurOffset - at - 4;
    setSaveDataSize(static_cast<unsigned int>(size), at);
}

// Patches the field in place without moving the cursor, so saveDataFile still sees the full
// length.
void IOUtilBinary::setSaveDataSize(unsigned int size, int at) {
    if (at < 0 || at > IO_BUFFER_SIZE - 4) return;
    putLE(mIoBuffer + at, size, 4);
}

// ---- save buffer: reading ----

bool IOUtilBinary::startLoadData(unsigned int& version, unsigned int& size) {
    // On false both outputs keep their old values. On success the cursor is left on the first
    // payload byte.
    if (!isLoadData()) return false;
    version = getUInt();
    size = getUInt();
    return true;
}

// Rewinds first, so the next read continues at offset 4 wherever the cursor was before.
unsigned int IOUtilBinary::getSaveVersion() {
    mCurOffset = 0;
    return getUInt();
}

// The scalar getters do not signal the end of the data: a missing field looks like a stored zero.
char IOUtilBinary::getByte() {
    return readField<char>();
}
unsigned char IOUtilBinary::getUByte() {
    return readField<unsigned char>();
}
short IOUtilBinary::getShort() {
    return readField<short>();
}
unsigned short IOUtilBinary::getUShort() {
    return readField<unsigned short>();
}
int IOUtilBinary::getInt() {
    return readField<int>();
}
unsigned int IOUtilBinary::getUInt() {
    return readField<unsigned int>();
}
long long IOUtilBinary::getLong() {
    return readField<long long>();
}
unsigned long long IOUtilBinary::getULong() {
    return readField<unsigned long long>();
}
float IOUtilBinary::getFloat() {
    return readField<float>();
}
double IOUtilBinary::getDouble() {
    return readField<double>();
}
bool IOUtilBinary::getBoolean() {
    return readField<bool>();
}

// Consumes the presence byte. Data that has run out also reads as null.
bool IOUtilBinary::isNullObject() {
    return getByte() == 0;
}

int IOUtilBinary::getByteArray(char* out, int cap) {
    return readArray(out, cap);
}
int IOUtilBinary::getUByteArray(unsigned char* out, int cap) {
    return readArray(out, cap);
}
int IOUtilBinary::getShortArray(short* out, int cap) {
    return readArray(out, cap);
}
int IOUtilBinary::getUShortArray(unsigned short* out, int cap) {
    return readArray(out, cap);
}
int IOUtilBinary::getIntArray(int* out, int cap) {
    return readArray(out, cap);
}
int IOUtilBinary::getUIntArray(unsigned int* out, int cap) {
    return readArray(out, cap);
}
int IOUtilBinary::getLongArray(long long* out, int cap) {
    return readArray(out, cap);
}
int IOUtilBinary::getULongArray(unsigned long long* out, int cap) {
    return readArray(out, cap);
}
int IOUtilBinary::getFloatArray(float* out, int cap) {
    return readArray(out, cap);
}
int IOUtilBinary::getDoubleArray(double* out, int cap) {
    return readArray(out, cap);
}
int IOUtilBinary::getBooleanArray(bool* out, int cap) {
    return readArray(out, cap);
}

void IOUtilBinary::skipBytes(int n) {
    skip64(n);
}

// Starts at the count, without the presence byte that the array getters expect, so that byte must
// already be consumed. Count 3 with width 4 moves the cursor by 4 + 12 = 16.
void IOUtilBinary::skipArrays(int width) {
    const int count = getInt();
    if (count > 0 && width > 0) skip64(static_cast<long long>(count) * width);
    clampCursor();
}

// Each nested skip reads a count, so a damaged count ends with the data instead of spinning.
void IOUtilBinary::skipArray2s(int width) {
    // Rows may differ in length, as each has its own count: two rows of 1 and 3 elements of width
    // 2 take 4 + (4 + 2) + (4 + 6) = 20 bytes.
    const int count = getInt();
    for (int i = 0; i < count && mCurOffset < loadedSize(); ++i) skipArrays(width);
    clampCursor();
}

void IOUtilBinary::skipArray3s(int width) {
    const int count = getInt();
    for (int i = 0; i < count && mCurOffset < loadedSize(); ++i) skipArray2s(width);
    clampCursor();
}

// ---- caller buffers ----

#define GOLF_BUFFER_WRITER(T)                                      \
    void IOUtilBinary::setSaveData(char* buf, int& pos, T value) { \
        if (!buf || pos < 0) return;                               \
        putLE(buf + pos, bitsOf(value), sizeof(T));                \
        pos += static_cast<int>(sizeof(T));                        \
    }

// These writers know no buffer length, so the caller must provide sizeof(T) bytes at pos. A null
// buffer or negative pos writes nothing and leaves pos unchanged; sSaveFailed is not involved.
GOLF_BUFFER_WRITER(char)
GOLF_BUFFER_WRITER(unsigned char)
GOLF_BUFFER_WRITER(short)
GOLF_BUFFER_WRITER(unsigned short)
GOLF_BUFFER_WRITER(int)
GOLF_BUFFER_WRITER(unsigned int)
GOLF_BUFFER_WRITER(long long)
GOLF_BUFFER_WRITER(unsigned long long)
GOLF_BUFFER_WRITER(float)
GOLF_BUFFER_WRITER(double)
GOLF_BUFFER_WRITER(bool)
#undef GOLF_BUFFER_WRITER

#define GOLF_BUFFER_READER(T, NAME)                             \
    T IOUtilBinary::NAME(const char* buf, int& pos, int size) { \
        T v;                                                    \
        readCallerBuffer<T>(buf, pos, size, &v);                \
        return v;                                               \
    }

GOLF_BUFFER_READER(char, getByte)
GOLF_BUFFER_READER(unsigned char, getUByte)
GOLF_BUFFER_READER(short, getShort)
GOLF_BUFFER_READER(unsigned short, getUShort)
GOLF_BUFFER_READER(int, getInt)
GOLF_BUFFER_READER(unsigned int, getUInt)
GOLF_BUFFER_READER(long long, getLong)
GOLF_BUFFER_READER(unsigned long long, getULong)
GOLF_BUFFER_READER(float, getFloat)
GOLF_BUFFER_READER(double, getDouble)
GOLF_BUFFER_READER(bool, getBoolean)
#undef GOLF_BUFFER_READER
