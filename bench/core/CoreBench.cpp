// Cost of the save buffer (a profile-sized 4 KB game file, written and read field by field, and
// through the file) and of the text work every localized message does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/FileAccess.h"
#include "core/IOUtilBinary.h"
#include "core/JString.h"
#include "core/StdFileAccess.h"

namespace {

// About the mix of a profile: a header, bytes, shorts, ints, long longs, floats, bools, arrays;
// 4096 bytes in all.
void writeProfile() {
    IOUtilBinary::startIO(0);
    IOUtilBinary::startSaveData(100001);
    // The argument's type picks the setSaveData overload, so the casts decide which kind of field
    // is written. readProfile must ask for the same kinds in the same order.
    for (int i = 0; i < 40; ++i) {
        IOUtilBinary::setSaveData(static_cast<char>(i));
        IOUtilBinary::setSaveData(static_cast<short>(i * 3));
        IOUtilBinary::setSaveData(i * 1000);
        IOUtilBinary::setSaveData(static_cast<long long>(i) << 40);
        IOUtilBinary::setSaveData(i * 0.5f);
        IOUtilBinary::setSaveData(i % 2 == 0);
    }
    static const int kInts[20] = {};
    // Makes up the bulk of the profile: 36 arrays of 20 ints are 720 values, or 2880 bytes at four
    // bytes each. The loop after it pads with single bytes up to offset 4096.
    for (int i = 0; i < 36; ++i) IOUtilBinary::setSaveData(kInts, 20);
    while (IOUtilBinary::mCurOffset < 4096) IOUtilBinary::setSaveData(static_cast<char>(7));
    IOUtilBinary::endSaveData(0, -1);
}

// Reads back what writeProfile wrote, field by field. The sum exists so that the caller can hand
// the optimizer a result that depends on every read.
unsigned readProfile() {
    // Writing leaves the offset at the end of the data, so reading has to rewind first.
    IOUtilBinary::mCurOffset = 0;
    unsigned version = 0, size = 0, sum = 0;
    IOUtilBinary::startLoadData(version, size);
    for (int i = 0; i < 40; ++i) {
        sum += static_cast<unsigned>(IOUtilBinary::getByte());
        sum += static_cast<unsigned>(IOUtilBinary::getShort());
        sum += static_cast<unsigned>(IOUtilBinary::getInt());
        // The cast keeps the low 32 bits. The values written were shifted left by 40, so an intact
        // one adds 0 to the sum.
        sum += static_cast<unsigned>(IOUtilBinary::getLong());
        sum += static_cast<unsigned>(IOUtilBinary::getFloat());
        sum += IOUtilBinary::getBoolean() ? 1u : 0u;
    }
    int ints[20];
    for (int i = 0; i < 36; ++i) sum += static_cast<unsigned>(IOUtilBinary::getIntArray(ints, 20));
    while (IOUtilBinary::mCurOffset < 4096) sum += static_cast<unsigned>(IOUtilBinary::getByte());
    return sum;
}

void BM_SaveBufferWriteRead4K(benchmark::State& state) {
    for (auto _ : state) {
        writeProfile();
        // These two lines turn the buffer just written into one that can be read without a file.
        // The size has to be taken here, because readProfile resets the offset.
        IOUtilBinary::mIsIO = false;
        IOUtilBinary::mIoSize = IOUtilBinary::mCurOffset;
        benchmark::DoNotOptimize(readProfile());
    }
    // Each iteration handles the 4096 bytes twice, once writing and once reading, so it counts as
    // 8192 bytes.
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * 4096 * 2);
}
BENCHMARK(BM_SaveBufferWriteRead4K);

// The whole save and load, through a synced temporary file and a rename.
void BM_SaveFileRoundTrip4K(benchmark::State& state) {
    // mkdtemp replaces the X characters in place, so this must be a writable array. The returned
    // pointer points into it and needs no free.
    char templ[] = "/tmp/golfbench-XXXXXX";
    const char* dir = mkdtemp(templ);
    if (!dir) {
        state.SkipWithError("no temp dir");
        return;
    }
    StdFileAccess files(dir, dir);
    // The installed pointer refers to a local object, so it is reset to null before the function
    // returns.
    FileAccess::install(&files);
    for (auto _ : state) {
        writeProfile();
        IOUtilBinary::saveDataFile("game.sav");
        benchmark::DoNotOptimize(IOUtilBinary::loadDataFile("game.sav"));
        benchmark::DoNotOptimize(readProfile());
    }
    // rmdir removes only an empty directory, so the save file has to go first.
    IOUtilBinary::deleteFile("game.sav");
    FileAccess::install(nullptr);
    rmdir(dir);
}
BENCHMARK(BM_SaveFileRoundTrip4K)->Unit(benchmark::kMicrosecond);

void BM_FormatIntWithCommas(benchmark::State& state) {
    long long v = 1234567;
    for (auto _ : state) {
        JString s(v, true, 0);
        benchmark::DoNotOptimize(s.getChars());
        // The step makes every pass format a different number.
        v += 7919;
    }
}
BENCHMARK(BM_FormatIntWithCommas);

void BM_FormatDoubleTwoDecimals(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state) {
        JString s(v, 2, true);
        benchmark::DoNotOptimize(s.getChars());
        v += 0.37;
    }
}
BENCHMARK(BM_FormatDoubleTwoDecimals);

// A typical message: three "##" markers filled with formatted numbers.
void BM_ReplacePlaceholders(benchmark::State& state) {
    const JString text("You hit ## yards, ## over par, and earned ## coins!");
    for (auto _ : state) {
        // replaceStrs changes the string in place, so each pass starts from a fresh copy and the
        // copy is part of the measured cost.
        JString s(text);
        // values holds pointers into these three strings, so they must stay alive until
        // replaceStrs returns.
        const JString a(245, false), b(3, false), c(12500, true);
        const char* values[] = {a.getChars(), b.getChars(), c.getChars()};
        s.replaceStrs("##", values, 3);
        benchmark::DoNotOptimize(s.getChars());
    }
}
BENCHMARK(BM_ReplacePlaceholders);

void BM_ReplaceAllMarkers(benchmark::State& state) {
    const JString text("## / ## / ## / ## / ## / ## / ## / ##");
    for (auto _ : state) {
        JString s(text);
        // Every replacement grows the text by three characters: eight markers take it from 37 to
        // 61.
        s.replaceAll("##", "1,000");
        benchmark::DoNotOptimize(s.getChars());
    }
}
BENCHMARK(BM_ReplaceAllMarkers);

}  // namespace
