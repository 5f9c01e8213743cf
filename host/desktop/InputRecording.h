#pragma once
// Recordings of a run (`golf --record FILE`, `golf --replay FILE`): what starts the run (build,
// seed, start clock, screen, language, start request) and every input with the frame it came
// in, so a replay gives the game the same inputs on the same frames and ends in the same state.
//
// The file is text, one record a line:
//   golf-recording 1
//   build <source id> <build type>
//   seed <n>                      clock <microseconds at the start>
//   screen <w> <h>                lang <0-3>
//   start <count> <values...>     the start request (count 0: the title)
//   i <frame> <slot> <phase> <count> {<id> <x> <y>}...   an input (Director::InputPhase;
//                                 slot 0 before the host's services run in that frame, 1 after)
//   h <frame> <slot> <0|1>        the host sent the game to the background (0) or back (1)
//   t <frame> <microseconds>      the clock jumped at that frame's start (a wait passed at once)
//   end <frames> <state hash>
// Coordinates are window pixels written with 9 significant digits, so floats read back exactly.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "field/modes/ShotPlanner.h"

// A frame of the virtual clock (recordings, headless runs, the gallery), microseconds: 1/60 s.
constexpr long long kVirtualFrameUS = 16667;

struct RecordedInput {
    enum Kind { INPUT, HOST, CLOCK };
    Kind kind = INPUT;
    long long frame = 0;
    int slot = 0;
    int phase = 0;                  // INPUT: Director::InputPhase; HOST: 0 background, 1 back
    long long clockUS = 0;          // CLOCK
    std::vector<int> ids;           // INPUT touches
    std::vector<float> xs, ys;
};

struct RecordingHeader {
    std::string sourceId;
    std::string buildType;
    long long seed = 0;
    long long startClockUS = 0;
    int width = 800, height = 480;
    int lang = 1;
    std::vector<int> start;  // the start request, empty for the title
};

// Writes a recording as the run goes (each line flushed, so a run that is killed keeps what it
// played). Frame thread only.
class InputRecorder {
  public:
    ~InputRecorder();
    // False with the reason when the file cannot be created.
    bool open(const std::string& path, const RecordingHeader& header, std::string& error);
    void setFrame(long long frame, int slot) {
        mFrame = frame;
        mSlot = slot;
    }
    void input(int phase, int count, const int ids[], const float xs[], const float ys[]);
    void host(int foreground);
    // The clock at the start of the current frame; written only when it is not one frame on.
    void clockAtFrameStart(long long clockUS);
    bool finish(long long frames, const std::string& hash);
    bool failed() const { return mFailed; }

  private:
    void line(const char* text);

    FILE* mFile = nullptr;
    long long mFrame = 0;
    int mSlot = 0;
    long long mLastClockUS = 0;
    bool mHaveClock = false;
    bool mFailed = false;
};

// A recording read back whole. False with the line and reason in `error` on a damaged file.
struct Recording {
    RecordingHeader header;
    std::vector<RecordedInput> inputs;  // in file order
    long long frames = -1;              // from `end`; -1 when the recording was cut short
    std::string hash;

    bool load(const std::string& path, std::string& error);
};

// Hash of the state a run leaves: the three save files of `saveDir`, in a fixed order, each
// with its name and length ("missing" for an absent one). 16 hex digits (FNV-1a, 64 bit).
std::string stateHash(const std::string& saveDir);

// The autoplay's own draws while recording: the game's generator must see the same calls in
// the replay, where no autoplay runs.
class SeededShotRandom : public ShotRandom {
  public:
    explicit SeededShotRandom(uint64_t seed) : mState(seed * 2654435761u + 1u) {}
    float uniform() override;

  private:
    uint64_t mState;
};

struct DesktopOptions;

// What `--record` and `--replay` add to a run, called by the program at fixed points of its
// frame loop. Inactive (every call does nothing) without either option.
class InputSession {
  public:
    bool recording() const { return !mRecordPath.empty(); }
    bool replaying() const { return !mReplayPath.empty(); }
    bool active() const { return recording() || replaying(); }

    // Before anything starts: a replay's file is read and its header decides the seed, the
    // language, the screen and the start request. False with the reason on a bad file.
    bool prepare(DesktopOptions& options, std::string& error);
    // The clock the run starts at (a replay's recorded one; else `now`).
    long long startClock(long long now) const { return replaying() ? mReplay.header.startClockUS : now; }
    // After the game started: the recorder is opened and placed on the Director's input.
    bool begin(const DesktopOptions& options, const int* request, int count, int lang, long long clockUS,
               std::string& error);
    // The start request of a replay (false: the title).
    bool startRequest(int request[7], int& count) const;

    // Slot 0 runs before the host's services in a frame, slot 1 after them.
    void frameSlot(long long frame, int slot);
    // After the clock moved on for `frame`: recorded, or set to the recording's value.
    void clock(long long frame, long long& clockUS);
    // The host's background (0) and foreground (1) events: recorded, and passed on unless a
    // replay runs (it gives the recorded ones instead).
    void hostEvent(int foreground);
    // Frames a replay runs; -1 when not replaying or the recording was cut short.
    long long replayFrames() const { return replaying() ? mReplay.frames : -1; }
    // After the run closed and saved: the state hash said, the recording closed or the replay
    // compared. The exit status it asks for (0 fine).
    int finish(const std::string& saveDir, long long frames);

  private:
    void deliver(const RecordedInput& in);

    std::string mRecordPath, mReplayPath;
    InputRecorder mRecorder;
    Recording mReplay;
    size_t mNext = 0;  // next recorded input of the replay
    long long mFrame = 0;
    int mSlot = 0;
};
