/*
 * Isolates tests from the static state that GameUtil, IOUtilBinary, GameData and TextTables keep
 * for the whole process. SetUp installs hooks that point into the fixture and resets the statics;
 * TearDown removes the hooks before the fixture is destroyed. In between, a test moves time with
 * advance() and passes saves through the one static buffer with saveBytes() and loadBuffer().
 */
#pragma once
// Shared fixture of the data tests: a private writable directory, a fixed clock (in local time
// computed as UTC), a fresh save buffer, recorded host messages and English texts.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "core/StdFileAccess.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/TextTables.h"

struct HostMessage {
    int channel;
    std::vector<int> values;
};

class DataTest : public ::testing::Test {
  protected:
    // 2027-01-15 12:00:00 UTC, a Friday.
    static constexpr long long kNow = 1800014400LL;

    void SetUp() override {
        // mkdtemp writes the chosen name into this array, so it cannot be a string literal.
        char pattern[] = "/tmp/golf_data_XXXXXX";
        mDir = mkdtemp(pattern);
        StdFileAccess::shared().setWritablePath(mDir);
        FileAccess::install(nullptr);
        setNow(kNow);
        // Using gmtime_r makes day boundaries the same in any time zone the tests run in.
        GameUtil::setLocalTime([](long long s, std::tm& out) {
            time_t t = static_cast<time_t>(s);
            return gmtime_r(&t, &out) != nullptr;
        });
        GameUtil::setMessageHandler([this](int channel, const int* values, int count, const void* data) {
            (void)data;
            // `values` may be null; the count is then taken as 0 and an empty list is recorded.
            mMessages.push_back({channel, std::vector<int>(values, values + (values ? count : 0))});
        });
        IOUtilBinary::mIoSize = 0;
        IOUtilBinary::mCurOffset = 0;
        IOUtilBinary::mIsIO = false;
        TextTables::bindLanguage(nullptr);
        TextTables::setLanguage(1);
        GameData::mPlayFieldID = -1;
        GameData::releaseStatics();
    }

    void TearDown() override {
        GameUtil::setClock({});
        GameUtil::setLocalTime({});
        GameUtil::setMessageHandler({});
        IOUtilBinary::mIoSize = 0;
        IOUtilBinary::mIsIO = false;
        GameData::releaseStatics();
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(mDir, ec);
    }

    void setNow(long long seconds) {
        mNowSeconds = seconds;
        // The clock counts in microseconds. It reads mNowSeconds when called, so it follows later
        // changes.
        GameUtil::setClock([this] { return mNowSeconds * 1000000LL; });
    }
    void advance(long long seconds) { setNow(mNowSeconds + seconds); }

    std::string path(const std::string& name) const { return mDir + "/" + name; }
    std::vector<char> readFile(const std::string& name) const {
        // A file that cannot be opened gives an empty vector, the same as an empty file; use
        // exists() to tell them apart.
        std::ifstream in(path(name), std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }
    void writeFile(const std::string& name, const std::vector<char>& bytes) const {
        std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

    // Saves `g` through the save buffer and returns the bytes written.
    static std::vector<char> saveBytes(GameData& g) {
        g.setLoaded(true);
        EXPECT_TRUE(IOUtilBinary::startIO(0));
        EXPECT_TRUE(g.saveDatas());
        // mCurOffset is the number of bytes written, so the copy must be taken before the next
        // line resets it.
        std::vector<char> bytes(IOUtilBinary::mIoBuffer, IOUtilBinary::mIoBuffer + IOUtilBinary::mCurOffset);
        IOUtilBinary::mCurOffset = 0;
        IOUtilBinary::saveDataFile("unused.sav");  // ends the save, writes nothing
        return bytes;
    }
    // Puts `bytes` into the save buffer as if loaded from game.sav.
    static void loadBuffer(const std::vector<char>& bytes) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with the old
        // buffer.
        ASSERT_LE(bytes.size(), static_cast<size_t>(IOUtilBinary::IO_BUFFER_SIZE));
        // Clears the remains of a longer earlier save, so old bytes cannot pass for loaded data.
        std::fill(std::begin(IOUtilBinary::mIoBuffer), std::end(IOUtilBinary::mIoBuffer), 0);
        std::copy(bytes.begin(), bytes.end(), IOUtilBinary::mIoBuffer);
        IOUtilBinary::mIoSize = static_cast<int>(bytes.size());
        IOUtilBinary::mCurOffset = 0;
    }

    std::string mDir;
    long long mNowSeconds = kNow;
    std::vector<HostMessage> mMessages;
};
