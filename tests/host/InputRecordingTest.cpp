/*
 * Drives InputRecorder, Recording and stateHash through real files. The first test writes a
 * recording and loads it back, the second feeds the loader damaged text and one recording cut
 * short, and the third changes save files and compares the hashes. The fixture gives each test a
 * directory of its own before the body runs and removes it afterwards, so the short file names
 * used here cannot meet those of another test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Director.h"
#include "host/desktop/InputRecording.h"

namespace {

class InputRecordingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, and the test name keeps apart the tests that
        // share one process.
        dir_ = std::filesystem::temp_directory_path() /
               ("golf-recording-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before the caller loads or hashes it. A file already there is replaced, not appended to.
    void write(const char* name, const std::string& text) const { std::ofstream(path(name)) << text; }
    std::filesystem::path dir_;
};

TEST_F(InputRecordingTest, WhatIsRecordedReadsBackExactly) {
    RecordingHeader h;
    h.sourceId = "abc";
    h.buildType = "Debug";
    h.seed = 42;
    h.startClockUS = 1798929097503351LL;
    h.width = 1280;
    h.height = 720;
    h.lang = 2;
    h.start = {2, 3, -1, 0, 4};
    InputRecorder rec;
    std::string error;
    ASSERT_TRUE(rec.open(path("r.txt"), h, error)) << error;
    const int ids[2] = {0, 1};
    const float xs[2] = {0.1f, 799.333f}, ys[2] = {123.456789f, 1e-3f};
    // The frame and slot set here go with the records that follow: the touch below reads back with
    // frame 5, and the host record after setFrame(6, 1) with slot 1.
    rec.setFrame(5, 0);
    rec.input(eng::Director::INPUT_BEGAN, 2, ids, xs, ys);
    rec.clockAtFrameStart(h.startClockUS + 16667);  // one frame on: not written
    rec.setFrame(6, 1);
    rec.host(0);
    rec.input(eng::Director::INPUT_BACK, 0, nullptr, nullptr, nullptr);
    // 600000000 microseconds are ten minutes, far beyond the one frame of 16667 that was left out
    // above, so this reading does become a record.
    rec.clockAtFrameStart(h.startClockUS + 16667 + 600000000LL);  // a wait passed at once
    ASSERT_TRUE(rec.finish(7, "00ff"));

    Recording r;
    ASSERT_TRUE(r.load(path("r.txt"), error)) << error;
    EXPECT_EQ(r.header.sourceId, "abc");
    EXPECT_EQ(r.header.seed, 42);
    EXPECT_EQ(r.header.startClockUS, h.startClockUS);
    EXPECT_EQ(r.header.width, 1280);
    EXPECT_EQ(r.header.lang, 2);
    EXPECT_EQ(r.header.start, h.start);
    // Five events went in, but the clock reading one frame on leaves no record: touch, host, key
    // and clock jump remain, in the order they were made.
    ASSERT_EQ(r.inputs.size(), 4u);
    EXPECT_EQ(r.inputs[0].frame, 5);
    EXPECT_EQ(r.inputs[0].ids, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.inputs[0].xs[1], xs[1]);  // floats come back bit for bit
    EXPECT_EQ(r.inputs[0].ys[0], ys[0]);
    EXPECT_EQ(r.inputs[1].kind, RecordedInput::HOST);
    EXPECT_EQ(r.inputs[1].slot, 1);
    EXPECT_EQ(r.inputs[2].phase, eng::Director::INPUT_BACK);
    EXPECT_EQ(r.inputs[3].kind, RecordedInput::CLOCK);
    EXPECT_EQ(r.inputs[3].clockUS, h.startClockUS + 16667 + 600000000LL);
    EXPECT_EQ(r.frames, 7);
    EXPECT_EQ(r.hash, "00ff");
}

TEST_F(InputRecordingTest, DamagedRecordingsAreRefusedWithTheLine) {
    const std::string head = "golf-recording 1\nbuild a Debug\nseed 1\nclock 5\nscreen 800 480\nlang 1\nstart 0\n";
    struct Case {
        std::string text;
        const char* says;
    } cases[] = {
        {"", "empty file"},
        {"golf-recording 2\n", "line 1"},
        {head + "i 5 0 0 1 0 1 2\ni 4 0 2 1 0 1 2\n", "line 9: frames out of order"},
        {head + "i 5 0 0 1 0 1\n", "line 8: bad touch"},
        {head + "i 5 0 4 1 0 1 2\n", "line 8: a touch without fingers or a key with them"},
        {head + "i 5 0 9 0\n", "line 8: bad input"},
        {head + "end 3 ab\ni 5 0 4 0\n", "line 9: text after the end line"},
        {head + "screen 0 0\n", "line 8: bad screen size"},
        {head + "x 1\n", "line 8: unknown record"},
    };
    for (const Case& c : cases) {
        write("bad.txt", c.text);
        Recording r;
        std::string error;
        EXPECT_FALSE(r.load(path("bad.txt"), error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    Recording cut;
    std::string error;
    write("cut.txt", head + "i 5 0 4 0\n");
    ASSERT_TRUE(cut.load(path("cut.txt"), error)) << error;
    EXPECT_EQ(cut.frames, -1);  // killed before its end: replayable, nothing to compare with
}

TEST_F(InputRecordingTest, TheStateHashFollowsEveryByteOfTheThreeFiles) {
    const std::string d = dir_.string() + "/";
    const std::string none = stateHash(d);
    write("game.sav", "abc");
    const std::string one = stateHash(d);
    // Same length as before with only the last byte different, so a hash of names and sizes alone
    // would fail here.
    write("game.sav", "abd");
    const std::string changed = stateHash(d);
    write("option.sav", "");
    const std::string empty = stateHash(d);
    EXPECT_EQ(one.size(), 16u);
    EXPECT_NE(none, one);
    EXPECT_NE(one, changed);
    EXPECT_NE(changed, empty);  // an empty file is not a missing one
    // Hashing again with nothing changed must give the same text, or two runs could not be
    // compared.
    EXPECT_EQ(stateHash(d), empty);
}

}  // namespace
