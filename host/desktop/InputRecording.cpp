/*
 * Writes what a run is given into a text recording, reads it back, and feeds it to the game again.
 * While recording, touches, keys, host events and clock jumps become lines labelled with the frame
 * and slot that frameSlot() set last. While replaying, one index walks the loaded records in file
 * order; frameSlot() and clock() take from it what belongs to the current frame, so the frame loop
 * must call them in the same order in both kinds of run. Either run ends in a hash over the save
 * files, which a replay compares with the recorded one.
 */
#include "host/desktop/InputRecording.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "app/NativeEntries.h"
#include "engine/core/Director.h"
#include "host/desktop/BuildId.h"
#include "host/desktop/CommandLine.h"

namespace {

// Used in both directions: input() cuts a longer touch list to this, and load() refuses a longer
// one. Lowering it makes existing recordings with more fingers unreadable.
constexpr int kMaxTouches = 16;
// Bounds the count of a start line before load() sizes a vector from it; startRequest() uses at
// most seven of the values.
constexpr size_t kMaxStartValues = 16;

}  // namespace

// A file still open here never got its end line, which load() reports as frames -1.
InputRecorder::~InputRecorder() {
    if (mFile != nullptr) std::fclose(mFile);
}

bool InputRecorder::open(const std::string& path, const RecordingHeader& h, std::string& error) {
    mFile = std::fopen(path.c_str(), "w");
    if (mFile == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    std::fprintf(mFile, "golf-recording 1\nbuild %s %s\nseed %lld\nclock %lld\nscreen %d %d\nlang %d\nstart %zu",
                 h.sourceId.c_str(), h.buildType.c_str(), h.seed, h.startClockUS, h.width, h.height, h.lang,
                 h.start.size());
    for (int v : h.start) std::fprintf(mFile, " %d", v);
    std::fputc('\n', mFile);
    // With the header's clock as the last one, a first frame exactly one step later needs no t
    // line.
    mLastClockUS = h.startClockUS;
    mHaveClock = true;
    mFailed = std::fflush(mFile) != 0;
    return !mFailed;
}

// The failure is only remembered, so the game plays on and finish() reports it.
void InputRecorder::line(const char* text) {
    if (mFile == nullptr) return;
    if (std::fputs(text, mFile) < 0 || std::fflush(mFile) != 0) mFailed = true;
}

// The pieces of a record are written first and the closing newline goes through line(), which
// flushes them together. Fingers beyond the limit are dropped.
void InputRecorder::input(int phase, int count, const int ids[], const float xs[], const float ys[]) {
    if (mFile == nullptr) return;
    if (count > kMaxTouches) count = kMaxTouches;
    std::fprintf(mFile, "i %lld %d %d %d", mFrame, mSlot, phase, count);
    for (int i = 0; i < count; ++i) std::fprintf(mFile, " %d %.9g %.9g", ids[i], xs[i], ys[i]);
    line("\n");
}

void InputRecorder::host(int foreground) {
    char text[64];
    std::snprintf(text, sizeof text, "h %lld %d %d\n", mFrame, mSlot, foreground ? 1 : 0);
    line(text);
}

// Ordinary steps are left out because the replay's own clock makes them too. With the last clock
// at 1000000, 1016667 writes nothing; after a wait of 500 ms the clock is 1516667 and a t line is
// written. Either way the new value becomes the base for the next frame.
void InputRecorder::clockAtFrameStart(long long clockUS) {
    if (mHaveClock && clockUS == mLastClockUS + kVirtualFrameUS) {
        mLastClockUS = clockUS;
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "t %lld %lld\n", mFrame, clockUS);
    line(text);
    mLastClockUS = clockUS;
    mHaveClock = true;
}

bool InputRecorder::finish(long long frames, const std::string& hash) {
    if (mFile == nullptr) return false;
    std::fprintf(mFile, "end %lld %s\n", frames, hash.c_str());
    const bool ok = std::fflush(mFile) == 0 && std::fclose(mFile) == 0 && !mFailed;
    // Cleared so that the destructor does not close the file a second time and later input() and
    // line() calls do nothing.
    mFile = nullptr;
    return ok;
}

// The first line must be the magic line; after it the header lines may come in any order, and a
// missing one leaves its default. The fields are filled as the lines are read, so after a false
// return they hold a partial recording.
bool Recording::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open it";
        return false;
    }
    std::string text;
    int lineNo = 0;
    auto bad = [&](const char* why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    bool sawMagic = false;
    long long lastFrame = -1;
    while (std::getline(in, text)) {
        ++lineNo;
        std::istringstream ls(text);
        std::string tag;
        ls >> tag;
        if (!sawMagic) {
            int version = 0;
            if (tag != "golf-recording" || !(ls >> version) || version != 1)
                return bad("not a recording of this program (golf-recording 1)");
            sawMagic = true;
            continue;
        }
        // frames stays -1 until an end line is read, so it doubles as the sign that the end was
        // seen. Even a blank line after it is refused.
        if (frames >= 0) return bad("text after the end line");
        if (tag == "build") {
            ls >> header.sourceId >> header.buildType;
        } else if (tag == "seed") {
            if (!(ls >> header.seed)) return bad("bad seed");
        } else if (tag == "clock") {
            if (!(ls >> header.startClockUS)) return bad("bad clock");
        } else if (tag == "screen") {
            if (!(ls >> header.width >> header.height) || header.width < 1 || header.height < 1 ||
                header.width > 8192 || header.height > 8192)
                return bad("bad screen size");
        } else if (tag == "lang") {
            if (!(ls >> header.lang) || header.lang < 0 || header.lang > 3) return bad("bad language");
        } else if (tag == "start") {
            size_t n = 0;
            // The count is checked before the resize, so a damaged number cannot ask for a huge
            // vector.
            if (!(ls >> n) || n > kMaxStartValues) return bad("bad start request");
            header.start.resize(n);
            for (size_t i = 0; i < n; ++i) {
                if (!(ls >> header.start[i])) return bad("bad start request");
            }
        } else if (tag == "i" || tag == "h" || tag == "t") {
            RecordedInput r;
            if (!(ls >> r.frame) || r.frame < 0) return bad("bad frame");
            // The replay moves through the records with one index and waits for the frame of the
            // next one. A record with an earlier frame would never match and would hold back
            // everything behind it.
            if (r.frame < lastFrame) return bad("frames out of order");
            lastFrame = r.frame;
            if (tag == "t") {
                r.kind = RecordedInput::CLOCK;
                if (!(ls >> r.clockUS)) return bad("bad clock");
            } else if (tag == "h") {
                r.kind = RecordedInput::HOST;
                if (!(ls >> r.slot >> r.phase) || r.slot < 0 || r.slot > 1 || r.phase < 0 || r.phase > 1)
                    return bad("bad host event");
            } else {
                int count = 0;
                if (!(ls >> r.slot >> r.phase >> count) || r.slot < 0 || r.slot > 1 || r.phase < 0 ||
                    r.phase > 5 || count < 0 || count > kMaxTouches)
                    return bad("bad input");
                r.ids.resize(static_cast<size_t>(count));
                r.xs.resize(static_cast<size_t>(count));
                r.ys.resize(static_cast<size_t>(count));
                for (int i = 0; i < count; ++i) {
                    if (!(ls >> r.ids[i] >> r.xs[i] >> r.ys[i])) return bad("bad touch");
                }
                // Phases 0 to 3 are touches and need at least one finger; 4 and 5 are keys and
                // must have none.
                if ((r.phase <= 3) != (count > 0)) return bad("a touch without fingers or a key with them");
            }
            inputs.push_back(std::move(r));
        } else if (tag == "end") {
            if (!(ls >> frames >> hash) || frames < 0) return bad("bad end line");
        } else if (!tag.empty()) {
            return bad("unknown record");
        }
    }
    // Any first line either sets sawMagic or has already returned false, so this is reached only
    // when no line could be read.
    if (!sawMagic) {
        error = "empty file";
        return false;
    }
    return true;
}

// The file names are appended directly, so saveDir must end in a slash. A file that cannot be
// opened counts as missing and is no error.
std::string stateHash(const std::string& saveDir) {
    uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ULL;
        }
    };
    for (const char* name : {"game.sav", "option.sav", "invitelist.sav"}) {
        // The terminating zero is hashed too, which separates the name from the data after it.
        mix(name, std::strlen(name) + 1);
        std::ifstream f(saveDir + name, std::ios::binary);
        if (!f) {
            mix("missing", 7);
            continue;
        }
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // Hashing the length before the bytes keeps the border between files part of the result:
        // bytes moved from the end of one file to the next change the hash.
        const uint64_t size = bytes.size();
        mix(&size, sizeof size);
        mix(bytes.data(), bytes.size());
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016" PRIx64, h);
    return out;
}

// Each call advances the state, so the draws depend on the seed and the number of calls before. A
// zero state would stay zero; the constructor's + 1 keeps seed 0 from that.
float SeededShotRandom::uniform() {
    // xorshift64*: small, fast and the same on every machine.
    mState ^= mState >> 12;
    mState ^= mState << 25;
    mState ^= mState >> 27;
    const uint64_t r = mState * 2685821657736338717ULL;
    // The top 24 bits are what a float holds exactly: 8388608 / 16777216 gives 0.5, and the
    // largest, 16777215 / 16777216, is still below 1.
    return static_cast<float>(r >> 40) / static_cast<float>(1 << 24);
}

// ---- the session ----

bool InputSession::prepare(DesktopOptions& options, std::string& error) {
    mRecordPath = options.record;
    mReplayPath = options.replay;
    // Without a replay the options stay as given, except that a recording without a seed gets one
    // here, between 0 and 2147483647. It must be in the options before the game is seeded and
    // before begin() writes the header.
    if (!replaying()) {
        if (recording() && !options.hasSeed) {
            // A recording always has a seed: the replay must draw the same numbers.
            options.seed = static_cast<long long>(std::random_device{}() & 0x7FFFFFFF);
            options.hasSeed = true;
        }
        return true;
    }
    if (!mReplay.load(mReplayPath, error)) {
        error = "cannot replay " + mReplayPath + ": " + error;
        return false;
    }
    const RecordingHeader& h = mReplay.header;
    // Another build is only announced; the replay still runs and finish() judges the result.
    if (h.sourceId != GOLF_SOURCE_ID || h.buildType != GOLF_BUILD_TYPE) {
        std::printf("golf: %s was recorded by build %s (%s); this is %s (%s): the replay may end elsewhere\n",
                    mReplayPath.c_str(), h.sourceId.c_str(), h.buildType.c_str(), GOLF_SOURCE_ID,
                    GOLF_BUILD_TYPE);
    }
    // The recorded values replace those of the command line, so callers must read the options
    // after this.
    options.seed = h.seed;
    options.hasSeed = true;
    options.lang = h.lang;
    options.width = h.width;
    options.height = h.height;
    return true;
}

bool InputSession::begin(const DesktopOptions& options, const int* request, int count, int lang,
                         long long clockUS, std::string& error) {
    eng::Director* director = eng::Director::getInstance();
    // For a replay nothing is opened and the call succeeds.
    if (recording()) {
        RecordingHeader h;
        h.sourceId = GOLF_SOURCE_ID;
        h.buildType = GOLF_BUILD_TYPE;
        h.seed = options.seed;
        h.startClockUS = clockUS;
        h.width = options.width;
        h.height = options.height;
        h.lang = lang;
        h.start.assign(request, request + count);
        if (!mRecorder.open(mRecordPath, h, error)) {
            error = "cannot write the recording " + mRecordPath + " (" + error + ")";
            return false;
        }
        // The observer gets no frame number; the recorder adds the one from the last frameSlot().
        // It holds this session by address, so the session must stay in place until finish()
        // removes the observer.
        director->setInputObserver([this](int phase, int n, const int ids[], const float xs[], const float ys[]) {
            mRecorder.input(phase, n, ids, xs, ys);
        });
    }
    return true;
}

// Unused places are -1 and values past the seventh are ignored. A recorded start of 2 and 5 gives
// 2, 5, -1, -1, -1, -1, -1 with count 2.
bool InputSession::startRequest(int request[7], int& count) const {
    for (int i = 0; i < 7; ++i) request[i] = -1;
    const std::vector<int>& start = mReplay.header.start;
    count = static_cast<int>(std::min<size_t>(start.size(), 7));
    for (int i = 0; i < count; ++i) request[i] = start[static_cast<size_t>(i)];
    return count > 0;
}

// The label is set before anything is delivered, so inputs of this slot are recorded under it. The
// loop also stops at a clock record, which only clock() may take: with the records i 12 0, t 12, i
// 12 1, the slot 1 input is reached only after clock(12) ran between the two calls.
void InputSession::frameSlot(long long frame, int slot) {
    mFrame = frame;
    mSlot = slot;
    if (recording()) mRecorder.setFrame(frame, slot);
    if (!replaying()) return;
    const std::vector<RecordedInput>& in = mReplay.inputs;
    while (mNext < in.size() && in[mNext].frame == frame && in[mNext].kind != RecordedInput::CLOCK &&
           in[mNext].slot == slot) {
        deliver(in[mNext]);
        ++mNext;
    }
}

// The caller has already advanced clockUS by a normal step. A replay overwrites it only where a
// jump was recorded; otherwise that step stands.
void InputSession::clock(long long frame, long long& clockUS) {
    if (recording()) mRecorder.clockAtFrameStart(clockUS);
    if (!replaying()) return;
    const std::vector<RecordedInput>& in = mReplay.inputs;
    if (mNext < in.size() && in[mNext].frame == frame && in[mNext].kind == RecordedInput::CLOCK) {
        clockUS = in[mNext].clockUS;
        ++mNext;
    }
}

void InputSession::deliver(const RecordedInput& in) {
    eng::Director* director = eng::Director::getInstance();
    // The entries are called directly because hostEvent() ignores its calls during a replay.
    if (in.kind == RecordedInput::HOST) {
        if (in.phase == 0)
            NativeEntries::nativeOnPause();
        else
            NativeEntries::nativeOnResume();
    } else {
        const int n = static_cast<int>(in.ids.size());
        switch (in.phase) {
            case eng::Director::INPUT_BEGAN:
                director->handleTouchesBegin(n, in.ids.data(), in.xs.data(), in.ys.data());
                break;
            case eng::Director::INPUT_MOVED:
                director->handleTouchesMove(n, in.ids.data(), in.xs.data(), in.ys.data());
                break;
            case eng::Director::INPUT_ENDED:
                director->handleTouchesEnd(n, in.ids.data(), in.xs.data(), in.ys.data());
                break;
            case eng::Director::INPUT_CANCELLED:
                director->handleTouchesCancel(n, in.ids.data(), in.xs.data(), in.ys.data());
                break;
            case eng::Director::INPUT_BACK:
                director->handleKeyBack();
                break;
            // load() refuses phases outside 0 to 5, so a damaged value does not end up here.
            default:
                director->handleKeyMenu();
                break;
        }
    }
}

void InputSession::hostEvent(int foreground) {
    if (replaying()) return;  // the window of a replay only shows it
    if (recording()) mRecorder.host(foreground);
    if (foreground)
        NativeEntries::nativeOnResume();
    else
        NativeEntries::nativeOnPause();
}

// Call it only after the game has written its save files, as the hash reads them from disk. The
// observer is removed first, for an inactive session too.
int InputSession::finish(const std::string& saveDir, long long frames) {
    eng::Director::getInstance()->setInputObserver({});
    if (!active()) return 0;
    const std::string hash = stateHash(saveDir);
    if (recording()) {
        if (!mRecorder.finish(frames, hash)) {
            std::fprintf(stderr, "golf: the recording %s could not be written whole\n", mRecordPath.c_str());
            return 1;
        }
        std::printf("golf: recorded %lld frames into %s; state hash %s\n", frames, mRecordPath.c_str(), hash.c_str());
        return 0;
    }
    std::printf("golf: replayed %lld frames of %s; state hash %s\n", frames, mReplayPath.c_str(), hash.c_str());
    if (mReplay.frames < 0) {
        std::printf("golf: the recording was cut short (no end line): nothing to compare the state with\n");
        return 0;
    }
    // The frame count is compared as well, since a run of another length can leave the same save
    // files.
    if (frames != mReplay.frames || hash != mReplay.hash) {
        std::fprintf(stderr, "golf: the replay ended elsewhere than the recording (%lld frames, hash %s)\n",
                     mReplay.frames, mReplay.hash.c_str());
        return 1;
    }
    std::printf("golf: the replay ended in the recorded state\n");
    return 0;
}
