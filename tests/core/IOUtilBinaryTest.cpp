/*
 * Pins down the save format and the file handling of IOUtilBinary: field bytes, the 8-byte header,
 * the limits of reads and skips, and what survives a failed save. The class works on one static
 * buffer with a cursor and a loaded size. A save runs startIO(), startSaveData(), the
 * setSaveData() calls, endSaveData() and saveDataFile() in this order; a load runs loadDataFile(),
 * startLoadData() and then the get functions in the order of writing. The fixture resets this
 * state and installs file access to a directory of its own.
 */
#include "core/IOUtilBinary.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/FileAccess.h"
#include "core/GameUtil.h"
#include "core/StdFileAccess.h"
#include "core/TempDir.h"
#include "support/FaultFileAccess.h"

namespace {

using Bytes = std::vector<unsigned char>;

class IOUtilBinaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed assertion in SetUp() keeps the test body from running, so no test works without
        // its directory.
        ASSERT_FALSE(mDir.path().empty());
        mFiles.setWritablePath(mDir.path());
        FileAccess::install(&mFiles);
        // A test may end with a save still open, as the one on files that cannot be loaded does.
        // startIO() would then refuse the next test's save.
        IOUtilBinary::mIsIO = false;
        IOUtilBinary::mIoSize = 0;
        IOUtilBinary::mCurOffset = 0;
    }
    // The installed object is a member of the fixture and dies with it, so the global pointer must
    // not keep it.
    void TearDown() override { FileAccess::install(nullptr); }

    // Writes directly, past FileAccess, so damaged files can be planted without making a backup or
    // meeting an injected fault.
    void writeFile(const std::string& name, const Bytes& bytes) {
        std::ofstream out(mDir.file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A file that cannot be opened reads as empty; the check of the backup after a cut save relies
    // on this.
    Bytes readFile(const std::string& name) {
        std::ifstream in(mDir.file(name), std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> listDir() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(mDir.path()))
            names.push_back(e.path().filename().string());
        return names;
    }
    // The bytes the save buffer holds from 0 to the cursor.
    static Bytes written() {
        return Bytes(IOUtilBinary::mIoBuffer, IOUtilBinary::mIoBuffer + IOUtilBinary::mCurOffset);
    }
    // Saves a game file of `fields` ints and returns whether it was written.
    static bool saveInts(const char* name, int fields, int value) {
        // A completed file has 8 + 4 * fields bytes, which is where the sizes in the tests below
        // come from. False here means that another save is still open.
        if (!IOUtilBinary::startIO(0)) return false;
        IOUtilBinary::startSaveData(100001);
        for (int i = 0; i < fields; ++i) IOUtilBinary::setSaveData(value);
        IOUtilBinary::endSaveData(0, -1);
        return IOUtilBinary::saveDataFile(name);
    }

    TempDir mDir;
    StdFileAccess mFiles;
};

// Header, then values with their loaded size.
Bytes header(unsigned version, unsigned size) {
    // Version first, then the data size without the header, both with the lowest byte first:
    // header(1, 12) is 01 00 00 00 0C 00 00 00.
    Bytes b(8);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(version >> (8 * i));
    for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<unsigned char>(size >> (8 * i));
    return b;
}

}  // namespace

TEST_F(IOUtilBinaryTest, FieldsAreLittleEndianInBothBufferForms) {
    // Each value is written through the static buffer and through a caller's buffer with its own
    // position. Both must give the same bytes.
    struct Case {
        void (*write)();
        void (*writeCaller)(char*, int&);
        Bytes want;
    } cases[] = {
        {[] { IOUtilBinary::setSaveData(-2); },
         [](char* b, int& p) { IOUtilBinary::setSaveData(b, p, -2); },
         {0xFE, 0xFF, 0xFF, 0xFF}},
        {[] { IOUtilBinary::setSaveData(static_cast<short>(0x1234)); },
         [](char* b, int& p) { IOUtilBinary::setSaveData(b, p, static_cast<short>(0x1234)); },
         {0x34, 0x12}},
        {[] { IOUtilBinary::setSaveData(1.0f); },
         [](char* b, int& p) { IOUtilBinary::setSaveData(b, p, 1.0f); },
         {0x00, 0x00, 0x80, 0x3F}},
        {[] { IOUtilBinary::setSaveData(-1.5); },
         [](char* b, int& p) { IOUtilBinary::setSaveData(b, p, -1.5); },
         {0, 0, 0, 0, 0, 0, 0xF8, 0xBF}},
        {[] { IOUtilBinary::setSaveData(0x0102030405060708LL); },
         [](char* b, int& p) { IOUtilBinary::setSaveData(b, p, 0x0102030405060708LL); },
         {8, 7, 6, 5, 4, 3, 2, 1}},
        {[] { IOUtilBinary::setSaveData(true); },
         [](char* b, int& p) { IOUtilBinary::setSaveData(b, p, true); },
         {1}},
    };
    for (const Case& c : cases) {
        // Besides opening the save this puts the cursor back to 0, so written() returns the bytes
        // of this case alone.
        ASSERT_TRUE(IOUtilBinary::startIO(0));
        c.write();
        EXPECT_EQ(written(), c.want);
        // Nothing is saved to a file here, so the open save is ended by hand; the next startIO()
        // would refuse otherwise.
        IOUtilBinary::mIsIO = false;
        // Eight bytes hold the widest field of the table, and pos grows by the size of the field
        // written.
        char buf[8] = {};
        int pos = 0;
        c.writeCaller(buf, pos);
        EXPECT_EQ(Bytes(buf, buf + pos), c.want);
    }
    ASSERT_TRUE(IOUtilBinary::startIO(0));
    const int three[] = {7, 8, 9};
    IOUtilBinary::setSaveData(three, 2);
    IOUtilBinary::setSaveData(static_cast<const int*>(nullptr), 3);
    // An array is a byte 1, its count as an int and then the elements; the count 2 leaves the 9
    // out. A null array is a single byte 0, whatever count comes with it.
    EXPECT_EQ(written(), (Bytes{1, 2, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 0}));
}

TEST_F(IOUtilBinaryTest, GameFileRoundTripWithItsHeader) {
    ASSERT_TRUE(IOUtilBinary::startIO(0));
    EXPECT_FALSE(IOUtilBinary::startIO(0));  // one save at a time
    IOUtilBinary::startSaveData(100001);
    IOUtilBinary::setSaveData(static_cast<char>(-3));
    IOUtilBinary::setSaveData(static_cast<unsigned short>(65535));
    IOUtilBinary::setSaveData(-123456789);
    IOUtilBinary::setSaveData(0xFFFFFFFFFFULL);
    IOUtilBinary::setSaveData(2.5f);
    IOUtilBinary::setSaveData(1e-300);
    IOUtilBinary::setSaveData(true);
    const short shorts[] = {-1, 2, 3, 4, 5};
    IOUtilBinary::setSaveData(shorts, 5);
    IOUtilBinary::endSaveData(0, -1);
    ASSERT_TRUE(IOUtilBinary::saveDataFile("game.sav"));
    EXPECT_FALSE(IOUtilBinary::mIsIO);

    const Bytes file = readFile("game.sav");
    // The last group is the array: its marker byte, the count and five shorts. The total is 51
    // bytes, so the header must announce 43.
    ASSERT_EQ(file.size(), 8u + 1 + 2 + 4 + 8 + 4 + 8 + 1 + (1 + 4 + 10));
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 8), header(100001, static_cast<unsigned>(file.size() - 8)));
    EXPECT_TRUE(IOUtilBinary::chkGameSaveFile("game.sav", false));

    ASSERT_EQ(IOUtilBinary::loadDataFile("game.sav"), static_cast<int>(file.size()));
    unsigned version = 0, size = 0;
    // Reads the header and leaves the cursor behind it, at the first value. The reads below must
    // follow the order of the writes, as the file holds no field types.
    ASSERT_TRUE(IOUtilBinary::startLoadData(version, size));
    EXPECT_EQ(version, 100001u);
    EXPECT_EQ(size, file.size() - 8);
    EXPECT_EQ(IOUtilBinary::getByte(), -3);
    EXPECT_EQ(IOUtilBinary::getUShort(), 65535);
    EXPECT_EQ(IOUtilBinary::getInt(), -123456789);
    EXPECT_EQ(IOUtilBinary::getULong(), 0xFFFFFFFFFFULL);
    EXPECT_EQ(IOUtilBinary::getFloat(), 2.5f);
    EXPECT_EQ(IOUtilBinary::getDouble(), 1e-300);
    EXPECT_TRUE(IOUtilBinary::getBoolean());
    short two[2] = {};
    // The stored count is returned, not the number copied. The cursor passes all five elements, so
    // that a field after the array would still be read from its proper place.
    EXPECT_EQ(IOUtilBinary::getShortArray(two, 2), 5);  // two stored, three skipped
    EXPECT_EQ(two[0], -1);
    EXPECT_EQ(two[1], 2);
    EXPECT_EQ(IOUtilBinary::mCurOffset, static_cast<int>(file.size()));
    // A read at the end gives 0 and leaves the cursor where it is.
    EXPECT_EQ(IOUtilBinary::getInt(), 0);  // past the data
    EXPECT_EQ(IOUtilBinary::mCurOffset, static_cast<int>(file.size()));
    EXPECT_EQ(IOUtilBinary::getSaveVersion(), 100001u);
}

TEST_F(IOUtilBinaryTest, HeaderCheckNeedsEightBytesAndTheWholeData) {
    // Each row is tested as a block in memory and as a file. A header that announces no data at
    // all counts as bad, just like one that is cut off.
    struct Case {
        Bytes bytes;
        bool good;
    } cases[] = {
        {{}, false},
        {{1}, false},
        {{1, 2, 3, 4, 12, 0, 0}, false},
        {header(1, 0), false},
        {Bytes(header(1, 12)), false},
        {[] {
             Bytes b = header(1, 12);
             // The header asks for 8 + 12 = 20 bytes: 19 is one short, and the 20 of the next row
             // fit exactly.
             b.resize(19);
             return b;
         }(),
         false},
        {[] {
             Bytes b = header(1, 12);
             b.resize(20);
             return b;
         }(),
         true},
        {[] {
             // 8 + 0xFFFFFFF8 wraps to 0 in 32 bits, so a check that adds the two in that width
             // would accept these 20 bytes.
             Bytes b = header(1, 0xFFFFFFF8u);
             b.resize(20);
             return b;
         }(),
         false},
    };
    for (const Case& c : cases) {
        // An exact-size heap block, so that a read past it is caught.
        std::unique_ptr<char[]> block(new char[c.bytes.size() + 1]);
        // An empty vector may give a null pointer, which memcpy must not get even for 0 bytes.
        if (!c.bytes.empty()) std::memcpy(block.get(), c.bytes.data(), c.bytes.size());
        EXPECT_EQ(IOUtilBinary::chkFileData(block.get(), static_cast<int>(c.bytes.size())), c.good)
            << c.bytes.size();
        writeFile("game.sav", c.bytes);
        EXPECT_EQ(IOUtilBinary::chkGameSaveFile("game.sav", true), c.good);
        EXPECT_EQ(IOUtilBinary::isExistFile("game.sav"), c.good);  // a bad one is deleted
    }
}

TEST_F(IOUtilBinaryTest, ReadsNeverPassTheLoadedBytes) {
    Bytes full(IOUtilBinary::IO_BUFFER_SIZE, 0xAB);
    writeFile("full.sav", full);
    ASSERT_EQ(IOUtilBinary::loadDataFile("full.sav"), IOUtilBinary::IO_BUFFER_SIZE);
    // Puts the cursor on the last byte, so that a four-byte read needs three bytes beyond the
    // data.
    IOUtilBinary::mCurOffset = IOUtilBinary::IO_BUFFER_SIZE - 1;
    EXPECT_EQ(IOUtilBinary::getInt(), 0xAB);  // the last byte low, nothing beyond it
    IOUtilBinary::mCurOffset = IOUtilBinary::IO_BUFFER_SIZE - 1;
    EXPECT_EQ(IOUtilBinary::getULong(), 0xABULL);
    // Exactly at the end there is nothing left to read: the result is 0 and the cursor stays.
    IOUtilBinary::mCurOffset = IOUtilBinary::IO_BUFFER_SIZE;
    EXPECT_EQ(IOUtilBinary::getInt(), 0);
    EXPECT_EQ(IOUtilBinary::mCurOffset, IOUtilBinary::IO_BUFFER_SIZE);

    // A shorter file after a longer one: the old bytes do not show through.
    writeFile("short.sav", {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(IOUtilBinary::loadDataFile("short.sav"), 6);
    IOUtilBinary::mCurOffset = 5;
    // The buffer still held 0xAB from the longer file. Were it read past the loaded size, this
    // would be 0xABABAB06 and not 6.
    EXPECT_EQ(IOUtilBinary::getInt(), 6);

    // Caller buffers read only below their size.
    const char bytes[] = {0x11, 0x22, 0x33, 0x44, 0x55};
    // A heap block of exactly five bytes, so that a memory checker can notice a read beyond it.
    std::unique_ptr<char[]> block(new char[5]);
    std::memcpy(block.get(), bytes, 5);
    int pos = 3;
    // Only 0x44 and 0x55 lie below the size, and the missing upper bytes count as 0. The position
    // still moves by a whole int, from 3 to 7; the next read starts past the size, gives 0 and
    // does not move.
    EXPECT_EQ(IOUtilBinary::getInt(block.get(), pos, 5), 0x5544);
    EXPECT_EQ(pos, 7);
    EXPECT_EQ(IOUtilBinary::getShort(block.get(), pos, 5), 0);
    EXPECT_EQ(pos, 7);
    pos = 0;
    EXPECT_EQ(IOUtilBinary::getInt(block.get(), pos, 0), 0x44332211);  // size 0: unbounded
}

TEST_F(IOUtilBinaryTest, SkipsKeepTheCursorInsideTheData) {
    // Counts that break simple arithmetic: a negative one, one whose product with 4 wraps to 0 in
    // 32 bits, and the largest int, whose product overflows.
    for (int count : {-5, 0x40000000, 0x7FFFFFFF}) {
        // The count stands at offset 8 and zeros follow. The cursor is set to 8 before every skip,
        // since the skip before it has moved it.
        Bytes b(64, 0);
        for (int i = 0; i < 4; ++i)
            b[8 + i] = static_cast<unsigned char>(static_cast<unsigned>(count) >> (8 * i));
        writeFile("skip.sav", b);
        ASSERT_EQ(IOUtilBinary::loadDataFile("skip.sav"), 64);
        IOUtilBinary::mCurOffset = 8;
        IOUtilBinary::skipArrays(4);
        EXPECT_GE(IOUtilBinary::mCurOffset, 0) << count;
        EXPECT_LE(IOUtilBinary::mCurOffset, IOUtilBinary::mIoSize) << count;
        // Whether the cursor stops in the zeros or at the end, the next read must give 0.
        EXPECT_EQ(IOUtilBinary::getInt(), 0) << count;
        for (auto skip : {IOUtilBinary::skipArray2s, IOUtilBinary::skipArray3s}) {
            IOUtilBinary::mCurOffset = 8;
            skip(4);  // a damaged nested count ends with the data
            EXPECT_GE(IOUtilBinary::mCurOffset, 0);
            EXPECT_LE(IOUtilBinary::mCurOffset, IOUtilBinary::mIoSize);
        }
    }
    // A skip stops at both ends of the data: 4 - 100 becomes 0, and the largest int ends at the
    // loaded size.
    IOUtilBinary::mCurOffset = 4;
    IOUtilBinary::skipBytes(-100);
    EXPECT_EQ(IOUtilBinary::mCurOffset, 0);
    IOUtilBinary::skipBytes(0x7FFFFFFF);
    EXPECT_EQ(IOUtilBinary::mCurOffset, IOUtilBinary::mIoSize);
}

TEST_F(IOUtilBinaryTest, FilesThatCannotBeLoadedLeaveNothingLoaded) {
    // Larger than the buffer of 5120 bytes. The file is refused as a whole instead of being loaded
    // in part.
    writeFile("big.sav", Bytes(6000, 1));
    EXPECT_EQ(IOUtilBinary::loadDataFile("big.sav"), 0);
    EXPECT_FALSE(IOUtilBinary::isLoadData());
    EXPECT_EQ(IOUtilBinary::loadDataFile("missing.sav"), 0);
    EXPECT_FALSE(IOUtilBinary::isLoadData());
    writeFile("empty.sav", {});
    // An empty file gives the same result as a missing one, so callers cannot tell them apart by
    // it.
    EXPECT_EQ(IOUtilBinary::loadDataFile("empty.sav"), 0);
    ASSERT_TRUE(IOUtilBinary::startIO(0));
    writeFile("ok.sav", {1, 2});
    // The load would overwrite the buffer that the open save is filling.
    EXPECT_EQ(IOUtilBinary::loadDataFile("ok.sav"), 0);  // refused during a save
    unsigned v, s;
    EXPECT_FALSE(IOUtilBinary::startLoadData(v, s));
}

TEST_F(IOUtilBinaryTest, LoadDataUsesTheCallersBufferOnlyWhenItFits) {
    writeFile("five.bin", {1, 2, 3, 4, 5});
    char buf[8] = {};
    // On the way in this is the capacity of the buffer, on the way out the number of bytes read.
    // It must be set again before each call.
    int size = sizeof buf;
    EXPECT_EQ(IOUtilBinary::loadData("five.bin", buf, size), buf);
    EXPECT_EQ(size, 5);
    size = 4;
    // Five bytes do not fit into four, so a new block is returned. The caller owns it and must
    // free it with delete[], but only when it differs from the buffer passed in.
    char* block = IOUtilBinary::loadData("five.bin", buf, size);
    ASSERT_NE(block, buf);
    EXPECT_EQ(size, 5);
    EXPECT_EQ(block[4], 5);
    delete[] block;
    size = sizeof buf;
    // A missing file returns the caller's buffer with size 0, so there is nothing to free.
    EXPECT_EQ(IOUtilBinary::loadData("none.bin", buf, size), buf);
    EXPECT_EQ(size, 0);

    EXPECT_TRUE(IOUtilBinary::isExistFile("five.bin"));
    EXPECT_STREQ(IOUtilBinary::getFilePath("five.bin"), mDir.file("five.bin").c_str());
    EXPECT_TRUE(IOUtilBinary::moveFile("five.bin", "five.bad"));
    EXPECT_TRUE(IOUtilBinary::deleteFile("five.bad"));
    EXPECT_FALSE(IOUtilBinary::deleteFile("five.bad"));
    EXPECT_TRUE(IOUtilBinary::saveData("x.bin", "ab", 2));
    EXPECT_TRUE(IOUtilBinary::saveData("x.bin", nullptr, 0));  // null data deletes
    EXPECT_FALSE(IOUtilBinary::isExistFile("x.bin"));
}

TEST_F(IOUtilBinaryTest, AFieldPastTheBufferFailsTheWholeSave) {
    ASSERT_TRUE(saveInts("game.sav", 10, 1));
    const Bytes before = readFile("game.sav");
    // 8 header bytes + 1279 ints = 5124 bytes: the last int does not fit.
    EXPECT_FALSE(saveInts("game.sav", 1279, 2));
    // A failed save ends as well, or every later startIO() would be refused.
    EXPECT_FALSE(IOUtilBinary::mIsIO);
    EXPECT_EQ(readFile("game.sav"), before);
    // Exactly full fits; the failure does not stick.
    ASSERT_TRUE(saveInts("game.sav", 1278, 3));
    EXPECT_EQ(readFile("game.sav").size(), static_cast<size_t>(IOUtilBinary::IO_BUFFER_SIZE));

    ASSERT_TRUE(IOUtilBinary::startIO(0));
    EXPECT_FALSE(IOUtilBinary::saveDataFile("other.sav"));  // cursor 0: nothing written
    EXPECT_FALSE(IOUtilBinary::mIsIO);
    EXPECT_FALSE(IOUtilBinary::isExistFile("other.sav"));
}

TEST_F(IOUtilBinaryTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    ASSERT_TRUE(saveInts("game.sav", 4, 1));
    const Bytes before = readFile("game.sav");

    // The disk "fills up" halfway through the write: a file-size limit below the new file.
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error, much as a full disk would.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, so it can be raised again without special rights. The new
    // file would need 8 + 4 * 1000 = 4008 bytes, well over the limit.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = saveInts("game.sav", 1000, 2);
    // Limit and signal handler are put back before anything is checked, because they apply to the
    // whole process and would disturb later tests. The result waits in `saved` until then.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile("game.sav"), before);
    // The single name also shows that there is no backup yet: the first save had no file to
    // replace, and the failed one did not touch it.
    EXPECT_EQ(listDir(), std::vector<std::string>{"game.sav"});  // no temporary file left

    // A target that cannot be replaced.
    std::filesystem::create_directory(mDir.file("dir.sav"));
    // A directory with the target's name cannot be replaced by a file, so the save must report
    // failure.
    EXPECT_FALSE(IOUtilBinary::saveData("dir.sav", "abc", 3));

    // The same save succeeds once the limit is gone, so the failure left nothing behind that
    // blocks it.
    ASSERT_TRUE(saveInts("game.sav", 1000, 2));
    EXPECT_EQ(readFile("game.sav").size(), 4008u);
    EXPECT_FALSE(std::filesystem::exists(mDir.file("game.sav.tmp")));
}

// ---------------------------------------------------------------- the last good copy

namespace {

bool headerIsGood(const char* data, int len) {
    // loadSaveFile() uses this check to decide whether a copy is good; without a valid header and
    // all its data a copy is passed over.
    return IOUtilBinary::chkFileData(data, len);
}

}  // namespace

TEST_F(IOUtilBinaryTest, ACutAtAnyStepLeavesTheLastGoodSave) {
    struct Case {
        const char* what;
        FaultFileAccess::Step step;
        int error;
        bool saved;  // the new save counts as done
    };
    // The rows follow the course of a save. Up to the rename onto the real name a fault loses the
    // new data, except for the backup rename, which costs only the backup. A failed directory sync
    // comes after the file is in place, so the save counts.
    const Case cases[] = {
        {"temporary file cannot be made", FaultFileAccess::STEP_OPEN, EACCES, false},
        {"full disk on the first write", FaultFileAccess::STEP_WRITE, ENOSPC, false},
        {"short write, then a full disk", FaultFileAccess::STEP_SHORT_WRITE, ENOSPC, false},
        {"sync fails", FaultFileAccess::STEP_SYNC, EIO, false},
        {"close fails", FaultFileAccess::STEP_CLOSE, EIO, false},
        {"old file cannot become the backup", FaultFileAccess::STEP_RENAME_OLD, EACCES, true},
        {"temporary file cannot take the name", FaultFileAccess::STEP_RENAME_NEW, EXDEV, false},
        {"directory sync fails", FaultFileAccess::STEP_SYNC_DIR, EIO, true},
    };
    FaultFileAccess faults;
    faults.setWritablePath(mDir.path());
    FileAccess::install(&faults);
    for (const Case& c : cases) {
        // Each case starts alike: without a backup, then two saves, the second of which makes the
        // first the backup.
        std::filesystem::remove(mDir.file("game.sav.bak"));
        ASSERT_TRUE(saveInts("game.sav", 3, 1));
        ASSERT_TRUE(saveInts("game.sav", 3, 2));
        const Bytes previous = readFile("game.sav");
        // Armed only after the two good saves, so the fault hits the third one.
        faults.fail(c.step, c.error);
        // A lost save is said with the debug log off; a saved file's trouble only in the log.
        GameUtil::mIsLOG = c.saved;
        testing::internal::CaptureStderr();
        EXPECT_EQ(saveInts("game.sav", 5, 3), c.saved) << c.what;
        const std::string log = testing::internal::GetCapturedStderr();
        GameUtil::mIsLOG = false;
        // Disarmed at once, so that the checks and the saves of the next case run without faults.
        faults.fail(FaultFileAccess::STEP_NONE, 0);
#ifdef NDEBUG  // the debug log is compiled out of release builds
        if (!c.saved)
#endif
        {
            // One line naming the file and the reason.
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.what << ": " << log;
            EXPECT_NE(log.find(c.saved ? "game.sav" : "game.sav not saved"), std::string::npos) << log;
            EXPECT_NE(log.find(std::strerror(c.error)), std::string::npos) << log;
        }
        EXPECT_FALSE(IOUtilBinary::mIsIO) << c.what;
        EXPECT_FALSE(std::filesystem::exists(mDir.file("game.sav.tmp"))) << c.what;

        std::vector<char> loaded;
        // The main copy must be good in every case. When the new file cannot take the name, this
        // means that the old one has to be back under it.
        EXPECT_EQ(IOUtilBinary::loadSaveFile("game.sav", headerIsGood, loaded), IOUtilBinary::COPY_MAIN)
            << c.what;
        // Five ints make 8 + 20 = 28 bytes and three make 20, so the size tells which save was
        // loaded.
        EXPECT_EQ(loaded.size(), c.saved ? 28u : 20u) << c.what;
        if (!c.saved) {
            EXPECT_EQ(Bytes(loaded.begin(), loaded.end()), previous) << c.what;
        }
        const Bytes backup = readFile("game.sav.bak");
        // An absent backup reads as empty and is accepted; one that exists has to be complete.
        if (!backup.empty()) {
            EXPECT_TRUE(
                headerIsGood(reinterpret_cast<const char*>(backup.data()), static_cast<int>(backup.size())))
                << c.what << ": the backup is always a completed save";
        }
    }
}

TEST_F(IOUtilBinaryTest, TheBackupIsLoadedWhenTheMainCopyIsMissingOrDamaged) {
    // The two saves differ in length, 16 and 24 bytes, so the copies cannot be mistaken for each
    // other.
    ASSERT_TRUE(saveInts("game.sav", 2, 1));
    const Bytes first = readFile("game.sav");
    ASSERT_TRUE(saveInts("game.sav", 4, 2));
    const Bytes second = readFile("game.sav");
    EXPECT_EQ(readFile("game.sav.bak"), first) << "the replaced file is kept";
    std::vector<char> out;
    EXPECT_EQ(IOUtilBinary::loadSaveFile("game.sav", headerIsGood, out), IOUtilBinary::COPY_MAIN);
    EXPECT_EQ(Bytes(out.begin(), out.end()), second);

    // Damaged main copy: the backup is taken and the damaged file kept aside, never made the
    // backup by the next save.
    writeFile("game.sav", Bytes(20, 0));
    EXPECT_EQ(IOUtilBinary::loadSaveFile("game.sav", headerIsGood, out), IOUtilBinary::COPY_BACKUP);
    EXPECT_EQ(Bytes(out.begin(), out.end()), first);
    EXPECT_FALSE(IOUtilBinary::isExistFile("game.sav"));
    EXPECT_EQ(readFile("game.sav.bad"), Bytes(20, 0));
    // The main name is free now, so this save has no file to turn into a backup and the good
    // backup stays.
    ASSERT_TRUE(saveInts("game.sav", 1, 3));
    EXPECT_EQ(readFile("game.sav.bak"), first);

    // Missing main copy (a save cut between its renames).
    std::filesystem::remove(mDir.file("game.sav"));
    EXPECT_EQ(IOUtilBinary::loadSaveFile("game.sav", headerIsGood, out), IOUtilBinary::COPY_BACKUP);
    EXPECT_EQ(Bytes(out.begin(), out.end()), first);

    // Both damaged: the main copy's bytes, kept aside; neither missing gives nothing.
    writeFile("game.sav", Bytes(9, 1));
    writeFile("game.sav.bak", Bytes(3, 1));
    EXPECT_EQ(IOUtilBinary::loadSaveFile("game.sav", headerIsGood, out), IOUtilBinary::COPY_DAMAGED);
    // The damaged bytes are still handed out, so the caller must look at the result code before
    // using them.
    EXPECT_EQ(Bytes(out.begin(), out.end()), Bytes(9, 1));
    EXPECT_FALSE(IOUtilBinary::isExistFile("game.sav"));
    std::filesystem::remove(mDir.file("game.sav.bak"));
    // The main copy was moved aside by the load before, and the backup is gone too. The vector is
    // emptied and does not keep the earlier bytes.
    EXPECT_EQ(IOUtilBinary::loadSaveFile("game.sav", headerIsGood, out), IOUtilBinary::COPY_NONE);
    EXPECT_TRUE(out.empty());

    // Deleting a save file deletes its backup too, or the backup would come back.
    ASSERT_TRUE(saveInts("x.sav", 1, 1));
    ASSERT_TRUE(saveInts("x.sav", 1, 2));
    EXPECT_TRUE(IOUtilBinary::saveData("x.sav", nullptr, 0));
    EXPECT_EQ(IOUtilBinary::loadSaveFile("x.sav", headerIsGood, out), IOUtilBinary::COPY_NONE);
}

TEST_F(IOUtilBinaryTest, TheLastThreeDamagedCopiesAreKept) {
    for (int i = 1; i <= 4; ++i) {
        // The round number is both the length and the content, so each kept file shows which copy
        // it is.
        writeFile("game.sav", Bytes(static_cast<size_t>(i), static_cast<unsigned char>(i)));
        EXPECT_TRUE(IOUtilBinary::keepAside("game.sav"));
    }
    EXPECT_FALSE(IOUtilBinary::isExistFile("game.sav"));
    // The newest copy takes ".bad" and the older ones move on by one number. By the fourth round,
    // 3 is in ".bad.1", 2 in ".bad.2", and 1 has been pushed out.
    EXPECT_EQ(readFile("game.sav.bad"), Bytes(4, 4));
    EXPECT_EQ(readFile("game.sav.bad.1"), Bytes(3, 3));
    EXPECT_EQ(readFile("game.sav.bad.2"), Bytes(2, 2));
    EXPECT_EQ(listDir().size(), 3u) << "the oldest is dropped";
    EXPECT_FALSE(IOUtilBinary::keepAside("game.sav")) << "nothing to keep";
}
