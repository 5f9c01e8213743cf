#pragma once

#include <string>
#include <vector>

// Binary files of the writable directory and the one save buffer they pass through.
//
// Field encoding: little-endian, no alignment: char/bool 1 byte (bool reads true for any
// non-zero byte), short 2, int and float 4, long long and double 8. An array is a presence byte
// (0 none, 1 present), an int count n, then n elements. A file written through the save buffer
// starts with a header: version (unsigned int) at 0, data size (file length - 8) at 4.
//
// Safety: writes never pass the 5120-byte buffer (an overflowing field marks the save failed and
// saveDataFile then writes nothing); reads never pass the loaded bytes (missing bytes read as 0);
// skips keep the cursor within [0, mIoSize]; a file longer than the buffer is not loaded.
//
// Replacing a file: the data goes to "<name>.tmp", which is synced; only then does the old file
// become "<name>.bak" (a rename) and the temporary file take the name, and the directory is
// synced. A kill at any moment leaves either "<name>" or "<name>.bak" holding a completed save
// (the loaders below take the backup when the main copy is missing or fails its check), and the
// backup is always a file that was completely written. Every step goes through FileAccess.
//
// Thread: the frame thread; all state is static and unguarded.
class IOUtilBinary {
  public:
    static constexpr int IO_BUFFER_SIZE = 5120;

    // The save buffer; the spare tail stays zero so that a read starting on the last loaded
    // bytes reads zeros for the missing ones.
    static char mIoBuffer[IO_BUFFER_SIZE + 8];
    static int mCurOffset;  // next byte to read or write
    static int mIoSize;     // valid bytes loaded into mIoBuffer (0: nothing loaded)
    static bool mIsIO;      // a save is in progress

    // ---- whole files ----

    // Path of `name` in the writable directory, or of the packaged resource when `resource`.
    // The text lives in one shared string that the next call overwrites.
    static const char* getFilePath(const char* name, bool resource = false);
    static bool isExistFile(const char* name);
    // Removes the file; true when it existed and was removed.
    static bool deleteFile(const char* name);
    // Moves `from` to `to` in the writable directory (replacing `to`); true on success.
    static bool moveFile(const char* from, const char* to);
    // Reads the whole file. `size` in: room in `buf`; out: the file length (0 when missing or
    // empty, and then `buf` is returned). When buf is null or too small a new[] block holding
    // the file is returned, which the caller releases with delete[].
    static char* loadData(const char* name, char* buf, int& size, bool resource = false);
    // Writes `len` bytes as the whole file, replacing it in one step and keeping the replaced
    // file as "<name>.bak"; with null `data` deletes it and its backup. True when the file now
    // holds exactly the data (or is gone); on failure one log line names the file and the
    // reason, the old file is untouched and no temporary file remains.
    static bool saveData(const char* name, const char* data, int len);
    // Loads the file into the save buffer and puts the cursor at 0. Returns the length (0 when
    // missing, empty, longer than the buffer, or while a save is in progress).
    static int loadDataFile(const char* name);
    // Writes mIoBuffer[0, mCurOffset) as the file and ends the save. Writes nothing (false) when
    // the cursor is 0 or a field did not fit; true only when the file was written and replaced.
    static bool saveDataFile(const char* name);
    // A header is good when the file has its 8 bytes, a non-zero data size, and the data.
    static bool chkFileData(const char* data, int len);
    // Whether the file has a good header; deletes a bad one when `deleteBad`.
    static bool chkGameSaveFile(const char* name, bool deleteBad);

    // ---- save files: the last good copy and damaged copies ----

    // Which copy of a save file a load took.
    enum SaveCopy : int {
        COPY_NONE = 0,     // neither copy exists
        COPY_MAIN = 1,     // "<name>", good
        COPY_BACKUP = 2,   // "<name>.bak": the main copy was missing or damaged
        COPY_DAMAGED = 3,  // only a damaged main copy (kept aside); its bytes are given as they are
    };
    static const int MAX_BAD_COPIES = 3;  // "<name>.bad", ".bad.1", ".bad.2"

    // "<name>.bak".
    static std::string backupName(const char* name);
    // Moves the file aside as "<name>.bad", shifting older ones to ".bad.1" and ".bad.2" (the
    // oldest is dropped), and logs one line naming it. True when it was moved.
    static bool keepAside(const char* name);
    // Reads the save file `name` into `out`: the main copy when `good` accepts its bytes, else
    // the backup when it does (a damaged main copy is kept aside first, so that the next save
    // cannot make it the backup); when neither does, the main copy's bytes as they are (it is
    // kept aside too), or nothing. Logs which copy was taken when it is not the main one.
    static SaveCopy loadSaveFile(const char* name, bool (*good)(const char* data, int len),
                                 std::vector<char>& out);

    // ---- save buffer: writing ----

    // Starts a save with the cursor at `offset`; false when one is already running.
    static bool startIO(int offset);
    // Whether a field of the running save did not fit the buffer.
    static bool isSaveFailed() { return sSaveFailed; }
    static void startSaveData(unsigned int version);  // version and a 0 data-size placeholder
    static void setSaveVersion(unsigned int version);
    static void setSaveData(char value);
    static void setSaveData(unsigned char value);
    static void setSaveData(short value);
    static void setSaveData(unsigned short value);
    static void setSaveData(int value);
    static void setSaveData(unsigned int value);
    static void setSaveData(long long value);
    static void setSaveData(unsigned long long value);
    static void setSaveData(float value);
    static void setSaveData(double value);
    static void setSaveData(bool value);
    // Arrays: presence byte 0 for null values, else 1, the count and the elements.
    static void setSaveData(const char* values, int n);
    static void setSaveData(const unsigned char* values, int n);
    static void setSaveData(const short* values, int n);
    static void setSaveData(const unsigned short* values, int n);
    static void setSaveData(const int* values, int n);
    static void setSaveData(const unsigned int* values, int n);
    static void setSaveData(const long long* values, int n);
    static void setSaveData(const unsigned long long* values, int n);
    static void setSaveData(const float* values, int n);
    static void setSaveData(const double* values, int n);
    static void setSaveData(const bool* values, int n);
    // Writes the data size into the header: `at` < 0 means 4; `size` 0 means cursor - at - 4.
    static void endSaveData(int size, int at);
    // Writes `size` as an unsigned int at `at` without moving the cursor.
    static void setSaveDataSize(unsigned int size, int at);

    // ---- save buffer: reading ----

    static bool isLoadData() { return mIoSize > 0; }
    static void clearLoadData() { mIoSize = 0; }
    // Reads the two header words at the cursor; false when nothing is loaded.
    static bool startLoadData(unsigned int& version, unsigned int& size);
    static unsigned int getSaveVersion();  // cursor to 0, then the version
    // Each read starting at or beyond mIoSize gives 0 and leaves the cursor.
    static char getByte();
    static unsigned char getUByte();
    static short getShort();
    static unsigned short getUShort();
    static int getInt();
    static unsigned int getUInt();
    static long long getLong();
    static unsigned long long getULong();
    static float getFloat();
    static double getDouble();
    static bool getBoolean();
    // Reads a presence byte: true when it is 0.
    static bool isNullObject();
    // Arrays: 0 when absent; else the stored count n (also when n <= 0). The first min(n, cap)
    // elements go to `out`, the rest are skipped.
    static int getByteArray(char* out, int cap);
    static int getUByteArray(unsigned char* out, int cap);
    static int getShortArray(short* out, int cap);
    static int getUShortArray(unsigned short* out, int cap);
    static int getIntArray(int* out, int cap);
    static int getUIntArray(unsigned int* out, int cap);
    static int getLongArray(long long* out, int cap);
    static int getULongArray(unsigned long long* out, int cap);
    static int getFloatArray(float* out, int cap);
    static int getDoubleArray(double* out, int cap);
    static int getBooleanArray(bool* out, int cap);
    static void skipBytes(int n);
    static void skipArrays(int width);   // a count, then count x width bytes
    static void skipArray2s(int width);  // a count of skipArrays
    static void skipArray3s(int width);  // a count of skipArray2s

    // ---- caller buffers (no static state) ----

    // Writes at buf + pos and advances pos; the caller guarantees room.
    static void setSaveData(char* buf, int& pos, char value);
    static void setSaveData(char* buf, int& pos, unsigned char value);
    static void setSaveData(char* buf, int& pos, short value);
    static void setSaveData(char* buf, int& pos, unsigned short value);
    static void setSaveData(char* buf, int& pos, int value);
    static void setSaveData(char* buf, int& pos, unsigned int value);
    static void setSaveData(char* buf, int& pos, long long value);
    static void setSaveData(char* buf, int& pos, unsigned long long value);
    static void setSaveData(char* buf, int& pos, float value);
    static void setSaveData(char* buf, int& pos, double value);
    static void setSaveData(char* buf, int& pos, bool value);
    // Reads at buf + pos and advances pos. With size > 0 only bytes below `size` are read
    // (missing ones are 0) and a read starting at or past it gives 0 and leaves pos; size <= 0
    // means unbounded.
    static char getByte(const char* buf, int& pos, int size);
    static unsigned char getUByte(const char* buf, int& pos, int size);
    static short getShort(const char* buf, int& pos, int size);
    static unsigned short getUShort(const char* buf, int& pos, int size);
    static int getInt(const char* buf, int& pos, int size);
    static unsigned int getUInt(const char* buf, int& pos, int size);
    static long long getLong(const char* buf, int& pos, int size);
    static unsigned long long getULong(const char* buf, int& pos, int size);
    static float getFloat(const char* buf, int& pos, int size);
    static double getDouble(const char* buf, int& pos, int size);
    static bool getBoolean(const char* buf, int& pos, int size);

  private:
    static bool sSaveFailed;
};
