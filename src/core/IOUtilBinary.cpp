/*
 * Reads and writes whole files through FileAccess, and encodes save data as little-endian fields
 * in one static buffer. To save, startIO claims the buffer, the setSaveData calls advance the
 * cursor, endSaveData fills in the size, and saveDataFile writes the bytes up to the cursor and
 * releases the claim. To load, loadDataFile fills the buffer and the getters advance the same
 * cursor, giving zeros past the end. A field that does not fit marks the whole save as failed.
 * Finished files are replaced through a temporary file and a backup, which loadSaveFile falls back
 * on.
 */
#include "core/IOUtilBinary.h"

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

// The 8 spare bytes let a field that starts on the last loaded byte be read whole; the widest
// field needs 7 bytes beyond it.
char IOUtilBinary::mIoBuffer[IOUtilBinary::IO_BUFFER_SIZE + 8];
// One cursor serves both writing and reading, so a load and a save cannot be interleaved.
int IOUtilBinary::mCurOffset = 0;
int IOUtilBinary::mIoSize = 0;
bool IOUtilBinary::mIsIO = false;
bool IOUtilBinary::sSaveFailed = false;

namespace {

// Keeps the text behind the pointer that getFilePath returns; the next getFilePath or loadData
// call with a name overwrites it.
std::string sFilePath;

std::string writablePath(const char* name) {
    return FileAccess::get()->getWritablePath() + (name ? name : "");
}

// ---- encoding ----

void putLE(char* at, unsigned long long v, int width) {
    for (int i = 0; i < width; ++i) at[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The cast to unsigned char stops bytes of 0x80 and above from spreading their sign over the
// higher bytes. Shifting, rather than copying, makes the format independent of the machine's byte
// order.
unsigned long long getLE(const char* at, int width) {
    unsigned long long v = 0;
    for (int i = 0; i < width; ++i)
        v |= static_cast<unsigned long long>(static_cast<unsigned char>(at[i])) << (8 * i);
    return v;
}

// Floats and doubles pass by bit pattern, so they come back exactly. Negative integers are
// sign-extended here, and putLE then keeps only the low bytes of the type's width: a short of -1
// is stored as FF FF.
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

// Inverse of bitsOf; a stored bool is true for any non-zero byte.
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

// The sum is formed in 64 bits because the distance can come from a damaged count. The cursor
// stops at either end of the loaded data instead of wrapping.
void skip64(long long n) {
    const long long to = static_cast<long long>(IOUtilBinary::mCurOffset) + n;
    IOUtilBinary::mCurOffset = static_cast<int>(std::clamp<long long>(to, 0, loadedSize()));
}

// A field that starts at or after the end gives zero and leaves the cursor alone. One that
// straddles the end is completed with zeros and still moves the cursor its full width: with 10
// bytes loaded, an int at 8 uses two real bytes and leaves the cursor at 12. The reader gets no
// error, so short data shows up only as zeros.
template <typename T>
T readField() {
    const int at = IOUtilBinary::mCurOffset;
    if (at < 0 || at >= loadedSize()) return T{};
    // The spare tail beyond the loaded bytes is zero, so at most 7 bytes of it are read here.
    const T v = fromBits<T>(getLE(IOUtilBinary::mIoBuffer + at, sizeof(T)));
    IOUtilBinary::mCurOffset = at + static_cast<int>(sizeof(T));
    return v;
}

// Reads what the array form of setSaveData writes: a presence byte, an int count, then the
// elements. It returns the stored count, which may exceed cap, so callers must limit their own
// loops. With count 5 and cap 3, three ints are stored and 8 bytes skipped, which keeps the
// following fields aligned. A null array and an empty one both return 0.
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

// Used by the getters that take a buffer. A size of 0 or less means the length is unknown and
// nothing is bounded; otherwise bytes past the end read as zero. On a null buffer, a negative
// position or a start beyond the end, the value is zero and the position stays put.
template <typename T>
int readCallerBuffer(const char* buf, int& pos, int size, T* out) {
    *out = T{};
    if (!buf || pos < 0) return 0;
    if (size > 0 && pos >= size) return 0;
    char bytes[8] = {};
    for (int i = 0; i < static_cast<int>(sizeof(T)); ++i)
        if (size <= 0 || pos + i < size) bytes[i] = buf[pos + i];
    *out = fromBits<T>(getLE(bytes, sizeof(T)));
    pos += static_cast<int>(sizeof(T));
    return 1;
}

// ---- files ----

std::string dirOf(const std::string& path) {
    // The slash is kept, as syncDirectory expects. A bare name gives "./".
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// Messages name only the file, not the directory it lives in.
std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void logFailure(const std::string& path, const char* step, int error) {
    std::string line = "IOUtilBinary: " + baseName(path) + " not saved: " + step;
    if (error != 0) line += std::string(": ") + std::strerror(error);
    GameUtil::reportFault(line.c_str());
}

// 0 or the errno of the first failing step.
int writeAll(FileAccess& fa, int fd, const char* data, size_t len) {
    // One write may accept only part of the data, so the loop goes on from where the last one
    // stopped.
    while (len > 0) {
        size_t n = 0;
        const int error = fa.writeSome(fd, data, len, n);
        if (error != 0) return error;
        // A count of zero would loop forever, and one above the remaining length would wrap len
        // around.
        if (n == 0 || n > len) return EIO;  // no progress: the disk is taken as full
        data += n;
        len -= n;
    }
    return 0;
}

// The temporary file is complete and synced before the old file turns into the backup, and the
// backup exists before the new file takes the name; so at every moment the main name or the
// backup holds a completed save. A failure removes the temporary file and keeps the old one.
bool replaceFile(const std::string& path, const char* data, size_t len) {
    FileAccess& fa = *FileAccess::get();
    const std::string tmp = path + ".tmp";
    const std::string bak = path + ".bak";
    int fd = -1;
    int error = fa.openForWrite(tmp, fd);
    if (error != 0) {
        logFailure(path, "cannot create the temporary file", error);
        return false;
    }
    const char* step = "write failed";
    // From here on step names the stage that error belongs to, so each later stage sets both
    // together.
    error = writeAll(fa, fd, data, len);
    if (error == 0) {
        step = "sync failed";
        error = fa.syncFile(fd);
    }
    // The descriptor is closed even after a failed write or sync, so that it is not leaked. A
    // close error counts only if nothing failed earlier, which keeps the first cause in the
    // message.
    const int closed = fa.closeFile(fd);
    if (error == 0 && closed != 0) {
        step = "close failed";
        error = closed;
    }
    if (error != 0) {
        fa.removeFile(tmp);
        logFailure(path, step, error);
        return false;
    }
    // Remembers whether the old file really became the backup, because only then may a failed
    // final rename move it back.
    bool rotated = false;
    if (fa.isFileExist(path)) {
        // Between this rename and the next the main name does not exist. A stop in that gap leaves
        // only the backup, which loadSaveFile picks up.
        error = fa.renameFile(path, bak);
        rotated = error == 0;
        if (!rotated) {
            // The new save still goes in; only the previous copy is not kept.
            const std::string line = "IOUtilBinary: " + baseName(path) + ": previous copy not kept as " +
                                     baseName(bak) + ": " + std::strerror(error);
            GameUtil::logE(line.c_str());
        }
    }
    error = fa.renameFile(tmp, path);
    if (error != 0) {
        if (rotated) fa.renameFile(bak, path);  // best effort; the loader takes the backup anyway
        fa.removeFile(tmp);
        logFailure(path, "rename failed", error);
        return false;
    }
    // The renames change directory entries, which syncing the file alone does not make durable.
    error = fa.syncDirectory(dirOf(path));
    if (error != 0) {
        // The file is in place; only its durability over a power cut is in doubt.
        const std::string line =
            "IOUtilBinary: " + baseName(path) + ": directory sync failed: " + std::strerror(error);
        GameUtil::logE(line.c_str());
    }
    return true;
}

}  // namespace

// ---- whole files ----

const char* IOUtilBinary::getFilePath(const char* name, bool resource) {
    // The pointer refers to a shared string, so copy the path if it has to survive another call. A
    // null name counts as empty.
    sFilePath = resource ? FileAccess::get()->fullPathForResource(name ? name : "") : writablePath(name);
    return sFilePath.c_str();
}

bool IOUtilBinary::isExistFile(const char* name) {
    // An empty name would otherwise test the writable directory itself.
    if (!name || !*name) return false;
    return FileAccess::get()->isFileExist(writablePath(name));
}

bool IOUtilBinary::deleteFile(const char* name) {
    // A missing file gives false, the same as a failed removal.
    if (!isExistFile(name)) return false;
    return FileAccess::get()->removeFile(writablePath(name)) == 0;
}

// An existing target is replaced by the rename. The result of the directory sync is ignored, since
// the move itself has already happened.
bool IOUtilBinary::moveFile(const char* from, const char* to) {
    if (!isExistFile(from) || !to || !*to) return false;
    FileAccess& fa = *FileAccess::get();
    const std::string target = writablePath(to);
    if (fa.renameFile(writablePath(from), target) != 0) return false;
    fa.syncDirectory(dirOf(target));
    return true;
}

// On entry size is the room in buf, on return the number of bytes loaded. The data goes into buf
// if it fits, otherwise into a new[] block that the caller must delete[], so compare the returned
// pointer with buf. Every failure, an empty file included, returns buf with size 0.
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

// Null data means delete, and then success means that neither the file nor its backup remains.
// Non-null data with length 0 writes an empty file.
bool IOUtilBinary::saveData(const char* name, const char* data, int len) {
    if (!name || !*name) return false;
    if (!data) {
        // The backup first: otherwise a kill in between would bring the old file back.
        deleteFile(backupName(name).c_str());
        deleteFile(name);
        return !isExistFile(name) && !isExistFile(backupName(name).c_str());
    }
    if (len < 0) return false;
    return replaceFile(writablePath(name), data, static_cast<size_t>(len));
}

int IOUtilBinary::loadDataFile(const char* name) {
    // While startIO holds the buffer it contains an unfinished save, which a load would overwrite.
    if (mIsIO) return 0;
    // Cleared before the attempt, so that after a failed load the getters find no data instead of
    // the previous file's.
    mIoSize = 0;
    std::vector<char> bytes;
    if (!name || !FileAccess::get()->getFileData(writablePath(name), bytes) || bytes.empty()) return 0;
    if (bytes.size() > static_cast<size_t>(IO_BUFFER_SIZE)) {
        GameUtil::logE("IOUtilBinary: file longer than the save buffer, not loaded");
        return 0;
    }
    std::memcpy(mIoBuffer, bytes.data(), bytes.size());
    // Clears the remains of earlier contents as well as the spare tail, which readField counts on
    // being zero.
    std::memset(mIoBuffer + bytes.size(), 0, sizeof mIoBuffer - bytes.size());
    mIoSize = static_cast<int>(bytes.size());
    mCurOffset = 0;
    mIsIO = false;
    return mIoSize;
}

// Nothing is written after an overflow or with an empty buffer, so the previous file survives a
// save that could not be encoded. The claim and the failure mark are cleared whatever the outcome,
// otherwise the next startIO would be refused.
bool IOUtilBinary::saveDataFile(const char* name) {
    const bool ok = !sSaveFailed && mCurOffset > 0 && mCurOffset <= IO_BUFFER_SIZE &&
                    saveData(name, mIoBuffer, mCurOffset);
    mIsIO = false;
    sSaveFailed = false;
    return ok;
}

// The layout is a 4-byte version, a 4-byte body size, then the body. A size of 20 needs at least
// 28 bytes, and extra bytes are accepted. The sum is taken in 64 bits, so a huge stored size
// cannot wrap and pass.
bool IOUtilBinary::chkFileData(const char* data, int len) {
    if (!data || len < 8) return false;
    const unsigned long long size = getLE(data + 4, 4);
    return size != 0 && static_cast<unsigned long long>(len) >= size + 8;
}

// Passing a null buffer makes loadData allocate, so the block is always this method's to delete;
// on failure it is null, which delete[] accepts. Deleting a bad file leaves its backup in place.
bool IOUtilBinary::chkGameSaveFile(const char* name, bool deleteBad) {
    int size = 0;
    char* block = loadData(name, nullptr, size, false);
    const bool good = size >= 1 && chkFileData(block, size);
    delete[] block;
    if (!good && deleteBad) deleteFile(name);
    return good;
}

// ---- save files: the last good copy and damaged copies ----

std::string IOUtilBinary::backupName(const char* name) {
    return std::string(name ? name : "") + ".bak";
}

// The newest damaged copy is name.bad, older ones are name.bad.1 and up, with MAX_BAD_COPIES in
// all. Renaming starts at the oldest, so each target has already moved up or may be dropped; the
// other direction would overwrite copies that are still wanted.
bool IOUtilBinary::keepAside(const char* name) {
    if (!isExistFile(name)) return false;
    const std::string bad = std::string(name) + ".bad";
    auto slot = [&bad](int i) { return i == 0 ? bad : bad + "." + std::to_string(i); };
    // The oldest is replaced by the rename below it.
    for (int i = MAX_BAD_COPIES - 1; i > 0; --i)
        if (isExistFile(slot(i - 1).c_str())) moveFile(slot(i - 1).c_str(), slot(i).c_str());
    const bool moved = moveFile(name, bad.c_str());
    const std::string line = moved
                                 ? "IOUtilBinary: damaged " + std::string(name) + " kept aside as " + bad
                                 : "IOUtilBinary: damaged " + std::string(name) + " could not be kept aside";
    GameUtil::logE(line.c_str());
    return moved;
}

// Tries the main file, then the backup, and takes the first that reads and passes the check; a
// null check accepts any content. COPY_DAMAGED hands over the rejected main bytes, which may be
// empty if they could not be read. COPY_NONE means there was no main file and no usable backup.
IOUtilBinary::SaveCopy IOUtilBinary::loadSaveFile(const char* name, bool (*good)(const char*, int),
                                                  std::vector<char>& out) {
    out.clear();
    if (!name || !*name) return COPY_NONE;
    FileAccess& fa = *FileAccess::get();
    auto read = [&fa](const std::string& file, std::vector<char>& bytes) {
        return fa.isFileExist(writablePath(file.c_str())) &&
               fa.getFileData(writablePath(file.c_str()), bytes);
    };
    auto accepted = [good](const std::vector<char>& bytes) {
        return bytes.size() <= static_cast<size_t>(INT_MAX) &&
               (!good || good(bytes.data(), static_cast<int>(bytes.size())));
    };
    std::vector<char> main;
    // Taken before anything is moved, because it later separates a damaged main file from an
    // absent one.
    const bool hasMain = isExistFile(name);
    if (hasMain && read(name, main) && accepted(main)) {
        out.swap(main);
        return COPY_MAIN;
    }
    const std::string bak = backupName(name);
    std::vector<char> backup;
    if (read(bak, backup) && accepted(backup)) {
        // The damaged file must leave the main name: the next save renames whatever is there to
        // the backup name and would overwrite the only good copy.
        if (hasMain) keepAside(name);
        const std::string line = "IOUtilBinary: loaded " + bak + (hasMain ? " (" : " (no ") + name +
                                 (hasMain ? " is damaged)" : ")");
        GameUtil::logE(line.c_str());
        out.swap(backup);
        return COPY_BACKUP;
    }
    if (!hasMain) return COPY_NONE;
    keepAside(name);
    out.swap(main);
    return COPY_DAMAGED;
}

// ---- save buffer: writing ----

namespace {

// Room for `width` more bytes at the cursor; a field that does not fit fails the whole save.
char* reserve(int width) {
    int& at = IOUtilBinary::mCurOffset;
    if (IOUtilBinary::isSaveFailed()) return nullptr;
    // Subtracting on the right avoids overflow in the cursor sum. A refused field leaves the
    // cursor where it was.
    if (at < 0 || at > IOUtilBinary::IO_BUFFER_SIZE - width) return nullptr;
    char* p = IOUtilBinary::mIoBuffer + at;
    at += width;
    return p;
}

// Returns false without touching the buffer if there is no room; the setSaveData methods turn that
// into sSaveFailed, and from then on reserve refuses every field, so no smaller one can slip in
// after a gap.
template <typename T>
bool writeField(T value) {
    char* p = reserve(sizeof(T));
    if (!p) return false;
    putLE(p, bitsOf(value), sizeof(T));
    return true;
}

}  // namespace

// Claims the buffer and returns false while an earlier claim is open. Bytes before the offset are
// kept as they are, and saveDataFile will write them too.
bool IOUtilBinary::startIO(int offset) {
    if (mIsIO) return false;
    mIsIO = true;
    sSaveFailed = false;
    mCurOffset = std::clamp(offset, 0, IO_BUFFER_SIZE);
    return true;
}

// Writes the 8-byte header, with a size of 0 as a placeholder. endSaveData must fill it in, since
// chkFileData rejects a size of 0.
void IOUtilBinary::startSaveData(unsigned int version) {
    setSaveData(version);
    setSaveData(0u);
}

void IOUtilBinary::setSaveVersion(unsigned int version) {
    setSaveData(version);
}

// Defines the single-value and array writers for one type. The casts to char matter: they select
// the one-byte overload for the presence byte, where a plain 0 or 1 would be stored as a 4-byte
// int and readArray would lose its place. A negative count is stored as 0, and the loop ends at
// the first field that does not fit.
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

// The argument's type selects the overload and with it the number of bytes stored, so changing a
// variable's type at a call site changes the file format.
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
    // The defaults fit a block begun by startSaveData at offset 0. With the cursor at 28 the size
    // is 28 - 4 - 4 = 20, which matches the 8 header bytes chkFileData adds.
    if (at < 0) at = 4;
    if (size == 0) size = mCurOffset - at - 4;
    setSaveDataSize(static_cast<unsigned int>(size), at);
}

// Writes straight into the buffer without moving the cursor, so it can patch a size after the body
// is complete. A position without room for 4 bytes is ignored.
void IOUtilBinary::setSaveDataSize(unsigned int size, int at) {
    if (at < 0 || at > IO_BUFFER_SIZE - 4) return;
    putLE(mIoBuffer + at, size, 4);
}

// ---- save buffer: reading ----

bool IOUtilBinary::startLoadData(unsigned int& version, unsigned int& size) {
    // The header is read at the current cursor, in the order startSaveData wrote it. On failure
    // both outputs keep their old values.
    if (!isLoadData()) return false;
    version = getUInt();
    size = getUInt();
    return true;
}

unsigned int IOUtilBinary::getSaveVersion() {
    // Rewinds first, so it can be called at any point, but it gives up the current reading
    // position and leaves the cursor after the version.
    mCurOffset = 0;
    return getUInt();
}

// The data carries no type marks, so the getters must be called in the order and with the types
// used for writing; one wrong width shifts every later field.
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

// Consumes the presence byte, so the object's fields can be read directly after a false result.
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

// A negative n steps back, but not past the start of the buffer.
void IOUtilBinary::skipBytes(int n) {
    skip64(n);
}

// Expects the count at the cursor and reads no presence byte, unlike readArray, so a flag in front
// must be consumed first. A zero or negative count skips nothing. The final clamp pulls the cursor
// back if the count itself straddled the end.
void IOUtilBinary::skipArrays(int width) {
    const int count = getInt();
    if (count > 0 && width > 0) skip64(static_cast<long long>(count) * width);
    clampCursor();
}

// Each nested skip reads a count, so a damaged count ends with the data instead of spinning.
void IOUtilBinary::skipArray2s(int width) {
    const int count = getInt();
    for (int i = 0; i < count && mCurOffset < loadedSize(); ++i) skipArrays(width);
    clampCursor();
}

// Layout is a count of two-dimensional blocks, each with its own count of rows, and each row with
// its own element count; width is the size of one element in bytes.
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

// These writers receive no buffer size, so the caller must guarantee sizeof(T) bytes at pos. They
// advance pos by that width; a null buffer or a negative position writes nothing and leaves pos
// unchanged, and sSaveFailed is not involved.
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
